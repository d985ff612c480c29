/*
 * Creates the long-lived service objects once, on the first call, and returns at once on later
 * calls. The catalogue is filled from its tables before the run templates are attached to it, and
 * the first-run faces and the remaining services follow.
 */
#include "content/scenes/PersistentServices.h"

#include "content/scenes/DefaultFaces.h"
#include "content/screens/AudioManagerBuilder.h"
#include "content/screens/TravelingCanvasBuilder.h"
#include "content/templates/RunTemplates.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/render/Texture.h"
#include "foundation/boot/DontDestroyOnLoad.h"
#include "foundation/boot/FirstTime.h"
#include "foundation/catalogue/CatalogueTables.h"
#include "foundation/catalogue/GameData.h"
#include "foundation/catalogue/Localization.h"
#include "foundation/save/PlayerPersistentData.h"
#include "services/ServiceObjects.h"
#include "versus/leaderboard/CloudStoreManager.h"

namespace {

// Fills two parallel lists: entry n of the textures and entry n of the PNG paths belong to the
// same face. Both pushes must stay in the one loop.
void BuildFirstTime() {
  auto& firstTime = engine::GameObject::Create("FirstTime")->AddComponent<FirstTime>();
  // Counts along with the art list: the first face takes BakedName(0), the second BakedName(1).
  int slot = 0;
  for (const char* art : default_faces::kArt) {
    firstTime.defaultCustomFaces.push_back(
        engine::Texture::LoadSvgFile(engine::Application::contentPath() + "/" + art,
                                     default_faces::kSize, default_faces::kSize));
    firstTime.defaultCustomFacePngs.push_back(std::string(TUMBRA_BAKED_DIR) + "/" +
                                              default_faces::BakedName(slot++));
  }
}

}  // namespace

void EnsurePersistentServices() {
  // The player data store stands for the whole set, so it marks whether the services were already
  // built.
  if (PlayerPersistentData::instance()) return;
  BuildTravelingCanvas();
  BuildAudioManager();
  engine::GameObject* localization = engine::GameObject::Create("Localization");
  localization->AddComponent<Localization>();
  localization->AddComponent<DontDestroyOnLoad>();
  engine::GameObject::Create("PlayerPersistentData")->AddComponent<PlayerPersistentData>();
  GameData& catalogue = engine::GameObject::Create("GameData")->AddComponent<GameData>();
  CatalogueTables::Fill(catalogue);
  // The level cards draw their pictures from the levels, so the levels stand from the start.
  AttachRunTemplates(catalogue);
  BuildFirstTime();
  EnsureServiceObjects();
  engine::GameObject::Create("CloudStoreManager")->AddComponent<CloudStoreManager>();
}
