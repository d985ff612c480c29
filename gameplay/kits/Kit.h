#pragma once

#include <glm/glm.hpp>
#include <string>

#include "engine/core/Ref.h"
#include "foundation/catalogue/items/InstantiateObject.h"

namespace engine {
class FixedJoint;
class Rigidbody;
}  // namespace engine
class Doll;

// The weapon the doll carries: hung on a named part before the launch, welded to it at the
// launch and fired with the use-kit button. This base fires nothing; the kinds replace useKit.
class Kit : public InstantiateObject {
 public:
  bool canUse = false;
  int useCount = 0;          // uses left
  std::string partToAttach;  // the doll part that carries it ("Hip", "Chest")
  glm::vec3 localAttachPosition{0.0f};
  engine::Ref<engine::Rigidbody> rigidbody;  // found when it wakes

  void Awake() override;

  // Fires once; returns the uses left. The base does nothing and returns 0.
  virtual int useKit() { return 0; }
  // Hangs the kit on the doll's part: a child of it at localAttachPosition, doubled in scale,
  // not turned; the doll's parts stop colliding with it. Nothing happens when the doll has no
  // such part.
  void Attach(Doll& doll);
  // At the launch: a root object again, welded to the part and dynamic.
  void StartSimulate(Doll& doll);
  // Destroys the kit's joint, if it has one.
  void Detach();
};
