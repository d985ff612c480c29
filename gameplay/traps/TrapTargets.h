#pragma once

#include <glm/glm.hpp>

namespace engine {
class Collider;
class GameObject;
}  // namespace engine
class DollPart;

// What the traps ask of the things that touch them.
namespace trap_targets {

// The doll part an object is: its own, else its body's (null when it is none).
DollPart* PartOf(const engine::Collider& c);
DollPart* PartOf(const engine::GameObject& object);
// A doll part named `name` ("Chest"), or null.
DollPart* PartNamed(const engine::Collider& c, const char* name);
// `v` with z dropped and scaled to unit length; zero when it is shorter than 0.00001.
glm::vec3 Direction(glm::vec3 v);

}  // namespace trap_targets
