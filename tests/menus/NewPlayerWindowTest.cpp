#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include "content/scenes/BuildList.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/DesktopAdNetwork.h"
#include "engine/platform/Platform.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Texture.h"
#include "engine/render/Window.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "foundation/catalogue/GameData.h"
#include "foundation/save/PlayerPersistentData.h"
#include "foundation/scenes/LoadUIAsync.h"
#include "foundation/screens/ClaimPopUp_DataLoad.h"
#include "foundation/widgets/AnimatedButton.h"
#include "gameplay/props/Level.h"
#include "gameplay/run/GameController.h"
#include "menus/Recycled_LevelItemUI.h"
#include "menus/Recycled_MenuUIController.h"
#include "services/CanvasOverlay.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/EngineTest.h"
#include "tests/support/game/TutorialDone.h"

namespace {

constexpr const char* kDirVariable = "TUMBRA_NEW_PLAYER_DIR";

using testing_support::ReadText;
using testing_support::Shell;

bool Shown(const char* name) {
  const engine::GameObject* object = engine::GameObject::Find(name);
  return object && object->activeInHierarchy();
}

// The free-trial offer's "no" button has popped in to its full size.
bool NoTrialButtonIn() {
  const engine::GameObject* button = engine::GameObject::Find("NoTrial");
  return button && button->transform().localScale().x > 0.99f;
}

// What a new player does in a real window, with real pointer events sent from outside the
// process through the X server (xdotool): the free coins claimed, the level list scrolled
// with the wheel to its last level, that level played to its end and both end-screen
// buttons pressed with the banner and the audio ad's icon on screen. Run by the test below
// in a child process under Xvfb.
class NewPlayerWindow : public testing_support::EngineTest {
 protected:
  static constexpr int kChunk = 10;

  bool RunUntil(const std::function<bool()>& done, float seconds) {
    for (int frame = 0; frame < static_cast<int>(seconds * 60.0f); frame += kChunk) {
      Watch();
      if (done()) return true;
      window_->Run(kChunk);
    }
    return done();
  }

  // Notes the ads the player did not ask for, whenever the test looks.
  void Watch() {
    sawInterstitial_ = sawInterstitial_ || Shown("Modal: Interstitial ad");
    const auto* overlay = dynamic_cast<const CanvasOverlay*>(&engine::Platform::overlay());
    sawBanner_ = sawBanner_ || (overlay && overlay->banner() && overlay->banner()->activeSelf());
  }

  static bool InMenu() {
    const LoadUIAsync* loader = LoadUIAsync::instance();
    return engine::SceneManager::GetActiveScene().name() == "menu" && loader &&
           !loader->loading() && Recycled_MenuUIController::Instance().menuUI;
  }

  static GAMESTATE RunState() {
    const GameController* run = GameController::instance();
    return run ? run->State() : GAMESTATE::JUST_LOADED;
  }

  void X(const std::string& args) {
    ASSERT_EQ(Shell("xdotool " + args + " >/dev/null 2>&1"), 0) << "xdotool " << args;
  }

  void FindWindow() {
    const std::string out = dir_ + "/window_id";
    ASSERT_EQ(Shell("xdotool search --sync --name '^Tumbra$' >" + out), 0);
    windowId_ = std::stoul(ReadText(out));
  }

  // The middle of a canvas object, in screen pixels from the lower left.
  static glm::vec2 Middle(const engine::Transform& object) {
    const engine::Rect r = object.gameObject().GetComponent<engine::RectTransform>()->worldRect();
    return {r.x + r.width * 0.5f, r.y + r.height * 0.5f};
  }

  void PointAt(glm::vec2 screen) {
    const int height = engine::RenderSystem::Ensure().screenSize().y;
    X(fmt::format("mousemove --window {} {} {}", windowId_, static_cast<int>(screen.x),
                  height - static_cast<int>(screen.y)));
    window_->Run(3);
  }

  void Click(const engine::Transform* object) {
    ASSERT_NE(object, nullptr);
    PointAt(Middle(*object));
    X("mousedown 1");
    window_->Run(3);
    X("mouseup 1");
    window_->Run(3);
  }

  void Shot(const char* name) {
    const auto shot = engine::RenderSystem::Ensure().CaptureScreen();
    ASSERT_TRUE(shot);
    ASSERT_TRUE(shot->SavePNG((std::filesystem::path(dir_) / name).string()));
  }

  // Launches the ready run with the power bar's button and brings it to its end screen.
  void PlayToTheEndScreen() {
    ASSERT_TRUE(RunUntil([] { return RunState() == GAMESTATE::PREGAME_READY; }, 20.0f));
    ASSERT_TRUE(RunUntil([] { return Shown("Dismount"); }, 5.0f)) << "the launch button shows";
    window_->Run(30);
    // A free-trial offer may greet the run: the player turns it down.
    if (Shown("NoTrial")) {
      ASSERT_TRUE(RunUntil([] { return NoTrialButtonIn(); }, 3.0f))
          << "the offer's buttons come in";
      Click(&engine::GameObject::Find("NoTrial")->transform());
      ASSERT_TRUE(RunUntil([] { return !Shown("FreeTrialPopup"); }, 3.0f)) << "the offer closes";
    }
    Shot("launch.png");
    Click(&engine::GameObject::Find("Dismount")->transform());
    ASSERT_TRUE(RunUntil([] { return RunState() == GAMESTATE::SIMULATING; }, 5.0f))
        << "the click launches the run";
    // A long flight is cut short to keep this quick.
    if (!RunUntil([] { return RunState() == GAMESTATE::POSTGAME; }, 12.0f))
      GameController::instance()->endGame(RunEnd::Rest);
    ASSERT_TRUE(RunUntil([] { return Shown("ToMenu") && Shown("Replay"); }, 15.0f))
        << "the end screen offers its buttons";
    window_->Run(30);
  }

  std::unique_ptr<engine::Window> window_;
  std::string dir_;
  unsigned long windowId_ = 0;
  bool sawInterstitial_ = false;
  bool sawBanner_ = false;
};

TEST_F(NewPlayerWindow, DISABLED_InWindow) {
  const char* dir = std::getenv(kDirVariable);
  ASSERT_NE(dir, nullptr);
  dir_ = dir;
  RegisterScenes();
  engine::SceneManager::LoadScene(0);
  std::string error;
  window_ = engine::Window::Open(engine::WindowSettings{}, error);
  ASSERT_TRUE(window_) << error;
  engine::Platform::SetOverlay(std::make_unique<CanvasOverlay>());  // as the game's window
  ASSERT_TRUE(RunUntil(InMenu, 20.0f)) << "boot and launcher reach the menu";
  FindWindow();
  PlayerPersistentData& store = *PlayerPersistentData::instance();
  Recycled_MenuUIController& hub = Recycled_MenuUIController::Instance();

  // The free coins: the rewarded ad, its close button, then the reward popup's claim.
  auto& ads = dynamic_cast<engine::DesktopAdNetwork&>(engine::Platform::ads());
  ASSERT_TRUE(RunUntil([&] { return ads.IsReady(engine::AdFormat::Rewarded); }, 10.0f));
  window_->Run(60);  // the menu's buttons have come in
  Shot("menu.png");
  Click(hub.menuUI->parent()->FindDeep("FreeCoins"));
  ASSERT_TRUE(RunUntil([] { return Shown("Modal: Rewarded ad"); }, 3.0f)) << "the ad shows";
  Click(engine::GameObject::Find("Modal: Rewarded ad")->transform().FindDeep("Button"));
  ClaimPopUp_DataLoad& popup = *hub.claimPopUpLoad;
  ASSERT_TRUE(RunUntil([&] { return popup.gameObject().activeInHierarchy(); }, 3.0f))
      << "the reward popup opens once the ad closes";
  EXPECT_EQ(store.Coin(), Recycled_MenuUIController::kFreeCoins);
  window_->Run(60);
  Shot("claim.png");
  Click(&popup.claimedButton->transform());
  EXPECT_TRUE(RunUntil([&] { return !popup.gameObject().activeInHierarchy(); }, 3.0f))
      << "the claim closes the popup";
  EXPECT_EQ(store.Coin(), Recycled_MenuUIController::kFreeCoins) << "paid once";

  // Every level owned and the tutorial behind (the menu's loop plays its first run), the list
  // opened and wheeled down to its last card.
  for (const LevelTemplate& level : GameData::instance()->levelList) store.unlockItem(level.key());
  StoreTutorialDone(store);
  Click(hub.menuUI->FindDeep("Play"));
  window_->Run(60);
  engine::ScrollRect* list =
      hub.levelGrid->parent()->gameObject().GetComponent<engine::ScrollRect>();
  ASSERT_NE(list, nullptr);
  PointAt(Middle(*hub.levelGrid->parent()));
  for (int notch = 0; notch < 80 && list->verticalNormalizedPosition() > 0.001f; ++notch) {
    X("click 5");
    window_->Run(2);
  }
  EXPECT_LE(list->verticalNormalizedPosition(), 0.001f) << "the wheel reaches the list's end";
  window_->Run(20);
  Shot("list_end.png");
  const engine::Transform* last = hub.levelGrid->GetChild(hub.levelGrid->childCount() - 1);
  const int lastId = last->gameObject().GetComponent<Recycled_LevelItemUI>()->id;
  Click(last->FindDeep("Body"));

  // The run, with the banner and the audio ad's icon on screen over its end.
  PlayToTheEndScreen();
  ASSERT_TRUE(GameController::instance()->currentLevel());
  EXPECT_EQ(GameController::instance()->currentLevel()->levelID, lastId) << "the last level plays";
  // The desktop's default ads: from the boot to the end screen, no interstitial and no banner.
  EXPECT_FALSE(sawInterstitial_);
  EXPECT_FALSE(sawBanner_);
  // The banner and the icon as the ads demonstration shows them: they cover no button.
  engine::Platform::overlay().SetBannerVisible(true);
  engine::Platform::overlay().SetAudioIcon(true, [] {});
  window_->Run(10);
  Shot("run_end.png");
  Click(&engine::GameObject::Find("Replay")->transform());
  EXPECT_TRUE(RunUntil([] { return RunState() != GAMESTATE::POSTGAME; }, 3.0f))
      << "Replay starts the level again";
  PlayToTheEndScreen();
  engine::Platform::overlay().SetBannerVisible(true);
  window_->Run(10);
  Click(&engine::GameObject::Find("ToMenu")->transform());
  EXPECT_TRUE(RunUntil(InMenu, 20.0f)) << "Menu leads back to the menu";
}

TEST(NewPlayerWindowTest, ClaimScrollPlayReplayAndMenuWithRealPointerEvents) {
  if (Shell("command -v xvfb-run >/dev/null 2>&1") != 0) GTEST_SKIP() << "xvfb-run is missing";
  if (Shell("command -v xdotool >/dev/null 2>&1") != 0)
    GTEST_SKIP() << "xdotool is missing (scripts/install-deps installs it)";
  testing_support::TempDir dir;
  const std::string log = dir.path() + "/child.log";
  const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
  // Leak checks are off for the child only: the window's GL stack keeps allocations to the end.
  const int code =
      Shell(std::string("ASAN_OPTIONS=detect_leaks=0 ") + kDirVariable + "=" + dir.path() +
            " xvfb-run -a -s '-screen 0 1280x1024x24' " + self +
            " --gtest_also_run_disabled_tests --gtest_filter=NewPlayerWindow.DISABLED_InWindow >" +
            log + " 2>&1");
  EXPECT_EQ(code, 0) << ReadText(log);
  if (const char* keep = std::getenv("TUMBRA_SHOTS_DIR"))
    for (const char* name : {"menu.png", "claim.png", "list_end.png", "launch.png", "run_end.png"})
      if (std::filesystem::exists(dir.path() + "/" + name))
        std::filesystem::copy_file(dir.path() + "/" + name,
                                   std::filesystem::path(keep) / (std::string("player_") + name),
                                   std::filesystem::copy_options::overwrite_existing);
}

}  // namespace
