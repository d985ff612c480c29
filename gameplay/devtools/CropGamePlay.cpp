/*
 * Polls two keys each frame. One flips the HUD canvas and then writes unlocks to the player's
 * data; the other has the run controller create a kit, hides it and uses it, all within one call.
 */
#include "gameplay/devtools/CropGamePlay.h"

#include <string>

#include "engine/render/Input.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/catalogue/GameData.h"
#include "foundation/save/PlayerPersistentData.h"
#include "gameplay/kits/Kit.h"
#include "gameplay/run/GameController.h"

namespace {

constexpr int kBombKit = 3;  // the catalogue's bomb

}  // namespace

void CropGamePlay::Update() {
  if (engine::Input::GetKeyDown(engine::KeyCode::U)) OnOffUI();
  if (engine::Input::GetKeyDown(engine::KeyCode::B)) freebomb();
}

void CropGamePlay::OnOffUI() const {
  // Reversing the canvas's own active flag makes each press undo the last. With no canvas set, the
  // unlocks below still happen.
  if (engine::GameObject* canvas = uiCanvas.get()) canvas->SetActive(!canvas->activeSelf());
  PlayerPersistentData* player = PlayerPersistentData::instance();
  const GameData* data = GameData::instance();
  if (!player || !data) return;
  // Ids count from 0, so a pool of three dolls unlocks DOLL0, DOLL1 and DOLL2.
  for (std::size_t i = 0; i < data->dollPoolPrefab.size(); ++i)
    player->unlockItem("DOLL" + std::to_string(i));
  for (std::size_t i = 0; i < data->vehiclePoolPrefab.size(); ++i)
    player->unlockItem("VEHICLE" + std::to_string(i));
}

void CropGamePlay::freebomb() {
  GameController* run = GameController::instance();
  if (!run) return;
  run->createKit(kBombKit);
  Kit* kit = run->currentKit();
  if (!kit) return;
  // Must come before UseKit, so the sprite is already off when the kit fires.
  if (auto* sprite = kit->gameObject().GetComponentInChildren<engine::SpriteRenderer>(true))
    sprite->SetEnabled(false);
  run->UseKit();
}
