#pragma once

namespace engine {
class Transform;
}
class IngameRefs;

// Fills the run's kit grid with one cell per kit of the catalogue (KIT1 to KIT3), each
// showing its stock and choosing its kit for the next launch when tapped.
void BuildKitCells(engine::Transform& grid, IngameRefs& refs);
