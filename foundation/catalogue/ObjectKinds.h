#pragma once

#include <functional>
#include <glm/glm.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Prefab.h"

namespace engine {
class GameObject;
}

// One kind of level object, as the built-in levels and the map files name it: its builder and
// what the map editor needs to place it. A kind's object is built at unit size around its
// root's origin; the root's scale stretches it (a Ground of scale (40, 10) is 40 by 10 units).
struct ObjectKind {
  std::string name;
  engine::Prefab prefab;
  // The editor's box around the object at unit scale (width, height in game units).
  glm::vec2 editorBox{1.0f, 1.0f};
  // The editor's tools the kind offers, and whether it may overlap other objects that allow it.
  bool resizable = true;
  bool rotatable = true;
  bool squareResizable = false;
  bool canBeOverlapped = false;
  // The palette's picture (an art name under content/art), empty for the kind's name in text.
  std::string icon;
  // Sets the spin speed (degrees per second) of a kind that turns without a hinge motor (a saw's
  // blade); unset for kinds that do not spin.
  std::function<void(engine::GameObject&, float)> setSpinSpeed;
};

// The registry of kinds by name, filled by content before scenes are built. The built-in levels
// build their pieces through it and the map loader finds a file's kinds in it, so a kind
// registered later (a trap) reaches both at once.
class ObjectKinds {
 public:
  // Adds or replaces the kind of that name.
  static void Register(ObjectKind kind);
  // Another name for a registered kind (an old name in stored files).
  static void Alias(std::string alias, std::string name);
  // The kind of that name (or alias), or null.
  static const ObjectKind* Find(std::string_view name);
  // Builds a copy of the kind under `parent` (null: a root of the active scene); null for an
  // unknown kind.
  static engine::GameObject* Instantiate(std::string_view name, engine::Transform* parent);
  // The registered names in the order of registration.
  static std::vector<std::string> Names();
  // Forgets every kind (tests).
  static void Clear();
};
