#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The records of a custom map, as its file stores them.
namespace DataClasses {

// One placed object: its root's world position, local scale and rotation about the view axis
// (degrees).
struct VisualObject {
  float posX = 0.0f;
  float posY = 0.0f;
  float scaleX = 1.0f;
  float scaleY = 1.0f;
  float scaleZ = 1.0f;
  float rotation = 0.0f;

  bool operator==(const VisualObject&) const = default;
};

// The placed objects of one kind.
struct IObjectsByType {
  // The object kinds; the value indexes the editor's templates and its palette.
  enum class Type {
    Ground = 0,
    Ramp = 1,
    BrickWall = 2,
    Saw = 3,
    BounceBall = 4,
    BigFan = 5,
    BladeTurret = 6,
    ArrowTurret = 7,
    Boxing = 8,
    SpeedUp = 9,
    Pistol = 10,
    Steam = 11,
    SawPendulum = 12,
    LazerTurret = 13,
    SpringTrap = 14,
    BearTrap = 15,
    TNT = 16,
  };
  static constexpr int kTypeCount = 17;

  std::string type;  // a Type member's name
  std::vector<VisualObject> visualObjects;

  bool operator==(const IObjectsByType&) const = default;
};

using Type = IObjectsByType::Type;

// The Type members' names in value order.
inline constexpr std::array<std::string_view, IObjectsByType::kTypeCount> kTypeNames = {
    "Ground",      "Ramp",        "BrickWall",  "Saw",      "BounceBall", "BigFan",
    "BladeTurret", "ArrowTurret", "Boxing",     "SpeedUp",  "Pistol",     "Steam",
    "SawPendulum", "LazerTurret", "SpringTrap", "BearTrap", "TNT"};

std::string_view TypeName(Type type);
// The member of that exact name, or none.
std::optional<Type> TypeFromName(std::string_view name);

// A map: its name (also the base name of its files), its objects grouped by kind in the order
// the kinds first occur, and the spin speed of its saws and motors.
struct Map {
  static constexpr float kDefaultAngularSpeed = 300.0f;  // degrees per second

  Map() = default;
  // A map with room for `groups` kinds and no objects yet.
  Map(int groups, std::string name);

  std::string name;
  std::vector<IObjectsByType> objectsByTypes;
  float angularSpeed = kDefaultAngularSpeed;

  // All placed objects.
  std::size_t objectCount() const;

  bool operator==(const Map&) const = default;
};

}  // namespace DataClasses
