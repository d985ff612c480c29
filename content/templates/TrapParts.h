#pragma once

#include <glm/glm.hpp>
#include <string>

#include "content/templates/ArtLibrary.h"

namespace engine {
class GameObject;
class Rigidbody;
}  // namespace engine

// The pieces the trap and explosive templates are made of.
namespace trap_parts {

inline constexpr int kTrapSortingOrder = 15;

// The art `art` drawn `size` units large on `object`, `orderOffset` above the traps' order.
void Picture(engine::GameObject& object, const char* art, glm::vec2 size, int orderOffset = 0,
             const ArtLibrary::Recolour& recolour = {});
// A child of `parent` named `name` at `at` (local units).
engine::GameObject& Child(engine::GameObject& parent, const std::string& name, glm::vec2 at);
// A kinematic body of `mass` on `object`: moved by code, pushing what is in its way.
engine::Rigidbody& KinematicBody(engine::GameObject& object, float mass);
// A shot a turret carries: a kinematic body with a trigger of `size`, drawn with `art`.
void Shot(engine::GameObject& root, glm::vec2 size, const char* art);

}  // namespace trap_parts
