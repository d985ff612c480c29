#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include "content/scenes/BuildList.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Platform.h"
#include "engine/render/Input.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Texture.h"
#include "engine/render/Window.h"
#include "engine/ui/RectTransform.h"
#include "foundation/save/PlayerPersistentData.h"
#include "foundation/scenes/LoadUIAsync.h"
#include "gameplay/run/GameController.h"
#include "menus/Recycled_MenuUIController.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/EngineTest.h"
#include "tests/support/game/MenuTest.h"

namespace {

constexpr const char* kShotsVariable = "TUMBRA_MENU_LOOP_SHOTS";

using testing_support::ReadText;
using testing_support::Shell;

// The game's whole loop in a real window, run by the test below in a child process under
// Xvfb: boot, launcher, menu, level list, a level, its run to the end, and back to the menu.
// A new player's first run is the tutorial's: its play card, the lifted launch button, the
// kit prize, then the lifted menu button.
class MenuWindowLoop : public testing_support::EngineTest {
 protected:
  // Runs window frames until `done` holds; false after `seconds` of frames without it. The
  // frames go in runs of ten: a run's first frame measures no time.
  bool RunUntil(const std::function<bool()>& done, float seconds) {
    for (int frame = 0; frame < static_cast<int>(seconds * 60.0f); frame += kChunk) {
      if (done()) return true;
      window_->Run(kChunk);
    }
    return done();
  }

  static constexpr int kChunk = 10;

  bool InMenu() {
    const LoadUIAsync* loader = LoadUIAsync::instance();
    return engine::SceneManager::GetActiveScene().name() == "menu" && loader &&
           !loader->loading() && Recycled_MenuUIController::Instance().menuUI;
  }

  // Whether an object of that name is shown.
  static bool Shown(const char* name) {
    const engine::GameObject* object = engine::GameObject::Find(name);
    return object && object->activeInHierarchy();
  }
  // The free-trial offer's "no" button has popped in to its full size.
  static bool NoTrialButtonIn() {
    const engine::GameObject* button = engine::GameObject::Find("NoTrial");
    return button && button->transform().localScale().x > 0.99f;
  }

  // A tap with the mouse in the middle of a canvas object.
  void Tap(const engine::Transform* object) {
    ASSERT_NE(object, nullptr);
    const engine::Rect r = object->gameObject().GetComponent<engine::RectTransform>()->worldRect();
    const glm::vec2 middle{r.x + r.width * 0.5f, r.y + r.height * 0.5f};
    engine::Input::MouseMove(middle);
    engine::Input::MouseButtonDown(0, middle);
    window_->Run(3);
    engine::Input::MouseButtonUp(0, middle);
    window_->Run(3);
  }

  void Shot(const std::string& dir, const char* name) {
    const auto shot = engine::RenderSystem::Ensure().CaptureScreen();
    ASSERT_TRUE(shot);
    ASSERT_TRUE(shot->SavePNG((std::filesystem::path(dir) / name).string()));
  }

  std::unique_ptr<engine::Window> window_;
};

// The child's part (named DISABLED_ so that only the parent runs it).
TEST_F(MenuWindowLoop, DISABLED_InWindow) {
  const char* dir = std::getenv(kShotsVariable);
  ASSERT_NE(dir, nullptr);
  engine::Platform::settings().autoAnswerSeconds = 0.5f;  // shown ads close themselves
  RegisterScenes();
  engine::SceneManager::LoadScene(0);
  std::string error;
  window_ = engine::Window::Open(engine::WindowSettings{}, error);
  ASSERT_TRUE(window_) << error;

  ASSERT_TRUE(RunUntil([&] { return InMenu(); }, 20.0f))
      << "boot and launcher reach the menu, in " << engine::SceneManager::GetActiveScene().name();
  window_->Run(60);
  Shot(dir, "menu.png");
  Recycled_MenuUIController& hub = Recycled_MenuUIController::Instance();
  Tap(hub.menuUI->FindDeep("Play"));
  window_->Run(60);
  Shot(dir, "level_list.png");

  ASSERT_GT(hub.levelGrid->childCount(), 0);
  Tap(hub.levelGrid->GetChild(0)->FindDeep("Body"));  // the free level, owned
  ASSERT_TRUE(RunUntil(
      [] {
        const GameController* run = GameController::instance();
        return run && run->State() == GAMESTATE::PREGAME_READY;
      },
      20.0f))
      << "the level loads and its run gets ready";
  // Launch with the power bar's button, as the player does, once the tutorial's play card is
  // tapped; no free-trial offer interrupts the tutorial.
  ASSERT_TRUE(RunUntil([] { return Shown("Dismount"); }, 5.0f)) << "the launch button shows";
  ASSERT_TRUE(RunUntil([] { return Shown("TutorialPlay"); }, 5.0f)) << "the tutorial starts";
  window_->Run(30);
  EXPECT_FALSE(Shown("FreeTrialPopup"));
  Shot(dir, "tutorial_play.png");
  Tap(&engine::GameObject::Find("TutorialPlay")->transform());
  ASSERT_FALSE(Shown("TutorialPlay")) << "the card goes with its tap";
  window_->Run(10);
  Tap(&engine::GameObject::Find("Dismount")->transform());
  ASSERT_TRUE(
      RunUntil([] { return GameController::instance()->State() == GAMESTATE::SIMULATING; }, 5.0f))
      << "the tap launches the run";
  // The run ends by itself when the doll rests; a long flight is cut short to keep this quick.
  if (!RunUntil([] { return GameController::instance()->State() == GAMESTATE::POSTGAME; }, 15.0f))
    GameController::instance()->endGame(RunEnd::Rest);
  ASSERT_EQ(GameController::instance()->State(), GAMESTATE::POSTGAME);
  ASSERT_TRUE(RunUntil([] { return Shown("Claim"); }, 5.0f)) << "the kit prize comes first";
  window_->Run(60);
  Shot(dir, "tutorial_prize.png");
  Tap(&engine::GameObject::Find("Claim")->transform());
  ASSERT_TRUE(RunUntil([] { return Shown("ToMenu"); }, 15.0f))
      << "the end-of-run screen counts up and offers its buttons";
  window_->Run(30);
  Shot(dir, "run_end.png");

  Tap(&engine::GameObject::Find("ToMenu")->transform());
  ASSERT_TRUE(RunUntil([&] { return InMenu(); }, 20.0f)) << "back in the menu";
  EXPECT_GT(PlayerPersistentData::instance()->Coin(), 0) << "the run paid its coins";
  window_->Run(30);
  Shot(dir, "menu_again.png");
}

TEST(MenuWindowLoopTest, BootMenuLevelRunAndBackInAWindow) {
  if (Shell("command -v xvfb-run >/dev/null 2>&1") != 0) GTEST_SKIP() << "xvfb-run is missing";
  testing_support::TempDir dir;
  const std::string log = dir.path() + "/child.log";
  const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
  // Leak checks are off for the child only: the window's GL stack keeps allocations to the end.
  const int code =
      Shell(std::string("ASAN_OPTIONS=detect_leaks=0 ") + kShotsVariable + "=" + dir.path() +
            " xvfb-run -a -s '-screen 0 1280x1024x24' " + self +
            " --gtest_also_run_disabled_tests --gtest_filter=MenuWindowLoop.DISABLED_InWindow >" +
            log + " 2>&1");
  ASSERT_EQ(code, 0) << ReadText(log);
  for (const char* name : {"menu.png", "level_list.png", "tutorial_play.png", "tutorial_prize.png",
                           "run_end.png", "menu_again.png"}) {
    const auto shot = engine::Texture::LoadImageFile(dir.path() + "/" + name);
    ASSERT_TRUE(shot) << name;
    EXPECT_EQ(shot->width(), 540) << name;
    EXPECT_EQ(shot->height(), 960) << name;
    if (std::string(name) != "run_end.png") {
      EXPECT_GT(DistinctColours(*shot), 60u) << name;
    }
  }
  if (const char* keep = std::getenv("TUMBRA_SHOTS_DIR"))
    for (const char* name : {"menu.png", "level_list.png", "tutorial_play.png",
                             "tutorial_prize.png", "run_end.png", "menu_again.png"})
      std::filesystem::copy_file(dir.path() + "/" + name,
                                 std::filesystem::path(keep) / (std::string("window_") + name),
                                 std::filesystem::copy_options::overwrite_existing);
}

}  // namespace
