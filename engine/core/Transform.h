#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"

namespace engine {

// Position, rotation and scale of a GameObject and its place in the hierarchy. Angles given
// as Euler are in degrees; the game is planar, so most code only reads x, y and the z angle.
class Transform final : public Component {
 public:
  Transform();

  // Local pose, relative to the parent.
  const glm::vec3& localPosition() const { return localPosition_; }
  void SetLocalPosition(const glm::vec3& p);
  const glm::quat& localRotation() const { return localRotation_; }
  void SetLocalRotation(const glm::quat& q);
  glm::vec3 localEulerAngles() const;
  void SetLocalEulerAngles(const glm::vec3& degrees);
  // Inline: every body's pose comes here each step.
  void SetLocalPositionAndRotation(const glm::vec3& p, const glm::quat& q) {
    localPosition_ = p;
    localRotation_ = glm::normalize(q);
    MarkChanged();
  }
  const glm::vec3& localScale() const { return localScale_; }
  void SetLocalScale(const glm::vec3& s);

  // World pose.
  glm::vec3 position() const;
  void SetPosition(const glm::vec3& p);
  glm::quat rotation() const;
  void SetRotation(const glm::quat& q);
  glm::vec3 eulerAngles() const;
  void SetEulerAngles(const glm::vec3& degrees);
  // The z angle of the world rotation in degrees, in (-180, 180].
  float angleZ() const;
  // Product of the scales up the hierarchy (rotation shear ignored).
  glm::vec3 lossyScale() const;
  void SetPositionAndRotation(const glm::vec3& p, const glm::quat& q);

  glm::vec3 right() const;
  glm::vec3 up() const;
  glm::vec3 forward() const;

  glm::mat4 localToWorldMatrix() const;
  glm::mat4 worldToLocalMatrix() const;
  glm::vec3 TransformPoint(const glm::vec3& local) const;
  glm::vec3 InverseTransformPoint(const glm::vec3& world) const;
  glm::vec3 TransformDirection(const glm::vec3& local) const;
  glm::vec3 InverseTransformDirection(const glm::vec3& world) const;
  void Translate(const glm::vec3& delta);  // world space
  void Rotate(const glm::vec3& degrees);   // about local axes

  // Set on any change of this transform or an ancestor (or a move to another parent); whoever
  // syncs with it clears it.
  bool hasChanged() const { return hasChanged_; }
  void ClearChanged() { hasChanged_ = false; }
  // Counts changes of the tracked transforms (and of any object's layer) since launch, so
  // whoever syncs with all of them can tell that nothing has changed since it last looked.
  static std::uint64_t changeCount() { return changeCount_; }
  static void CountChange() { ++changeCount_; }
  // From now on, for good, this transform's changes (its own, its ancestors', a move to
  // another parent) count in changeCount. Counts as a change itself: its flag may be set.
  void Track() {
    tracked_ = true;
    CountChange();
  }
  // Counts moves of any object to another parent since launch.
  static std::uint64_t parentChanges() { return parentChanges_; }

  // Hierarchy.
  Transform* parent() const;
  Transform& root();
  // Moves this object under `parent` (null: a root of its scene). With worldPositionStays
  // the world pose is kept, otherwise the local pose is.
  void SetParent(Transform* parent, bool worldPositionStays = true);
  int childCount() const;
  Transform* GetChild(int index) const;
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();
  // A direct child by name, or a path of names split by '/'.
  Transform* Find(std::string_view path) const;
  // The first descendant (depth first, any depth) with that name.
  Transform* FindDeep(std::string_view name) const;
  bool IsChildOf(const Transform& ancestor) const;

 private:
  friend class GameObject;
  void MarkChanged();
  std::vector<std::unique_ptr<GameObject>>& Siblings() const;

  // The pose and the flags that a change writes sit together, so that a change, a child's
  // above all, touches as few cache lines as it can.
  glm::vec3 localPosition_{0.0f};
  glm::quat localRotation_{1.0f, 0.0f, 0.0f, 0.0f};
  bool hasChanged_ = true;
  bool tracked_ = false;
  // Whether localToWorld_ and worldRotation_ are as last computed, until this transform or an
  // ancestor changes (the same products as computing them afresh, so the same numbers).
  mutable bool localToWorldKnown_ = false;
  mutable bool worldRotationKnown_ = false;
  glm::vec3 localScale_{1.0f};
  mutable glm::mat4 localToWorld_{1.0f};
  mutable glm::quat worldRotation_{1.0f, 0.0f, 0.0f, 0.0f};
  static inline std::uint64_t changeCount_ = 0;
  static inline std::uint64_t parentChanges_ = 0;
};

}  // namespace engine
