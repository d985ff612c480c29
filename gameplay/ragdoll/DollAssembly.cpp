#include "gameplay/ragdoll/DollAssembly.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody.h"
#include "gameplay/ragdoll/DamageRules.h"
#include "gameplay/ragdoll/Doll.h"
#include "gameplay/ragdoll/DollPart.h"
#include "gameplay/ragdoll/DontGoThroughThings.h"

namespace DollAssembly {

void AddParts(Doll& doll) {
  const auto bodies = doll.gameObject().GetComponentsInChildren<engine::Rigidbody>(true);
  engine::BuildScope scope;
  for (engine::Rigidbody* body : bodies) {
    engine::GameObject& object = body->gameObject();
    auto& part = object.AddComponent<DollPart>();
    part.OnHit.Subscribe(doll, [&doll](int damage, DollPart& p) { doll.OnPartHit(damage, p); });
    part.OnBoneBreak.Subscribe(doll,
                               [&doll](int damage, DollPart& p) { doll.OnPartBreak(damage, p); });
    part.OnTear.Subscribe(doll, [&doll](DollPart& p) { doll.OnPartTear(p); });
    if (doll.dollAudioPrefab)
      if (engine::GameObject* audio =
              engine::Instantiate(doll.dollAudioPrefab, &object.transform()))
        part.setAudioComponent(doll, *audio);
    object.AddComponent<DontGoThroughThings>().layerMask = doll.groundLayer;
    doll.parts[object.name()] = part;
    body->SetCollisionDetectionMode(engine::CollisionDetectionMode::ContinuousDynamic);
  }
}

void SetUpParts(Doll& doll) {
  for (const auto& [name, ref] : doll.parts)
    if (DollPart* part = ref.get())
      part->setPart(doll, PartDamageMultiplier(name), PartSortingOffset(name),
                    doll.partJointBreakForce);
}

}  // namespace DollAssembly
