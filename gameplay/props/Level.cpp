/*
 * Takes a level's slots and traps through the stages of a run. Awake gathers the child PropPlacers
 * once, and the slot methods walk that list, skipping references that no longer resolve.
 * ResetLevel and AllowActive reach the traps through two static events shared by all Level
 * objects, so the level keeps no list of traps.
 */
#include "gameplay/props/Level.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/SpriteRenderer.h"
#include "gameplay/props/Ground.h"
#include "gameplay/props/PropPlacer.h"

namespace {
constexpr engine::Color kGroundColor{75.0f / 255.0f, 76.0f / 255.0f, 78.0f / 255.0f, 1.0f};
}

engine::Event<>& Level::onResetTraps() {
  // Built on the first call, so a trap can subscribe before any Level has woken.
  static engine::Event<> event;
  return event;
}

engine::Event<>& Level::onArmTraps() {
  static engine::Event<> event;
  return event;
}

void Level::Awake() {
  thisLevelAmountPlay = engine::PlayerPrefs::GetInt(levelName, 0);
  placers.clear();
  for (PropPlacer* placer : gameObject().GetComponentsInChildren<PropPlacer>(true)) {
    // Slots take their click index and place before they are hidden.
    placer->gameObject().AwakeNow();
    placers.emplace_back(placer);
  }
  hidePropPlacers();
  for (const Ground* ground : gameObject().GetComponentsInChildren<Ground>(true))
    if (auto* sprite = ground->gameObject().GetComponent<engine::SpriteRenderer>())
      sprite->color = kGroundColor;
}

void Level::exportPropPlacers(
    std::vector<engine::Ref<engine::Transform>>& loadedPropPlacers) const {
  for (const auto& placer : placers)
    if (placer) loadedPropPlacers.emplace_back(placer->transform());
}

void Level::showPropPlacers() const {
  for (const auto& placer : placers)
    if (placer) placer->Show();
}

void Level::hidePropPlacers() const {
  for (const auto& placer : placers)
    if (placer) placer->Hide();
}

void Level::clearProps() const {
  for (const auto& placer : placers)
    if (placer) placer->RemoveProp();
}

void Level::ResetLevel() {
  // Read before the run is played: a mission completed during the run leaves this flag false until
  // the next reset.
  specialUnlock.doneFromStart = engine::PlayerPrefs::GetInt(specialUnlock.prefKey(), 0) == 1;
  for (const auto& placer : placers)
    if (placer) placer->ResetProp();
  onResetTraps().Invoke();
}

void Level::AllowActive() const {
  onArmTraps().Invoke();
  // The search goes by tag, not through this level's children; a brick without a Rigidbody is left
  // as it is.
  for (engine::GameObject* brick : engine::GameObject::FindGameObjectsWithTag("BrickChild"))
    if (auto* body = brick->GetComponent<engine::Rigidbody>()) body->SetKinematic(false);
}
