/*
 * Both Instantiate overloads go through Build, which creates the object, runs the prefab's build
 * function on it and then applies the pose, if given.
 */
#include "engine/core/Prefab.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace engine {
namespace {

GameObject* Build(const Prefab& prefab, Transform* parent, const glm::vec3* position,
                  const glm::quat* rotation) {
  if (!prefab) {
    Log::Error("Instantiate of an empty prefab '{}'", prefab.name);
    return nullptr;
  }
  // Stays open until return, so components added by build normally wake after the pose is set.
  BuildScope scope;
  GameObject* object = GameObject::Create(prefab.name, parent);
  try {
    prefab.build(*object);
  } catch (const std::exception& e) {
    // The failure is only logged: the partly built object stays in the scene and is returned.
    Log::Error("Building prefab '{}' failed: {}", prefab.name, e.what());
  }
  if (position) object->transform().SetPosition(*position);
  if (rotation) object->transform().SetRotation(*rotation);
  return object;
}

}  // namespace

GameObject* Instantiate(const Prefab& prefab, Transform* parent) {
  return Build(prefab, parent, nullptr, nullptr);
}

GameObject* Instantiate(const Prefab& prefab, const glm::vec3& position, const glm::quat& rotation,
                        Transform* parent) {
  return Build(prefab, parent, &position, &rotation);
}

}  // namespace engine
