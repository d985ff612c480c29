#pragma once

#include <glm/glm.hpp>
#include <span>
#include <string_view>

// The vehicles as a table. Every vehicle stands on its root's origin (the level's vehicle
// spawn, on the ground) with the doll's root at the same point, so its seat lies under the
// doll's hip (1.95 units up at the standing pose) and its grips within reach of the hands.
// Units: game units, mass units, degrees; forces in mass * units / s^2, impulses in
// mass * units / s, torques in mass * units^2 / s^2.
//
// The parts of one vehicle never collide with each other, so they may overlap. Parts are
// listed parents first. The first part is the root's own body and the vehicle's core;
// a part whose parent carries no joint is core too (its loss stops the vehicle), so the one
// chassis part under the root is core and everything hung on the chassis is not. A part whose
// name holds "Wheel" turns on a hinge with the wheel motor. A broken part scores its mass * 25.
enum class VehicleKind { Driven, BouncyBall, Canon, FireworkMissile, UFO, Sleigh };

enum class PartShape { Box, Circle };

enum class PartJoint { None, Fixed, Hinge };

struct VehiclePartRow {
  std::string_view name;
  int parent;    // index into the vehicle's parts; -1 for the root part
  glm::vec2 at;  // centre in the vehicle's frame
  PartShape shape;
  glm::vec2 size;  // box size; circle: (diameter, diameter)
  float angle;     // degrees, counter-clockwise
  float mass;
  PartJoint joint;         // towards the parent's body
  std::string_view art;    // content/art/vehicle/<art>.svg
  std::string_view paint;  // the art's main key colour replaced by this ("" keeps it)
  int sortingOrder;        // the doll's parts sort from 0 to 25
};

struct VehicleRow {
  int id;
  VehicleKind kind;
  std::string_view prefix;  // the doll's pose family on it
  float breakForce;
  float breakTorque;
  float targetVelocity;  // wheel motor at full power
  float force;
  float holdMultiple;
  // The kind's own values: the bouncy ball's bounceForce, the cannon's shootForce, the
  // missile's launchForce, the UFO's flyForce, the sleigh's moveForce.
  float push;
  float pushSeconds;  // the missile's launchDuration, the UFO's flyTime, the sleigh's moveTime
  std::span<const VehiclePartRow> parts;
};

// Every vehicle of the catalogue, by id.
std::span<const VehicleRow> VehicleTable();
const VehicleRow* FindVehicleRow(int id);
