/*
 * Builds, activates, detaches and searches the tree of objects, where a parent owns its children
 * and a scene owns its roots. Create files the new object with its owner first and only then adds
 * the Transform, through the same attach path that reports components to the engine. Each object
 * caches whether it is active in the hierarchy; a change is pushed down the tree, with the engine
 * told at each object that flips. The searches at the end rely on that cached flag to skip whole
 * branches.
 */
#include "engine/core/GameObject.h"

#include <algorithm>
#include <iterator>

#include "engine/core/ContactListeners.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"

namespace engine {
namespace {

// Room made at once for the components of an object: most have a few, and growing the list
// one by one costs an allocation each time it doubles.
constexpr std::size_t kUsualComponents = 4;

}  // namespace

GameObject::GameObject(std::string name) : Object(std::move(name)) {}

GameObject::~GameObject() {
  // Children first, then components in reverse order of adding (the Transform last).
  children_.clear();
  while (!components_.empty()) components_.pop_back();
}

// The returned pointer does not own the object: the parent's child list or the active scene's root
// list does.
GameObject* GameObject::Create(std::string name, Transform* parent) {
  std::unique_ptr<GameObject> owned(new GameObject(std::move(name)));
  GameObject* object = owned.get();
  object->components_.reserve(kUsualComponents);
  if (parent) {
    GameObject& p = parent->gameObject();
    object->parent_ = &p;
    object->activeInHierarchy_ = p.activeInHierarchy_;
    // The parent's layer is not inherited.
    object->layer_ = 0;
    p.children_.push_back(std::move(owned));
  } else {
    Scene& scene = Engine::Current().activeScene();
    object->scene_ = &scene;
    scene.roots_.push_back(std::move(owned));
  }
  // Added once the object has its owner and active state, since attaching calls into the engine.
  // Being the first component, it is the last one the destructor removes.
  object->transform_ = &object->AddComponent<Transform>();
  return object;
}

// Create sets the scene on roots only, so the answer is read from the topmost ancestor.
Scene* GameObject::scene() const {
  const GameObject* o = this;
  while (o->parent_) o = o->parent_;
  return o->scene_;
}

void GameObject::Attach(std::unique_ptr<Component> component, std::string_view typeName,
                        std::uint8_t phases, CastAnswers& answers) {
  Component& c = *component;
  c.gameObject_ = this;
  c.castAnswers_ = &answers;
  c.typeName_ = typeName;
  c.phases_ = phases;
  if (phases & (kPhaseCollisions | kPhaseTriggers)) ContactListeners::CountAdded();
  c.SetName(name());
  components_.push_back(std::move(component));
  // Comes last so that the engine meets a component that is already listed and has its object,
  // type name and phases set.
  Engine::Current().OnComponentAttached(c);
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  // A root counts as having an active parent. Under an inactive parent, SetActive(true) stores the
  // wish, but true && false leaves the object inactive and the engine is not told.
  UpdateActiveInHierarchy(parent_ ? parent_->activeInHierarchy_ : true);
}

void GameObject::UpdateActiveInHierarchy(bool parentActive) {
  const bool now = parentActive && activeSelf_;
  if (now != activeInHierarchy_) {
    activeInHierarchy_ = now;
    ++Component::activityChanges_;
    Engine::Current().ActivationChanged(*this);
  }
  // Children are visited on a copy of their ids: callbacks may restructure the tree.
  std::vector<Ref<GameObject>> kids;
  kids.reserve(children_.size());
  for (const auto& child : children_) kids.emplace_back(child.get());
  // A callback may have deleted a child or moved it elsewhere; both are skipped. The flag is read
  // again for each child because a callback may also have flipped this object.
  for (const auto& kid : kids)
    if (GameObject* k = kid.get(); k && k->parent_ == this)
      k->UpdateActiveInHierarchy(activeInHierarchy_);
}

void GameObject::SetLayer(int layer) {
  // Out-of-range layers are pulled in: 40 becomes 31 and -1 becomes 0.
  layer_ = std::clamp(layer, 0, 31);
  Transform::CountChange();  // the physics refilters colliders whose layer changed
}

void GameObject::SetLayerRecursively(int layer) {
  SetLayer(layer);
  for (const auto& child : children_) child->SetLayerRecursively(layer);
}

void GameObject::AwakeNow() {
  if (!activeInHierarchy_) return;
  for (const auto& c : components_) Engine::Current().WakeIfReady(*c);
}

// Hands ownership to the caller, so dropping the result deletes this object. Null when no owner's
// list holds it.
std::unique_ptr<GameObject> GameObject::DetachFromOwner() {
  // Searched from the end: the objects destroyed most often (effects, debris) are the ones
  // made last, at the end of a long list of roots.
  auto take = [this](std::vector<std::unique_ptr<GameObject>>& list) {
    auto it =
        std::find_if(list.rbegin(), list.rend(), [this](const auto& p) { return p.get() == this; });
    if (it == list.rend()) return std::unique_ptr<GameObject>();
    std::unique_ptr<GameObject> owned = std::move(*it);
    // Turns the reverse iterator into a forward one to the same slot: for index 3 of 5, next(it)
    // refers to index 2 and its base() is index 3.
    list.erase(std::next(it).base());
    return owned;
  };
  if (parent_) return take(parent_->children_);
  if (scene_) return take(scene_->roots_);
  return nullptr;
}

namespace {

template <class Pred>
GameObject* FindFirst(const std::vector<std::unique_ptr<GameObject>>& list, const Pred& pred) {
  for (const auto& o : list) {
    // Skips the children too, as nothing below an inactive object is active.
    if (!o->activeInHierarchy() || o->pendingDestroy()) continue;
    if (pred(*o)) return o.get();
    if (GameObject* found = FindFirst(o->children(), pred)) return found;
  }
  return nullptr;
}

// Appends matches depth first, a parent before its children.
template <class Pred>
void FindAll(const std::vector<std::unique_ptr<GameObject>>& list, const Pred& pred,
             std::vector<GameObject*>& out) {
  for (const auto& o : list) {
    if (!o->activeInHierarchy() || o->pendingDestroy()) continue;
    if (pred(*o)) out.push_back(o.get());
    FindAll(o->children(), pred, out);
  }
}

template <class Pred>
GameObject* FindInScenes(const Pred& pred) {
  if (GameObject* o = FindFirst(SceneManager::GetActiveScene().roots(), pred)) return o;
  return FindFirst(SceneManager::persistentScene().roots(), pred);
}

}  // namespace

GameObject* GameObject::Find(std::string_view name) {
  return FindInScenes([&](const GameObject& o) { return o.name() == name; });
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
  return FindInScenes([&](const GameObject& o) { return o.CompareTag(tag); });
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
  std::vector<GameObject*> out;
  auto pred = [&](const GameObject& o) { return o.CompareTag(tag); };
  FindAll(SceneManager::GetActiveScene().roots(), pred, out);
  FindAll(SceneManager::persistentScene().roots(), pred, out);
  return out;
}

}  // namespace engine
