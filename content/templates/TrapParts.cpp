/*
 * Small building steps shared by the trap and explosive templates, each adding components or a
 * child to an object that the caller supplies. Shot combines two of the others.
 */
#include "content/templates/TrapParts.h"

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/SpriteRenderer.h"

namespace trap_parts {

void Picture(engine::GameObject& object, const char* art, glm::vec2 size, int orderOffset,
             const ArtLibrary::Recolour& recolour) {
  auto& sprite = object.AddComponent<engine::SpriteRenderer>();
  sprite.sprite = ArtLibrary::Sprite(art, size, recolour);
  // Offsets are relative to 15: +1 draws at 16, in front of the trap's other art, and -1 at 14,
  // behind it.
  sprite.sortingOrder = kTrapSortingOrder + orderOffset;
}

engine::GameObject& Child(engine::GameObject& parent, const std::string& name, glm::vec2 at) {
  engine::GameObject& child = *engine::GameObject::Create(name, &parent.transform());
  child.transform().SetLocalPosition({at, 0.0f});
  return child;
}

engine::Rigidbody& KinematicBody(engine::GameObject& object, float mass) {
  engine::RigidbodyDef def;
  def.mass = mass;
  def.isKinematic = true;
  return object.AddComponent<engine::Rigidbody>(def);
}

void Shot(engine::GameObject& root, glm::vec2 size, const char* art) {
  KinematicBody(root, 0.3f);
  // As a trigger the shot reports overlaps without being a solid obstacle.
  root.AddComponent<engine::BoxCollider>(glm::vec3(size, 1.0f)).SetTrigger(true);
  Picture(root, art, size);
}

}  // namespace trap_parts
