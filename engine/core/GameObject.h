#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentCast.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeName.h"

namespace engine {

class Scene;

// An object in a scene: a Transform, components and children. The engine owns it; keep a
// Ref<GameObject> (not a raw pointer) across frames.
class GameObject final : public Object {
 public:
  // A new object in the active scene (or under `parent`), active, with only a Transform.
  static GameObject* Create(std::string name = "GameObject", Transform* parent = nullptr);
  ~GameObject() override;

  Transform& transform() const { return *transform_; }
  Scene* scene() const;

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  // Enables or disables this object and, through the hierarchy, its descendants.
  void SetActive(bool active);

  const std::string& tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }
  bool CompareTag(std::string_view tag) const { return tag_ == tag; }
  int layer() const { return layer_; }
  void SetLayer(int layer);
  // Sets the layer of this object and every descendant.
  void SetLayerRecursively(int layer);

  // Adds a component; it wakes at once unless a BuildScope is open, in which case it wakes
  // when the outermost scope closes (so builders can set its fields first).
  template <class T, class... Args>
  T& AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "T must be a Component");
    auto owned = std::make_unique<T>(std::forward<Args>(args)...);
    T& component = *owned;
    Attach(std::move(owned), TypeName<T>(), PhasesOf<T>(), CastAnswers::Of<T>());
    return component;
  }

  template <class T>
  T* GetComponent() const {
    for (const auto& c : components_)
      if (T* t = ComponentCast<T>(c.get()); t && !c->pendingDestroy()) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    for (const auto& c : components_)
      if (T* t = ComponentCast<T>(c.get()); t && !c->pendingDestroy()) out.push_back(t);
    return out;
  }
  // This object's first T, then its descendants' (depth first). Inactive objects are
  // skipped unless includeInactive.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (T* t = GetComponent<T>()) return t;
    for (const auto& child : children_)
      if (T* t = child->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> out;
    CollectInChildren(out, includeInactive);
    return out;
  }
  // This object's first T, then its ancestors'.
  template <class T>
  T* GetComponentInParent(bool includeInactive = false) const {
    for (const GameObject* o = this; o; o = o->parent_) {
      if (!includeInactive && !o->activeInHierarchy_) continue;
      if (T* t = o->GetComponent<T>()) return t;
    }
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponentsInParent(bool includeInactive = false) const {
    std::vector<T*> out;
    for (const GameObject* o = this; o; o = o->parent_) {
      if (!includeInactive && !o->activeInHierarchy_) continue;
      for (T* t : o->GetComponents<T>()) out.push_back(t);
    }
    return out;
  }

  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
  GameObject* parent() const { return parent_; }
  const std::vector<std::unique_ptr<GameObject>>& children() const { return children_; }

  // The first active object with this name / tag in the loaded scenes.
  static GameObject* Find(std::string_view name);
  static GameObject* FindWithTag(std::string_view tag);
  static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);

  // Runs the wake of components still waiting for it (when the object is active), even
  // inside a BuildScope.
  void AwakeNow();

 private:
  friend class Transform;
  friend class Engine;
  friend class Scene;
  explicit GameObject(std::string name);

  template <class T>
  static constexpr std::uint8_t PhasesOf() {
    std::uint8_t phases = 0;
    if constexpr (!std::is_same_v<decltype(&T::FixedUpdate), void (Component::*)()>)
      phases |= kPhaseFixedUpdate;
    if constexpr (!std::is_same_v<decltype(&T::Update), void (Component::*)()>)
      phases |= kPhaseUpdate;
    if constexpr (!std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>)
      phases |= kPhaseLateUpdate;
    using CollisionCall = void (Component::*)(const Collision&);
    if constexpr (!std::is_same_v<decltype(&T::OnCollisionEnter), CollisionCall>)
      phases |= kPhaseCollisionEnter;
    if constexpr (!std::is_same_v<decltype(&T::OnCollisionStay), CollisionCall>)
      phases |= kPhaseCollisionStay;
    if constexpr (!std::is_same_v<decltype(&T::OnCollisionExit), CollisionCall>)
      phases |= kPhaseCollisionExit;
    using TriggerCall = void (Component::*)(Collider&);
    if constexpr (!std::is_same_v<decltype(&T::OnTriggerEnter), TriggerCall> ||
                  !std::is_same_v<decltype(&T::OnTriggerStay), TriggerCall> ||
                  !std::is_same_v<decltype(&T::OnTriggerExit), TriggerCall>)
      phases |= kPhaseTriggers;
    return phases;
  }
  template <class T>
  void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return;
    for (T* t : GetComponents<T>()) out.push_back(t);
    for (const auto& child : children_) child->CollectInChildren(out, includeInactive);
  }

  void Attach(std::unique_ptr<Component> component, std::string_view typeName, std::uint8_t phases,
              CastAnswers& answers);
  void UpdateActiveInHierarchy(bool parentActive);
  std::unique_ptr<GameObject> DetachFromOwner();

  Transform* transform_ = nullptr;
  std::vector<std::unique_ptr<Component>> components_;
  std::vector<std::unique_ptr<GameObject>> children_;
  GameObject* parent_ = nullptr;
  Scene* scene_ = nullptr;  // set on roots; children read their root's
  std::string tag_ = "Untagged";
  int layer_ = 0;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
};

}  // namespace engine
