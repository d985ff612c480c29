/*
 * Builds the versus scene on the shared run stage and connects it to the menu. RegisterVersus
 * installs the door and lists the scene; the menu's search then goes through the door to
 * FindMatchUi. When the scene loads, BuildVersusScene adds the versus time manager, camera
 * follower, controller and HUD around the common stage.
 */
#include "content/scenes/VersusScene.h"

#include <memory>

#include "content/scenes/RunStage.h"
#include "content/screens/versus/VersusHud.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "foundation/save/PlayerPersistentData.h"
#include "foundation/wiring/Seam.h"
#include "gameplay/run/GameParticlesManager.h"
#include "menus/doors/VersusDoor.h"
#include "versus/match/GameControllerOnlineFake.h"
#include "versus/match/GameTimeManagerOnlineFake.h"
#include "versus/match/IngameCameraOnlineFake.h"
#include "versus/matchmaking/FindMatchUi.h"
#include "versus/matchmaking/PlayerNameRule.h"

namespace {

constexpr float kFollowTime = 0.03f;  // seconds: a fast doll stays in view

engine::GameObject& Create(const char* name) {
  return *engine::GameObject::Create(name);
}

class MatchSearchDoor final : public VersusDoor {
 public:
  bool open() const override { return true; }
  void StartMatchSearch() override {
    // The hub's name popup stores what was typed: the match shows it only as the name rule
    // takes it (none left: a drawn "player" name).
    if (PlayerPersistentData* store = PlayerPersistentData::instance()) {
      const std::string typed = store->Name();
      const auto name = player_name_rule::Accept(typed);
      // Writes only when the rule changed or refused the name. An accepted, unchanged name is left
      // alone, and a refused one is stored as an empty string.
      if (!name || *name != typed) store->SetName(name.value_or(""));
    }
    FindMatchUi::Instance().Init();
  }
};

}  // namespace

void BuildVersusScene(engine::Scene& /*scene*/) {
  const RunWorld world = PrepareRunStage();
  Create("GameTimeManagerOnlineFake").AddComponent<GameTimeManagerOnlineFake>();
  const RunStage stage = BuildRunStage(world);
  stage.cameraObject.AddComponent<IngameCameraOnlineFake>()._time = kFollowTime;

  auto& match = Create("GameControllerOnlineFake").AddComponent<GameControllerOnlineFake>();
  match.scenery.gameParticles = stage.particles;
  match.scenery.explodeAudio = stage.explodeAudio;
  BuildVersusHud(match);
}

void RegisterVersus() {
  Seam<VersusDoor>::Register(std::make_unique<MatchSearchDoor>());
  // A negative index means the scene is not listed yet, so repeated registration does not add it
  // twice.
  if (engine::SceneManager::BuildIndexOf("OnlineFake") < 0)
    engine::SceneManager::AddToBuildList("OnlineFake", BuildVersusScene);
}
