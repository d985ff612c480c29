#include "gameplay/run/GameController.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/feedback/AudioManager.h"
#include "foundation/catalogue/GameData.h"
#include "foundation/save/PlayerPersistentData.h"
#include "foundation/wiring/ServiceSlot.h"
#include "gameplay/props/GroundDetector.h"
#include "gameplay/kits/Kit.h"
#include "gameplay/props/Level.h"
#include "gameplay/props/PropPlacer.h"
#include "gameplay/props/RandomHexagon.h"
#include "gameplay/ragdoll/Doll.h"
#include "gameplay/run/GameParticlesManager.h"
#include "gameplay/run/GameTimeManager.h"
#include "gameplay/run/RunHooks.h"
#include "gameplay/vehicles/Vehicle.h"

namespace {

// The first entry of a pool with that id, or null.
const ItemTemplate* FindInPool(const std::vector<ItemTemplate>& pool, int id) {
  const auto it = std::find_if(pool.begin(), pool.end(),
                               [id](const ItemTemplate& item) { return item.id == id; });
  return it == pool.end() ? nullptr : &*it;
}

void SetLayer(engine::GameObject& object, std::string_view layerName) {
  if (const int layer = engine::Layers::NameToLayer(layerName); layer >= 0)
    object.SetLayerRecursively(layer);
}

engine::Color ColorOf(const glm::vec4& c) {
  return {c.r, c.g, c.b, c.a};
}

void ColorGroundPieces(engine::GameObject& object, const engine::Color& color) {
  if (!object.activeInHierarchy()) return;
  if (object.name().find("groundCreate") != std::string::npos)
    if (auto* sprite = object.GetComponent<engine::SpriteRenderer>()) sprite->color = color;
  for (const auto& child : object.children()) ColorGroundPieces(*child, color);
}

PlayerPersistentData* PlayerData() {
  return PlayerPersistentData::instance();
}

bool Owns(std::string_view kind, int id) {
  const PlayerPersistentData* data = PlayerData();
  return !data || data->hasShopItem(std::string(kind) + std::to_string(id), id);
}

}  // namespace

GameController* GameController::instance() {
  return ServiceSlot<GameController>::registered();
}

void GameController::Awake() {
  if (!ServiceSlot<GameController>::Claim(*this, false)) return;
  gFData = GameData::instance();
  if (const PlayerPersistentData* data = PlayerData()) {
    lastDollID = data->LastDollID();
    lastVehicleID = data->LastVehicleID();
    lastKitID = data->LastKitID();
  }
}

void GameController::OnDestroy() {
  OnStateChange.Clear();
}

void GameController::Start() {
  spawnLevel();
  const PlayerPersistentData* player = PlayerData();
  if (const GameData* data = gFData.get(); data && player) {
    const auto platform = static_cast<std::size_t>(player->LastPlatformId());
    if (platform < data->PlatformColors.size()) {
      engine::Color color = ColorOf(data->PlatformColors[platform]);
      color.a = 1.0f;
      for (const auto& root : engine::SceneManager::GetActiveScene().roots())
        ColorGroundPieces(*root, color);
    }
    const auto background = static_cast<std::size_t>(player->LastBGId());
    if (engine::Camera* backdrop = Background.get();
        backdrop && background < data->BackgroundColors.size())
      backdrop->backgroundColor = ColorOf(data->BackgroundColors[background]);
  }
  startNewGame();
  if (AudioManager* audio = ServiceSlot<AudioManager>::registered()) audio->ChangeVolumeBG(0.07f);
}

void GameController::spawnLevel() {
  const GameData* data = gFData.get();
  const LevelTemplate* chosen = nullptr;
  if (data && data->levelPrefab)
    chosen = &*data->levelPrefab;
  else if (data && !data->levelList.empty())
    chosen = &data->levelList.front();
  if (!chosen || !chosen->prefab) {
    engine::Log::Error("GameController: no level to spawn");
    return;
  }
  Level* level = nullptr;
  {
    // The record's values are on the level before it wakes.
    engine::BuildScope scope;
    engine::GameObject* object =
        engine::Instantiate(chosen->prefab, glm::vec3(0.0f), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    if (!object) return;
    level = object->GetComponent<Level>();
    if (!level) level = &object->AddComponent<Level>();
    level->levelID = chosen->levelID;
    level->price = chosen->price;
    level->levelName = chosen->levelName;
    level->Description = chosen->Description;
    level->gameDifficulty = chosen->gameDifficulty;
    level->AdsToUnlock = chosen->AdsToUnlock;
    const LevelTemplate::Mission& mission = chosen->specialUnlock;
    level->specialUnlock.missionType = static_cast<MissionType>(mission.missionType);
    level->specialUnlock.amount = mission.amount;
    level->specialUnlock.itemUnlock = mission.itemUnlock;
    level->specialUnlock.unlockSID = mission.unlockSID;
    level->specialUnlock.content = mission.content;
  }
  currentLevel = level;
  if (engine::Transform* custom = data->customLevel.get())
    custom->SetParent(&level->transform(), true);
  RunHooks::levelSpawned().Invoke(*level);
  Show(propsButton, level->hasPlacers());
}

void GameController::startNewGame() {
  breakHead = false;
  endedBy = RunEnd::None;
  if (GameTimeManager* time = GameTimeManager::instance()) time->normalTime();
  if (GameParticlesManager* particles = GameParticlesManager::instance())
    particles->ResetParticles();
  if (Level* level = currentLevel.get()) level->ResetLevel();

  const int dollId = Owns("DOLL", lastDollID) ? lastDollID : 0;
  const bool vehicleUsable = Owns("VEHICLE", lastVehicleID);
  if (isUsedDuringFree) {
    isUsedDuringFree = false;
    const PlayerPersistentData* data = PlayerData();
    if ((data && data->isUsingTicket()) || vehicleUsable) {
      createVehicle(lastVehicleID);
      createDoll(dollId, false);
    } else {
      createDoll(dollId, true);
      createVehicle(-1);
    }
  } else {
    if (!vehicleUsable)
      if (Doll* doll = currentDoll.get()) doll->savedPrefix = "NoVehicle";
    createDoll(dollId, false);
    if (vehicleUsable) {
      createVehicle(lastVehicleID);
    } else {
      if (Doll* doll = currentDoll.get()) doll->savedPrefix = "NoVehicle";
      createVehicle(-1);
    }
  }
  createKit(lastKitID);
  scoreP1.ResetScore();
  for (const auto* hexagon : {&hexaLevel1, &hexaLevel2, &hexaLevel3})
    if (RandomHexagon* h = hexagon->get()) h->Reposition();
  if (const Level* level = currentLevel.get()) {
    const UnlockMission& mission = level->specialUnlock;
    if (mission.amount > 0 && !mission.doneFromStart)
      RunHooks::showMission().Invoke(mission, engine::PlayerPrefs::GetInt(level->levelName, 0),
                                     false);
  }
  SetState(GAMESTATE::PREGAME_READY);
}

void GameController::PlaceDoll() const {
  Doll* doll = currentDoll.get();
  const Level* level = currentLevel.get();
  if (!doll) return;
  const bool withVehicle = currentVehicle.get() != nullptr;
  if (level) {
    const engine::Transform* spawn =
        withVehicle ? level->vehicleSpawn.get() : level->noVehicleSpawn.get();
    if (spawn) doll->transform().SetPosition(spawn->position());
  }
  if (engine::Transform* marker = doll->pushStart.get())
    marker->gameObject().SetActive(!withVehicle);
}

void GameController::createDoll(int id, bool normalize) {
  std::string keptPrefix;
  if (Doll* old = currentDoll.get()) {
    lastSelectedPose = old->currentPose;
    keptPrefix = old->savedPrefix;
    engine::Object::Destroy(&old->gameObject());
  }
  currentDoll.Reset();
  const GameData* data = gFData.get();
  const ItemTemplate* item = data ? FindInPool(data->dollPoolPrefab, id) : nullptr;
  if (!item && data && id != 0) {
    engine::Log::Warning("GameController: no doll {} in the pool; doll 0 instead", id);
    id = 0;
    item = FindInPool(data->dollPoolPrefab, id);
  }
  engine::GameObject* object = item ? item->Instantiate() : nullptr;
  Doll* doll = object ? object->GetComponent<Doll>() : nullptr;
  if (!doll) {
    engine::Log::Error("GameController: doll {} has no template to build", id);
    if (object) engine::Object::Destroy(object);
    return;
  }
  object->SetName("Doll");
  SetLayer(*object, "Player1");
  currentDoll = doll;
  createGDLinks(&object->transform());
  PlaceDoll();
  if (normalize)
    doll->InitPose("", 0);
  else
    doll->InitPose(keptPrefix, lastSelectedPose);
  if (currentKit) createKit(lastKitID);
  lastDollID = id;
}

void GameController::createVehicle(int id) {
  if (Vehicle* old = currentVehicle.get()) {
    if (id != lastVehicleID) lastSelectedPose = 0;
    engine::Object::Destroy(&old->gameObject());
  }
  currentVehicle.Reset();
  lastVehicleID = id;
  if (id >= 0) {
    const GameData* data = gFData.get();
    const ItemTemplate* item = data ? FindInPool(data->vehiclePoolPrefab, id) : nullptr;
    engine::GameObject* object = item ? item->Instantiate() : nullptr;
    Vehicle* vehicle = object ? object->GetComponent<Vehicle>() : nullptr;
    if (vehicle) {
      createGDLinks(&object->transform());
      object->SetName("Vehicle");
      SetLayer(*object, "Vehicle1");
      if (const Level* level = currentLevel.get(); level && level->vehicleSpawn)
        object->transform().SetPosition(level->vehicleSpawn->position());
      currentVehicle = vehicle;
    } else {
      engine::Log::Warning("GameController: vehicle {} has no template; no vehicle instead", id);
      if (object) engine::Object::Destroy(object);
      lastVehicleID = -1;
    }
  }
  PlaceDoll();
  if (Doll* doll = currentDoll.get()) {
    const Vehicle* vehicle = currentVehicle.get();
    doll->InitPose(vehicle ? vehicle->prefix : "NoVehicle", lastSelectedPose);
  }
}

void GameController::createKit(int id) {
  RunHooks::clearKitChoice().Invoke();
  if (Kit* old = currentKit.get()) engine::Object::Destroy(&old->gameObject());
  currentKit.Reset();
  lastKitID = id;
  if (id < 0) return;
  const GameData* data = gFData.get();
  const ItemTemplate* item = data ? FindInPool(data->kitPoolPrefab, id) : nullptr;
  engine::GameObject* object = item ? item->Instantiate() : nullptr;
  Kit* kit = object ? object->GetComponent<Kit>() : nullptr;
  if (!kit) {
    engine::Log::Warning("GameController: kit {} has no template; no kit instead", id);
    if (object) engine::Object::Destroy(object);
    lastKitID = -1;
    return;
  }
  currentKit = kit;
  if (Doll* doll = currentDoll.get()) kit->Attach(*doll);
}

void GameController::placeProp(int id, PropPlacer& slot) {
  const GameData* data = gFData.get();
  const ItemTemplate* item = data ? FindInPool(data->propPoolPrefab, id) : nullptr;
  engine::GameObject* object = item ? item->Instantiate() : nullptr;
  Prop* prop = object ? object->GetComponent<Prop>() : nullptr;
  if (object && !prop) engine::Object::Destroy(object);
  slot.PlaceProp(prop);
}

void GameController::createGDLinks(engine::Transform* t) {
  if (!t) return;
  for (GroundDetector* detector : t->gameObject().GetComponentsInChildren<GroundDetector>(true)) {
    const engine::GameObject* parent = detector->gameObject().parent();
    if (!parent) continue;
    if (GroundDetector* up = parent->GetComponent<GroundDetector>()) up->AddLink(*detector);
  }
}

void GameController::SetState(GAMESTATE state) {
  if (state == _currentState) return;
  _currentState = state;
  OnStateChange.Invoke(state);
}

void GameController::readySimulate() {
  RunHooks::propsView().Invoke(false);
  if (const Level* level = currentLevel.get()) level->hidePropPlacers();
  SetState(GAMESTATE::PREGAME_READY);
}

void GameController::selectProps() {
  RunHooks::propsView().Invoke(true);
  if (const Level* level = currentLevel.get()) level->showPropPlacers();
  SetState(GAMESTATE::PREGAME_PROPS);
}

void GameController::selectDolls() const {
  RunHooks::openItemPicker().Invoke(SHOP_TYPE::DOLL, false);
}

void GameController::selectVehicles() const {
  const PlayerPersistentData* player = PlayerData();
  RunHooks::openItemPicker().Invoke(SHOP_TYPE::VEHICLE, player && player->isUsingTicket());
}

void GameController::selectKits() const {
  RunHooks::openItemPicker().Invoke(SHOP_TYPE::KIT, false);
}

void GameController::ClearProps() const {
  if (const Level* level = currentLevel.get()) level->clearProps();
}

void GameController::Eject() const {
  if (Doll* doll = currentDoll.get()) doll->eject();
}

void GameController::UseKit() const {
  Kit* kit = currentKit.get();
  if (!kit) return;
  const int left = kit->useKit();
  Show(useKitButton, left > 0);
}

void GameController::nextPose() const {
  if (Doll* doll = currentDoll.get()) doll->nextPose();
}

void GameController::prevPose() const {
  if (Doll* doll = currentDoll.get()) doll->prevPose();
}

void GameController::ShowFace(const std::shared_ptr<engine::Texture>& texture,
                              float aspectRatio) const {
  if (Doll* doll = currentDoll.get()) doll->SetFace(texture, aspectRatio);
}

void GameController::Show(const engine::Ref<engine::GameObject>& object, bool shown) {
  if (engine::GameObject* o = object.get()) o->SetActive(shown);
}
