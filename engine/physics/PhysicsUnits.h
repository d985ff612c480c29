#pragma once

// The units of the physics layer, stated once.
//
// Game code speaks game units everywhere: lengths in units (a doll is about 4 units tall), time
// in game seconds (Time::fixedDeltaTime as set, so slow motion shortens the step), mass in mass
// units, velocities in units per second. Derived quantities follow from these:
//   force    mass * units / s^2        impulse          mass * units / s
//   torque   mass * units^2 / s^2      angular impulse  mass * units^2 / s
//   inertia  mass * units^2
//
// Angles:
//   degrees  transforms, Rigidbody::rotation, MoveRotation, hinge angles and limits, spring
//            target positions, query box angles; hinge velocities and motor target velocities
//            in degrees per second
//   radians  Rigidbody::angularVelocity and maxAngularVelocity (radians per second, as Box2D
//            reports them); spring stiffness is torque per radian, the damper torque per radian
//            per second
//
// Inside engine/physics Box2D works in metres: one Box2D metre is kUnitsPerMeter game units.
// Box2D caps a body's travel at 2 m per step, which at this scale is 16 units per step: 800
// units per second at 0.02 s steps and 960 at 1/60 s, far above the game's speeds. Box2D keeps
// a skin of 0.01 m (0.08 units) round polygons; the wrapper builds polygons that much smaller,
// so the skin ends on the authored outline. Keep colliders at least kMinimumThickness thick.
// Masses are the same number on both sides of the boundary.
namespace engine {

inline constexpr float kUnitsPerMeter = 8.0f;
inline constexpr float kMinimumThickness = 0.4f;  // units (0.05 m)

}  // namespace engine
