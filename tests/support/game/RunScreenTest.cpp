/*
 * Runs the gameplay screens over a real run, with a RecordingDoors built on calls_ standing in for
 * the screens' doors. The constructor registers the screens and those doors, and the destructor
 * takes the doors away. StartRun picks the level, loads the scene and waits for a fresh controller
 * in PREGAME_READY; EndRunWithScore then takes that run to its end. The accessors reach whichever
 * controller and screens are live at the call.
 */
#include "tests/support/game/RunScreenTest.h"

#include "content/scenes/FirstGenerationRunScene.h"
#include "content/scenes/GameplayScene.h"
#include "content/scenes/PersistentServices.h"
#include "content/screens/run/RunScreens.h"
#include "engine/core/SceneManager.h"
#include "foundation/catalogue/GameData.h"
#include "foundation/save/PlayerPersistentData.h"
#include "foundation/wiring/Seam.h"
#include "gameplay/run/GameController.h"
#include "gameplay/run/ScoreType.h"
#include "gameplay/screens/IngameUIController.h"
#include "gameplay/screens/Recycled_EndgameUIController.h"
#include "gameplay/screens/Recycled_PowerBar.h"
#include "gameplay/screens/WatchForFreeTrialItem.h"

void DoorCalls::WatchAds() {
  // The list is emptied before the callbacks run, so a callback that asks for another ad adds to
  // the new list and not to the one being walked.
  const auto pending = std::exchange(rewarded, {});
  for (const auto& completed : pending) completed();
}

RunScreenTest::RunScreenTest() {
  RegisterRunScreens();
  Seam<RunScreenDoors>::Register(std::make_unique<RecordingDoors>(calls_));
}

RunScreenTest::~RunScreenTest() {
  Seam<RunScreenDoors>::Register(nullptr);
}

void RunScreenTest::StartRun(int levelID, const std::string& scene) {
  EnsurePersistentServices();
  GameData* data = GameData::instance();
  ASSERT_NE(data, nullptr);
  for (const LevelTemplate& level : data->levelList)
    if (level.levelID == levelID) data->levelPrefab = level;
  ASSERT_TRUE(data->levelPrefab && data->levelPrefab->levelID == levelID);
  if (engine::SceneManager::BuildIndexOf("gameplay") < 0)
    engine::SceneManager::AddToBuildList("gameplay", BuildGameplayScene);
  if (engine::SceneManager::BuildIndexOf("first-generation-run") < 0)
    engine::SceneManager::AddToBuildList("first-generation-run", BuildFirstGenerationRunScene);
  // A run already standing is replaced at the load; its controller reads as gone from then.
  const engine::Ref<GameController> previous(GameController::instance());
  engine::SceneManager::LoadScene(scene);
  ASSERT_TRUE(FramesUntil(
      [&previous] {
        // The old controller may also be in PREGAME_READY, so the pointer comparison keeps the
        // wait from ending on it.
        const GameController* live = GameController::instance();
        return live && live != previous.get() && live->State() == GAMESTATE::PREGAME_READY &&
               IngameUIController::Instance();
      },
      30));
  Frames(1);
  DismissTrialOffer();
}

void RunScreenTest::DismissTrialOffer() {
  WatchForFreeTrialItem* offer = WatchForFreeTrialItem::instance();
  if (!offer || !offer->popUp || !offer->popUp->gameObject().activeSelf()) return;
  offer->ClickNo();
  FramesUntil([offer] { return !offer->popUp->gameObject().activeSelf(); }, 60);
}

void RunScreenTest::EndRunWithScore(std::int64_t points, float power) {
  run().startSimulate(power);
  // The score goes in between start and end; with zero points addScore is not called at all.
  if (points != 0) run().scoreP1.addScore(points, SCORE_TYPE::DAMAGE, false);
  run().endGame(RunEnd::Rest);
}

bool RunScreenTest::FramesUntil(const std::function<bool()>& done, int limit) {
  for (int i = 0; i < limit; ++i) {
    if (done()) return true;
    Frames(1);
  }
  // One last check after the final frame, so a condition met by that frame still counts.
  return done();
}

GameController& RunScreenTest::run() const {
  return *GameController::instance();
}
IngameUIController& RunScreenTest::hud() const {
  return *IngameUIController::Instance();
}
Recycled_EndgameUIController& RunScreenTest::endgame() const {
  return *hud().endgameController.As<Recycled_EndgameUIController>();
}
Recycled_PowerBar& RunScreenTest::bar() const {
  return *hud().pBar.As<Recycled_PowerBar>();
}
PlayerPersistentData& RunScreenTest::player() const {
  // Ensures the services first, so a test can reach the player before StartRun.
  EnsurePersistentServices();
  return *PlayerPersistentData::instance();
}
