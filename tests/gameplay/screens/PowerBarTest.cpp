#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/PointerSource.h"
#include "engine/ui/RectTransform.h"
#include "foundation/save/PlayerPersistentData.h"
#include "gameplay/kits/Kit.h"
#include "gameplay/run/GameController.h"
#include "gameplay/screens/IngameUIController.h"
#include "gameplay/screens/PowerBarEvent.h"
#include "gameplay/screens/Recycled_PowerBar.h"
#include "tests/support/game/RunScreenTest.h"
#include "tests/support/game/TutorialDone.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// The fill after holding a fresh bar for `frames` frames of `dt`: the first frame only sets
// the direction, then 1.8 per second, turning at 1 and at 0.
float SweptFill(int frames, float dt) {
  float fill = 0.0f;
  int side = 0;
  for (int i = 0; i < frames; ++i) {
    fill = std::clamp(fill + dt * static_cast<float>(side) * 1.8f, 0.0f, 1.0f);
    side = fill >= 1.0f ? -1 : fill <= 0.0f ? 1 : side;
  }
  return fill;
}

class PowerBarTest : public RunScreenTest {
 protected:
  PowerBarTest() { StoreTutorialDone(player()); }
  // Takes over the pointer: presses and releases go through the canvas's event system.
  engine::ManualPointerSource& Pointer() {
    auto source = std::make_unique<engine::ManualPointerSource>();
    engine::ManualPointerSource& pointer = *source;
    engine::EventSystem::current().SetPointerSource(std::move(source));
    return pointer;
  }
  glm::vec2 LaunchButton() const {
    return bar().dismount->GetComponent<engine::RectTransform>()->worldRect().center();
  }
};

TEST_F(PowerBarTest, TheFillSwingsAt1Point8PerSecondAndTurnsAtTheEnds) {
  StartRun();
  bar().dismountDown();
  struct Case {
    int frames;  // held so far
    float fill;
  };
  // 1.8 × 1/60 = 0.03 per frame after the first: up to 1 at frame 35, down to 0 by 69.
  int held = 0;
  for (const Case& c :
       {Case{1, 0.0f}, Case{2, 0.03f}, Case{11, 0.3f}, Case{34, 0.99f}, Case{35, 1.0f},
        Case{36, 0.97f}, Case{68, 0.01f}, Case{69, 0.0f}, Case{70, 0.03f}}) {
    Frames(c.frames - held);
    held = c.frames;
    EXPECT_NEAR(bar().Value(), c.fill, 1e-4f) << "after " << c.frames << " frames";
    EXPECT_NEAR(bar().Value(), SweptFill(c.frames, kFrame), 1e-4f);
  }
  // Paused time holds the bar.
  run().pauseGame();
  const float held1 = bar().Value();
  Frames(20);
  EXPECT_FLOAT_EQ(bar().Value(), held1);
}

TEST_F(PowerBarTest, AReleaseOverTheButtonLaunchesWithTheFill) {
  player().GainKit("KIT1", 3);
  StartRun();
  // A bare kit of id 1 on the doll, as the kit picker leaves it.
  run().spawner.Adopt(engine::GameObject::Create("Kit")->AddComponent<Kit>());
  run().spawner.lastKitID = 1;
  const int kits = player().KitAmount("KIT1");
  engine::ManualPointerSource& pointer = Pointer();
  pointer.Press(LaunchButton());
  Frames(12);  // pressed in the first, swinging in the next ten
  const float fill = bar().Value();
  EXPECT_NEAR(fill, 0.3f, 0.031f);
  pointer.Release();
  Frames(1);
  EXPECT_EQ(run().State(), GAMESTATE::SIMULATING);
  EXPECT_FALSE(bar().down);
  EXPECT_NEAR(bar().Value(), fill, 0.031f);
  EXPECT_EQ(calls_->kitsConsumed, 1);
  EXPECT_EQ(player().KitAmount("KIT1"), kits - 1);
}

TEST_F(PowerBarTest, TheVersusMatchGetsThePowerWithoutARun) {
  // The bar alone (no run controller): the release goes to the versus seam with the fill.
  engine::GameObject& object = *engine::GameObject::Create("Bar");
  auto& bar = object.AddComponent<Recycled_PowerBar>();
  auto& press = object.AddComponent<PowerBarEvent>();
  press.power = bar;
  Frames(1);
  struct Case {
    int heldFrames;  // frames between the press and the release
    float power;
  };
  // The direction is kept from one press to the next: the first frame of the first press only
  // sets it; later presses swing from their first frame.
  for (const Case& c : {Case{0, 0.0f}, Case{1, 0.0f}, Case{6, 0.18f}, Case{40, 0.82f}}) {
    bar.dismountCancel();
    bar.dismountDown();
    Frames(c.heldFrames);
    bar.dismountUp();
    ASSERT_FALSE(calls_->versusLaunches.empty());
    EXPECT_NEAR(calls_->versusLaunches.back(), c.power, 1e-4f) << c.heldFrames << " frames";
  }
  EXPECT_EQ(calls_->versusLaunches.size(), 4u);
}

TEST_F(PowerBarTest, PressAndReleaseInOneFrameLaunchesWithZero) {
  StartRun();
  PowerBarEvent& press = *bar().dismount->GetComponent<PowerBarEvent>();
  engine::PointerEventData data;
  data.pointerCurrentRaycast.gameObject = bar().dismount;
  press.OnPointerDown(data);
  press.OnPointerClick(data);
  EXPECT_EQ(run().State(), GAMESTATE::SIMULATING);
  EXPECT_EQ(bar().Value(), 0.0f);
}

TEST_F(PowerBarTest, SlidingOffEmptiesTheBarAndLaunchesNothing) {
  StartRun();
  engine::ManualPointerSource& pointer = Pointer();
  pointer.Press(LaunchButton());
  Frames(15);
  EXPECT_GT(bar().Value(), 0.2f);
  pointer.MoveTo({5.0f, 900.0f});  // far from the button, over no widget
  Frames(2);
  pointer.Release();
  Frames(3);
  EXPECT_EQ(run().State(), GAMESTATE::PREGAME_READY);
  EXPECT_EQ(bar().Value(), 0.0f);
  EXPECT_FALSE(bar().down);
  Frames(10);
  EXPECT_EQ(bar().Value(), 0.0f);
}

}  // namespace
