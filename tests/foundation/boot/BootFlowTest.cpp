/*
 * Plays the start of the game from the boot scene through the launcher to the menu and checks when
 * each scene loads and what survives the change. The fixture steps the engine frame by frame,
 * keeps its own real-time clock and notes every scene load against it. Timing tests compare those
 * notes with the boot timer, the launcher's wait and its loading bar. Two further tests look at
 * the launcher's dots and at the progress component by themselves.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/scenes/BuildList.h"
#include "content/screens/CanvasLauncherView.h"
#include "engine/core/Application.h"
#include "engine/core/Find.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "foundation/catalogue/GameData.h"
#include "foundation/boot/GameLoaderStart.h"
#include "foundation/boot/Launcher.h"
#include "foundation/boot/LoadingProgress.h"
#include "foundation/save/PlayerPersistentData.h"
#include "foundation/widgets/TextLabel.h"
#include "tests/support/game/FoundationTest.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// The game's build list, with every scene load recorded with the real time it happened at.
class BootFlowTest : public FoundationTest {
 protected:
  BootFlowTest() { Watch(); }

  // A relaunch with the game's build list, recording its loads.
  void Restart() {
    // The recorded loads and the clock are not reset here, so a test that restarts has to measure
    // from a start time of its own, as the launcher timing test does.
    Relaunch();
    Watch();
  }
  // Clearing first keeps the scenes from being registered on top of an earlier list, which would
  // disturb loading by index.
  void Watch() {
    engine::SceneManager::ClearBuildList();
    RegisterScenes();
    engine::SceneManager::sceneLoaded().Subscribe([this](engine::Scene& scene) {
      // The clock moves on after a frame has finished, so a load made during a frame is stamped
      // with the time at which that frame began.
      loads_.push_back({scene.name(), clock_});
    });
  }

  // Runs whole frames, so the time covered can pass the requested seconds by up to about one
  // frame. Tolerances in the tests have to allow for that.
  void Run(float seconds, float dt = kFrame) {
    for (float t = 0.0f; t < seconds; t += dt) {
      engine_->Frame(dt);
      clock_ += dt;
    }
  }
  std::string active() const { return engine::SceneManager::GetActiveScene().name(); }
  int LoadsOf(const std::string& name) const {
    int n = 0;
    for (const auto& load : loads_) n += load.scene == name;
    return n;
  }
  // Gives the first load of the scene, or -1 when it was not loaded, a value that fails the
  // comparisons with expected times.
  double TimeOf(const std::string& name) const {
    for (const auto& load : loads_)
      if (load.scene == name) return load.at;
    return -1.0;
  }

  struct Load {
    std::string scene;
    double at;
  };
  std::vector<Load> loads_;
  double clock_ = 0.0;
};

TEST_F(BootFlowTest, BootsThroughTheLauncherIntoTheMenuWithOneSetOfServices) {
  engine::SceneManager::LoadScene(0);
  Run(0.1f);
  ASSERT_EQ(active(), "Boot");
  EXPECT_EQ(engine::Application::targetFrameRate(), 60);
  // Both services are held from the boot scene onwards, so the later comparisons show that the
  // menu uses the very same objects and not equal-looking replacements.
  engine::Ref<PlayerPersistentData> store = PlayerPersistentData::instance();
  engine::Ref<GameData> catalogue = GameData::instance();
  ASSERT_TRUE(store);
  ASSERT_TRUE(catalogue);

  Run(7.0f);
  EXPECT_EQ(active(), "menu");
  EXPECT_NEAR(TimeOf("Launcher"), 4.0, 0.1);
  // Two load frames, the 1 s wait and the 0.5 s bar after the launcher starts.
  EXPECT_NEAR(TimeOf("menu") - TimeOf("Launcher"), 1.55, 0.1);
  EXPECT_FALSE(engine::Log::enabled());  // the launcher switched the debug log off
  EXPECT_EQ(PlayerPersistentData::instance(), store.get());
  EXPECT_EQ(GameData::instance(), catalogue.get());
  EXPECT_EQ(engine::FindObjectsOfType<PlayerPersistentData>().size(), 1u);
  EXPECT_EQ(engine::FindObjectsOfType<GameData>().size(), 1u);
  EXPECT_EQ(engine::FindObjectsOfType<GameLoaderStart>().size(), 1u);
  EXPECT_GE(catalogue->dollPoolPrefab.size(), 24u);
  // The coin pane and the localisation came along, so the store's label and the catalogue's
  // language still work in the menu.
  ASSERT_TRUE(store->coinTxt);
  // Frames have to run between setting the coins and reading the label, to give it time to take
  // the new value.
  store->SetCoin(7);
  Run(0.5f);
  EXPECT_EQ(store->coinTxt->text(), "7");
  EXPECT_EQ(catalogue->Phrase("Claim"), "Claim");
  EXPECT_TRUE(catalogue->_localization);
}

// The second load comes at 2 s, so a timer started afresh would bring the launcher at about 6 s.
// The 10 s that follow are long enough for such a second launcher load to show up in the count.
TEST_F(BootFlowTest, BootSceneLoadedTwiceStartsOneTimer) {
  engine::SceneManager::LoadScene(0);
  Run(2.0f);
  engine::Ref<GameLoaderStart> first = GameLoaderStart::instance();
  ASSERT_TRUE(first);
  engine::SceneManager::LoadScene(0);
  Run(10.0f);
  EXPECT_EQ(LoadsOf("Boot"), 2);
  EXPECT_EQ(LoadsOf("Launcher"), 1);
  EXPECT_NEAR(TimeOf("Launcher"), 4.0, 0.1);  // the first timer's, not a second from 2 s
  EXPECT_EQ(active(), "menu");
  EXPECT_EQ(GameLoaderStart::instance(), first.get());
  EXPECT_EQ(engine::FindObjectsOfType<GameLoaderStart>().size(), 1u);
}

TEST_F(BootFlowTest, LauncherHoldsTheMenuUntilTheWaitAndTheBarAreOver) {
  // The 1 s wait is game time, the 0.5 s bar real time.
  for (const float scale : {1.0f, 0.5f, 2.0f, 4.0f}) {
    Restart();
    engine::SceneManager::LoadScene("Launcher");
    Run(2 * kFrame);  // built, then started
    // The scale changes after the launcher has started, so its first two frames pass at the speed
    // Restart left.
    engine::Time::SetTimeScale(scale);
    const double start = clock_;
    auto* launcher = engine::FindObjectOfType<Launcher>();
    ASSERT_NE(launcher, nullptr);
    engine::Ref<LauncherView> view = launcher->view;
    EXPECT_EQ(view->fill(), 0.1f);
    EXPECT_EQ(view->riderPosition(), glm::vec2(-533.0f, -174.0f));
    // The wait shrinks or stretches with the time scale, the bar does not. At scale 2 this gives
    // 0.03 + 0.5 + 0.5, about 1.03 s; at scale 0.5 it gives 0.03 + 2 + 0.5, about 2.53 s.
    const double hold = 2 * kFrame + 1.0 / scale + 0.5;
    // Stops 0.1 s before the expected end, when the bar is well under way but the menu must not
    // have come yet; the next 0.2 s carry it past the end.
    Run(static_cast<float>(hold) - 0.1f);
    ASSERT_EQ(active(), "Launcher") << scale;
    EXPECT_EQ(view->picture(), "ui/launcher_chair_go");
    EXPECT_GT(view->fill(), 0.5f);
    Run(0.2f);
    EXPECT_EQ(active(), "menu") << scale;
    EXPECT_NEAR(clock_ - start, hold, 0.15) << scale;
  }
}

TEST_F(BootFlowTest, TheFirstScreensAreDrawnOverThePersistentCanvas) {
  engine::SceneManager::LoadScene(0);
  Run(2 * kFrame);
  engine::Ref<engine::GameObject> splash = engine::GameObject::Find("Splash");
  ASSERT_TRUE(splash);
  EXPECT_TRUE(splash->activeInHierarchy());
  // Brings the total to about 4.23 s: past the launcher's load at 4 s, and still inside its 1 s
  // wait, so the opening values can be read.
  Run(4.2f);
  ASSERT_EQ(active(), "Launcher");
  EXPECT_FALSE(splash) << "the splash goes with its scene";

  auto* launcher = engine::FindObjectOfType<Launcher>();
  ASSERT_NE(launcher, nullptr);
  // The launcher knows its view through a general type; the cast reaches the actual images and
  // fails the test if another kind of view was installed.
  auto* view = dynamic_cast<CanvasLauncherView*>(launcher->view.get());
  ASSERT_NE(view, nullptr);
  ASSERT_TRUE(view->loadingImg && view->bicycle && view->WheelChair && view->Text);
  EXPECT_FLOAT_EQ(view->loadingImg->fillAmount(), 0.1f);
  EXPECT_EQ(view->bicycle->anchoredPosition(), glm::vec2(-533.0f, -174.0f));
  EXPECT_EQ(view->Text->text, ".");
  const auto calm = view->WheelChair->sprite;
  ASSERT_NE(calm, nullptr);
  // About 1.43 s after the launcher's load, which falls between the end of the wait and the menu's
  // load at roughly 1.55 s.
  Run(1.2f);  // the wait is over: the bar runs and the picture changes
  ASSERT_EQ(active(), "Launcher");
  EXPECT_NE(view->WheelChair->sprite, calm);
  EXPECT_NE(view->WheelChair->sprite, nullptr);
  EXPECT_GT(view->loadingImg->fillAmount(), 0.1f);
  EXPECT_GT(view->bicycle->anchoredPosition().x, -533.0f);
}

// Samples are taken in the middle of each 0.2 s step, at about 0.1, 0.3, 0.5 and 0.7 s, so small
// timing errors cannot land on a change. The fourth sample shows the wrap back to one dot, and the
// whole run ends before the launcher's wait does.
TEST_F(BootFlowTest, DotsLabelCyclesEveryFifthOfASecond) {
  engine::SceneManager::LoadScene("Launcher");
  Run(2 * kFrame);
  engine::Ref<LauncherView> view = engine::FindObjectOfType<Launcher>()->view;
  std::vector<std::string> seen;
  for (int i = 0; i < 4; ++i) {
    Run(0.1f, 0.01f);
    seen.push_back(view->dots());
    Run(0.1f, 0.01f);
  }
  EXPECT_EQ(seen, (std::vector<std::string>{".", "..", "...", "."}));
}

TEST_F(BootFlowTest, LoadingProgressHasAFloorOfOneHalf) {
  engine::GameObject* object = engine::GameObject::Create("Progress");
  auto& slider = object->AddComponent<ProgressSlider>();
  auto& progress = object->AddComponent<LoadingProgress>();
  progress.slider = &slider;
  // 0.2 is raised to 0.5. The raised value is also what the next call hands on as previousState.
  progress.State(0.2f);
  EXPECT_EQ(progress.state, 0.5f);
  progress.State(0.8f);
  EXPECT_EQ(progress.state, 0.8f);
  EXPECT_EQ(progress.previousState, 0.5f);
  // The number goes to the slider as given and is not limited to 1.
  progress.SetSlider(3);
  EXPECT_EQ(slider.value(), 3.0f);
  engine::Time::SetTimeScale(0.5f);
  // Ten frames of 0.1 s at half speed add up to 0.5 s of game time.
  Frames(10, 0.1f);
  EXPECT_NEAR(progress.tmp, 0.5f, 1e-4f);  // game time
  // Enabling it again starts from nothing.
  object->SetActive(false);
  object->SetActive(true);
  EXPECT_EQ(progress.state, 0.0f);
  EXPECT_EQ(progress.previousState, 0.0f);
  EXPECT_EQ(progress.tmp, 0.0f);
  EXPECT_EQ(slider.value(), 0.0f);
}

}  // namespace
