#pragma once

#include <functional>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <string>

namespace engine {

class GameObject;
class Transform;

// A template object tree: a builder that fills a fresh root object with components and
// children. Content code defines prefabs; Instantiate makes copies.
struct Prefab {
  std::string name;
  std::function<void(GameObject&)> build;

  explicit operator bool() const { return static_cast<bool>(build); }
};

// Builds a copy of the prefab under `parent` (null: a root of the active scene) at a world
// position and rotation. Its components wake when the build is complete.
GameObject* Instantiate(const Prefab& prefab, Transform* parent = nullptr);
GameObject* Instantiate(const Prefab& prefab, const glm::vec3& position, const glm::quat& rotation,
                        Transform* parent = nullptr);

}  // namespace engine
