#include "content/scenes/TitleShowcase.h"

#include <glm/glm.hpp>
#include <string>

#include "content/levels/LevelBuilder.h"
#include "content/scenes/GameLayers.h"
#include "content/templates/ArtLibrary.h"
#include "content/templates/KitTemplates.h"
#include "content/templates/RunTemplates.h"
#include "engine/core/GameObject.h"
#include "engine/core/JsonNumber.h"
#include "engine/core/Resources.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/catalogue/GameData.h"
#include "gameplay/showcase/SlowTimeOnHit.h"
#include "gameplay/showcase/TumbraVisualMenu.h"

namespace {

// The showcase's own units are twice the world's: its root is at half scale, so the doll
// and the vehicle (built at twice its scale) stand at the run's size. The view leaves the
// top to the logo and the bottom to the play button: the ground's top (y 0) lies a third
// of the way up the screen.
constexpr float kShowcaseScale = 0.5f;
constexpr glm::vec3 kShowcaseAt{34.0f, 22.0f, 0.0f};  // the doll's spawn lands at (-6, 2.5)
constexpr glm::vec3 kCameraAt{0.0f, 7.3f, -10.0f};
constexpr float kCameraSize = 22.0f;  // half height
constexpr float kFloorTop = 0.0f;
constexpr glm::vec2 kLogoAt{0.0f, -3.8f};    // rises by 22.6 out of the ground as it shows
constexpr glm::vec2 kLogoSize{2.1f, 0.96f};  // grows 7.2 times
// A wall at the right of the view that stops the launched doll.
constexpr glm::vec2 kWallAt{8.0f, 4.0f};
constexpr glm::vec2 kWallSize{2.0f, 8.0f};
// Bomb markers in the showcase's units: on the ground, just ahead of the doll.
constexpr glm::vec2 kBombMarkers[] = {{-68.0f, -43.0f}, {-62.0f, -43.0f}, {-56.0f, -43.0f}};
constexpr int kSkyOrder = -120;
constexpr int kLogoOrder = 40;
constexpr int kSnowOrder = 30;

float RunGravity() {
  float gravity = -40.0f;
  if (const auto json = engine::Resources::LoadJson("run/world"); json && json->is_object())
    gravity = engine::JsonFloat(json->value("gravity", nlohmann::json()), gravity);
  return gravity;
}

engine::SpriteRenderer& Sprite(const char* name, engine::Transform* parent,
                               std::shared_ptr<engine::Sprite> sprite, glm::vec2 at, int order) {
  engine::GameObject& object = *engine::GameObject::Create(name, parent);
  object.transform().SetPosition({at.x, at.y, 0.0f});
  auto& renderer = object.AddComponent<engine::SpriteRenderer>();
  renderer.sprite = std::move(sprite);
  renderer.sortingOrder = order;
  return renderer;
}

// One look: the sky, the backdrop and the ground it stands on.
engine::GameObject& Look(const char* name, const SceneryTheme& theme, engine::Color sky) {
  engine::GameObject& root = *engine::GameObject::Create(name);
  engine::SpriteRenderer& fill = Sprite("Sky", &root.transform(), ArtLibrary::WhiteSquare(),
                                        {kCameraAt.x, kCameraAt.y}, kSkyOrder);
  fill.color = sky;
  fill.transform().SetLocalScale({kCameraSize * 4.0f, kCameraSize * 2.4f, 1.0f});
  LevelBuilder(root)
      .Theme(theme)
      .Box({kCameraAt.x, kFloorTop - 15.0f}, {kCameraSize * 6.0f, 30.0f})
      .Box(kWallAt, kWallSize)
      .Spawns({kCameraAt.x, kFloorTop}, {kCameraAt.x, kFloorTop})
      .Finish();
  return root;
}

engine::GameObject& Logo(const char* name, const char* art) {
  engine::SpriteRenderer& logo =
      Sprite(name, nullptr, ArtLibrary::Sprite(art, kLogoSize), kLogoAt, kLogoOrder);
  logo.color.a = 0.0f;
  logo.gameObject().SetActive(false);
  return logo.gameObject();
}

SceneryTheme Snow() {
  SceneryTheme t;
  t.farTint = {0.85f, 0.90f, 1.0f, 0.45f};
  t.mid = "backdrop/forest";
  t.midTint = {0.10f, 0.25f, 0.25f, 0.35f};
  t.surface = {0.96f, 0.98f, 1.0f, 1.0f};
  t.sun = false;
  return t;
}

SceneryTheme Moon() {
  SceneryTheme t;
  t.far = "backdrop/mountains";
  t.mid = "backdrop/hills";
  t.farTint = {0.45f, 0.35f, 0.80f, 0.30f};
  t.midTint = {0.20f, 0.16f, 0.40f, 0.45f};
  t.surface = {0.70f, 0.70f, 0.78f, 1.0f};
  t.sun = false;
  t.clouds = false;
  return t;
}

// The templates of the showcase: the shown dolls, the first vehicle and the bomb.
void FillTemplates(TumbraVisualMenu& showcase) {
  GameData* data = GameData::instance();
  if (!data) return;
  AttachRunTemplates(*data);
  for (const ItemTemplate& doll : data->dollPoolPrefab)
    if (doll.prefab && !doll.isHide) showcase.Dolls.push_back(doll.prefab);
  for (const ItemTemplate& vehicle : data->vehiclePoolPrefab)
    if (vehicle.prefab) {
      showcase.Vehicles.push_back(vehicle.prefab);
      break;
    }
  showcase.kit = KitTemplate(3);
}

}  // namespace

TitleShowcase BuildTitleShowcase() {
  RegisterGameLayers();
  engine::Physics::SetGravity({0.0f, RunGravity(), 0.0f});

  engine::GameObject& cameraObject = *engine::GameObject::Create("Main Camera");
  cameraObject.SetTag("MainCamera");
  cameraObject.transform().SetPosition(kCameraAt);
  auto& camera = cameraObject.AddComponent<engine::Camera>();
  camera.orthographicSize = kCameraSize;

  TitleShowcase parts;
  parts.normal = &Look("NormalLook", {}, camera.backgroundColor);
  parts.christmas = &Look("ChristmasLook", Snow(), {0.36f, 0.46f, 0.66f, 1.0f});
  parts.space = &Look("SpaceLook", Moon(), {0.05f, 0.04f, 0.14f, 1.0f});
  Sprite("Stars", &parts.space->transform(), ArtLibrary::Sprite("showcase/stars", {50.0f, 50.0f}),
         {kCameraAt.x, kCameraAt.y + 10.0f}, kSkyOrder + 1);
  parts.snow = &Sprite("Snow", nullptr, ArtLibrary::Sprite("showcase/snow", {50.0f, 50.0f}),
                       {kCameraAt.x, kCameraAt.y}, kSnowOrder)
                    .gameObject();
  parts.christmas->SetActive(false);
  parts.space->SetActive(false);
  parts.snow->SetActive(false);
  parts.normalLogo = &Logo("Logo", "showcase/logo");
  parts.christmasLogo = &Logo("ChristmasLogo", "showcase/logo_christmas");
  parts.spaceLogo = &Logo("SpaceLogo", "showcase/logo_space");

  engine::GameObject& root = *engine::GameObject::Create("TumbraVisualMenu");
  root.transform().SetPosition(kShowcaseAt);
  root.transform().SetLocalScale(glm::vec3(kShowcaseScale));
  auto& showcase = root.AddComponent<TumbraVisualMenu>();
  FillTemplates(showcase);
  for (const glm::vec2 at : kBombMarkers) {
    engine::GameObject& marker = *engine::GameObject::Create("BombPos", &root.transform());
    marker.transform().SetLocalPosition({at.x, at.y, 0.0f});
    showcase.bombPos.emplace_back(marker.transform());
  }
  auto& director = engine::GameObject::Create("SlowTimeOnHit")->AddComponent<SlowTimeOnHit>();
  director.TumbraMenu = showcase;
  director.GameName = parts.normalLogo->transform();
  parts.director = &director;
  return parts;
}
