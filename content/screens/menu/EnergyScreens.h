#pragma once

namespace engine {
class Transform;
}
class EnergyBarUI;

// Builds the energy bar at the top right of `parent` (the energy, its timer and the button that
// opens the energy popup) and the energy popup on `canvas`, resting hidden.
EnergyBarUI& BuildEnergyScreens(engine::Transform& canvas, engine::Transform& parent);
