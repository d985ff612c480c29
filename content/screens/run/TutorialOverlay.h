#pragma once

namespace engine {
class Transform;
}  // namespace engine
class IngameRefs;

// The tutorial over the run's HUD: the dimmed layer, the shower box, the pointer hand and the
// first run's play card; the steps point at `refs`. Built after the HUD's controls and before
// the popups that must stay above the dimmed layer. Returns the overlay's root.
engine::Transform& BuildTutorialOverlay(engine::Transform& canvas, IngameRefs& refs);
