#include "content/scenes/PersistentServices.h"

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

constexpr int kFaceSize = 256;  // pixels of a default face
constexpr const char* kDefaultFaces[] = {"art/faces/face0.svg", "art/faces/face1.svg"};

void BuildFirstTime() {
  auto& firstTime = engine::GameObject::Create("FirstTime")->AddComponent<FirstTime>();
  for (const char* path : kDefaultFaces)
    firstTime.defaultCustomFaces.push_back(engine::Texture::LoadSvgFile(
        engine::Application::contentPath() + "/" + path, kFaceSize, kFaceSize));
}

}  // namespace

void EnsurePersistentServices() {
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
