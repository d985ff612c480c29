/*
 * Prepares the services the menu needs and offers helpers to drive and inspect it. The constructor
 * registers the scenes, fakes a connection and creates the persistent services; OpenMenu then
 * loads the scene, and the accessors look up the live controller, store and catalogue on each
 * call. The helpers wait by running frames of 0.02 s, not by sleeping. The free functions at the
 * end build a level and take, save and measure screenshots.
 */
#include "tests/support/game/MenuTest.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <set>

#include "content/scenes/BuildList.h"
#include "content/scenes/PersistentServices.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/DesktopAdNetwork.h"
#include "engine/platform/DesktopAnalytics.h"
#include "engine/platform/DesktopConnectivity.h"
#include "engine/platform/Overlay.h"
#include "engine/platform/Platform.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Texture.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextLanguage.h"
#include "foundation/screens/NoticePanel.h"

MenuTest::MenuTest() {
  RegisterScenes();
  SetInternet(true);
  // As the boot scene does: the store and the catalogue stand before the menu loads.
  EnsurePersistentServices();
  Frames(1, 0.02f);
}

MenuTest::~MenuTest() {
  // The language setting is static, so it is cleared for the next test.
  engine::TextLanguage::Clear();
}

void MenuTest::OpenMenu() {
  engine::SceneManager::LoadScene("menu");
  Frames(2, 0.02f);
}

void MenuTest::Run(float seconds) {
  // At 50 frames a second, adding 0.5 rounds to the nearest count: 0.25 s gives 12.5 + 0.5, so 13
  // frames.
  Frames(static_cast<int>(seconds * 50.0f + 0.5f), 0.02f);
}

void MenuTest::SetInternet(bool on) {
  engine::Platform::SetConnectivity(std::make_unique<engine::FixedConnectivity>(
      on ? engine::NetworkReachability::ReachableViaLocalAreaNetwork
         : engine::NetworkReachability::NotReachable));
}

void MenuTest::WaitForRewardedAd() {
  // At most 500 frames, or 10 s of engine time, pass before the assertion below fails the test.
  for (int i = 0; i < 500 && !ads().IsReady(engine::AdFormat::Rewarded); ++i) Frames(1, 0.02f);
  ASSERT_TRUE(ads().IsReady(engine::AdFormat::Rewarded));
}

void MenuTest::CloseAd() {
  // Pressing by index needs the NullOverlayPresenter; with another presenter installed the cast
  // gives null and the helper stops at the assertion.
  auto* overlay = dynamic_cast<engine::NullOverlayPresenter*>(&engine::Platform::overlay());
  ASSERT_NE(overlay, nullptr);
  ASSERT_TRUE(ads().showing().has_value()) << "no ad is shown";
  EXPECT_TRUE(overlay->Press(0));
  Frames(3, 0.02f);
}

Recycled_MenuUIController& MenuTest::hub() const {
  return Recycled_MenuUIController::Instance();
}

PlayerPersistentData& MenuTest::store() const {
  return *PlayerPersistentData::instance();
}

GameData& MenuTest::catalogue() const {
  return *GameData::instance();
}

std::vector<Recycled_LevelItemUI*> MenuTest::Cards() const {
  std::vector<Recycled_LevelItemUI*> cards;
  const engine::Transform& grid = *hub().levelGrid;
  for (int i = 0; i < grid.childCount(); ++i) {
    engine::GameObject& card = grid.GetChild(i)->gameObject();
    // A card already marked for destruction can still sit under the grid, and counting it would
    // mix old cards with new ones.
    if (card.activeSelf() && !card.pendingDestroy())
      cards.push_back(card.GetComponent<Recycled_LevelItemUI>());
  }
  return cards;
}

std::vector<int> MenuTest::CardIds() const {
  std::vector<int> ids;
  for (const Recycled_LevelItemUI* card : Cards()) ids.push_back(card->id);
  return ids;
}

std::string MenuTest::toast() const {
  const NoticePanel* notices = ServiceSlot<NoticePanel>::registered();
  return notices && notices->noticeTxt ? notices->noticeTxt->text : std::string();
}

engine::DesktopAdNetwork& MenuTest::ads() const {
  return dynamic_cast<engine::DesktopAdNetwork&>(engine::Platform::ads());
}

engine::DesktopAnalytics& MenuTest::analytics() const {
  return dynamic_cast<engine::DesktopAnalytics&>(engine::Platform::analytics());
}

LevelTemplate TestLevel(int id, int price, int adsToUnlock) {
  LevelTemplate level;
  level.levelID = id;
  level.price = price;
  level.AdsToUnlock = adsToUnlock;
  level.levelName = "Level " + std::to_string(id);
  return level;
}

std::size_t DistinctColours(const engine::Texture& picture) {
  std::set<std::uint32_t> colours;
  // Samples every eighth pixel each way, so a 540 x 960 picture gives 68 x 120 points.
  for (int y = 0; y < picture.height(); y += 8)
    for (int x = 0; x < picture.width(); x += 8) {
      const engine::Color32 c = picture.GetPixel32(x, y);
      // Packs red, green and blue into one number and leaves alpha out: 255, 128, 0 becomes
      // 0xFF8000.
      colours.insert((std::uint32_t{c.r} << 16) | (std::uint32_t{c.g} << 8) | c.b);
    }
  return colours.size();
}

bool DrawOnSoftwareScreen() {
  engine::RenderSystem::Ensure().SetScreenSize({540, 960});
  return engine::RenderSystem::Ensure().UseSoftwareScreen();
}

std::shared_ptr<engine::Texture> Shot(const std::string& name) {
  std::shared_ptr<engine::Texture> shot = engine::RenderSystem::Ensure().CaptureScreen();
  if (const char* dir = std::getenv("TUMBRA_SHOTS_DIR"); dir && shot)
    shot->SavePNG((std::filesystem::path(dir) / (name + ".png")).string());
  return shot;
}
