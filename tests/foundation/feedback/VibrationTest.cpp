/*
 * Checks which vibration requests reach the device. A DesktopVibrator records each call, and a
 * LoadUIAsync supplies the current scene, since requests count only outside the menu. Requests
 * close together in game time are merged: a stronger one cancels and replaces the running one, an
 * equal or weaker one is dropped.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/platform/Vibration.h"
#include "engine/prefs/PlayerPrefs.h"
#include "foundation/scenes/LoadUIAsync.h"
#include "foundation/feedback/Vibration.h"
#include "tests/support/EngineTest.h"

namespace {

using Request = engine::DesktopVibrator::Request;
using Kind = Request::Kind;

class VibrationTest : public testing_support::EngineTest {
 protected:
  VibrationTest() {
    // The service takes ownership of the device, so the plain pointer is kept before the move and
    // is good only until another service is set.
    auto device = std::make_unique<engine::DesktopVibrator>();
    device_ = device.get();
    engine::Vibrator::SetService(std::move(device));
    loader_ = &engine::GameObject::Create("Loader")->AddComponent<LoadUIAsync>();
    loader_->currentScene = eTypeScene::Offline;
  }

  engine::DesktopVibrator* device_ = nullptr;
  LoadUIAsync* loader_ = nullptr;
};

struct Step {
  float gapSeconds;  // game time since the previous request
  int milliseconds;
};

struct MergeCase {
  const char* name;
  std::vector<Step> steps;
  std::vector<Request> expected;
};

TEST_F(VibrationTest, RequestsWithinTheWindowMerge) {
  const Request v80{Kind::Vibrate, 80}, v40{Kind::Vibrate, 40}, cancel{Kind::Cancel, 0};
  const MergeCase cases[] = {
      {"80 then 80: one call", {{0, 80}, {0.05f, 80}}, {v80}},
      {"40 then 80: cancel and 80", {{0, 40}, {0.05f, 80}}, {v40, cancel, v80}},
      {"80 then 40: dropped", {{0, 80}, {0.05f, 40}}, {v80}},
      {"after the window: a new one", {{0, 80}, {0.2f, 40}}, {v80, v40}},
      // The stronger request keeps the window's end: 0.12 s after the first it is over.
      {"window keeps its end", {{0, 40}, {0.06f, 80}, {0.06f, 40}}, {v40, cancel, v80, v40}},
  };
  for (const MergeCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Every case starts with a fresh launch, device and loader, so no window is left over from the
    // case before. The fixture's device_ and loader_ are not used after this.
    Relaunch();
    auto device = std::make_unique<engine::DesktopVibrator>();
    engine::DesktopVibrator& recorded = *device;
    engine::Vibrator::SetService(std::move(device));
    engine::GameObject::Create("Loader")->AddComponent<LoadUIAsync>().currentScene =
        eTypeScene::Offline;
    Frames(1);
    for (const Step& step : c.steps) {
      // A gap of 0 runs no frame, so the request comes at the present game time.
      if (step.gapSeconds > 0) Frames(1, step.gapSeconds);
      Vibration::Vibrate(step.milliseconds);
    }
    EXPECT_EQ(recorded.requests(), c.expected);
  }
}

TEST_F(VibrationTest, SwitchedOffOrInTheMenuNothingReachesTheDevice) {
  engine::PlayerPrefs::SetInt("Vibration", 0);
  Vibration::Vibrate(80);
  engine::PlayerPrefs::SetInt("Vibration", 1);
  loader_->currentScene = eTypeScene::Home;
  Vibration::Vibrate(80);
  EXPECT_TRUE(device_->requests().empty());
  // A refused request must not open a window or leave a strength behind, or the 40 sent below
  // would be dropped as weaker than 80.
  EXPECT_EQ(Vibration::timeVibrate(), 0.0f);
  EXPECT_EQ(Vibration::currentStrengthVibrate(), 0);

  loader_->currentScene = eTypeScene::Editor;
  Vibration::Vibrate(40);
  EXPECT_EQ(device_->requests(), (std::vector<Request>{{Kind::Vibrate, 40}}));
  EXPECT_TRUE(log_.Contains("earth"));
}

TEST_F(VibrationTest, WithoutALoaderItCountsAsTheMenu) {
  engine::Object::Destroy(&loader_->gameObject());
  // The frame lets the destruction take effect before the request is made.
  Frames(1);
  Vibration::Vibrate(80);
  EXPECT_TRUE(device_->requests().empty());
}

TEST_F(VibrationTest, APauseKeepsTheWindowOpen) {
  Frames(1);
  Vibration::Vibrate(80);
  engine::Time::SetTimeScale(0.0f);
  // At time scale 0 these 30 frames add no game time, so the window is still open and the second
  // 80 merges. The 0.2 s after the pause then close it.
  Frames(30);
  Vibration::Vibrate(80);
  EXPECT_EQ(device_->requests().size(), 1u);
  engine::Time::SetTimeScale(1.0f);
  Frames(1, 0.2f);
  Vibration::Vibrate(80);
  EXPECT_EQ(device_->requests().size(), 2u);
}

}  // namespace
