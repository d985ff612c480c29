/*
 * Feeds key, mouse, finger and wheel events to Input between frames and checks what a component
 * reads from it during Update. Each test feeds events first, then calls Frames, then compares the
 * fields that Probe filled in. Input is reached through static calls, so its state carries over
 * from one step to the next, and the rows of a table depend on their order.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/Input.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::Input;
using engine::KeyCode;
using engine::Touch;
using engine::TouchPhase;

// Records in Update what a game component sees of the input.
class Probe : public engine::Component {
 public:
  bool down = false, held = false, up = false;
  std::vector<Touch> touches;
  glm::vec2 scroll{0.0f};
  // Overwrites the fields on each call, so after Frames(2) they show the second frame only. A
  // phase that lasts one frame has to be checked after Frames(1).
  void Update() override {
    down = Input::GetKeyDown(KeyCode::P);
    held = Input::GetKey(KeyCode::P);
    up = Input::GetKeyUp(KeyCode::P);
    touches = Input::touches();
    scroll = Input::mouseScrollDelta();
  }
};

class InputTest : public testing_support::EngineTest {
 protected:
  // The base class is fully constructed before this initializer creates the object that carries
  // the probe.
  InputTest() : probe_(engine::GameObject::Create("probe")->AddComponent<Probe>()) {}
  Probe& probe_;
};

TEST_F(InputTest, KeysReadDownHeldAndUpInTheFrameAfterTheEvent) {
  struct Step {
    const char* what;
    std::function<void()> feed;
    bool down, held, up;
  };
  // Rows build on each other: "repeat is ignored" tests a repeat only because P is still down from
  // the first row.
  const Step steps[] = {
      {"pressed", [] { Input::KeyDown(KeyCode::P); }, true, true, false},
      {"still held", [] {}, false, true, false},
      {"repeat is ignored", [] { Input::KeyDown(KeyCode::P); }, false, true, false},
      {"released", [] { Input::KeyUp(KeyCode::P); }, false, false, true},
      {"idle", [] {}, false, false, false},
      {"tapped between two frames",
       [] {
         // No frame runs between the two calls, so one frame reports both edges, down and up,
         // while held is already false.
         Input::KeyDown(KeyCode::P);
         Input::KeyUp(KeyCode::P);
       },
       true, false, true},
      {"another key", [] { Input::KeyDown(KeyCode::Q); }, false, false, false},
  };
  for (const Step& s : steps) {
    s.feed();
    Frames(1);
    EXPECT_EQ(probe_.down, s.down) << s.what;
    EXPECT_EQ(probe_.held, s.held) << s.what;
    EXPECT_EQ(probe_.up, s.up) << s.what;
  }
  EXPECT_FALSE(Input::GetKeyDown(KeyCode::None));
  EXPECT_FALSE(Input::GetKey(static_cast<KeyCode>(9999)));
}

TEST_F(InputTest, TheMouseIsOneTouchWithPhases) {
  struct Step {
    const char* what;
    std::function<void()> feed;
    int count;
    TouchPhase phase;
    glm::vec2 position, delta;
  };
  // The button stays pressed from "press" to "release", so the rows between them feed no new
  // press.
  const Step steps[] = {
      {"press",
       [] {
         Input::MouseButtonDown(0, {10, 20});
       },
       1,
       TouchPhase::Began,
       {10, 20},
       {0, 0}},
      {"hold", [] {}, 1, TouchPhase::Stationary, {10, 20}, {0, 0}},
      {"drag",
       [] {
         // Two moves before one frame merge into one delta: from (10, 20) to (20, 25) gives (10,
         // 5).
         Input::MouseMove({15, 20});
         Input::MouseMove({20, 25});
       },
       1,
       TouchPhase::Moved,
       {20, 25},
       {10, 5}},
      {"release",
       [] {
         Input::MouseButtonUp(0, {20, 25});
       },
       1,
       TouchPhase::Ended,
       {20, 25},
       {0, 0}},
      {"gone", [] {}, 0, TouchPhase::Began, {}, {}},
      {"click between two frames: Began first",
       [] {
         // Unlike a tapped key, which shows both edges in one frame, a quick click is spread over
         // two: Began now, Ended in the next row without new events.
         Input::MouseButtonDown(0, {5, 5});
         Input::MouseButtonUp(0, {5, 5});
       },
       1,
       TouchPhase::Began,
       {5, 5},
       {0, 0}},
      {"then Ended", [] {}, 1, TouchPhase::Ended, {5, 5}, {0, 0}},
      {"right button is no touch",
       [] {
         Input::MouseButtonDown(1, {1, 1});
       },
       0,
       TouchPhase::Began,
       {},
       {}},
  };
  for (const Step& s : steps) {
    s.feed();
    Frames(1);
    ASSERT_EQ(static_cast<int>(probe_.touches.size()), s.count) << s.what;
    // Rows without a touch hold filler values for phase and position, and touches[0] would not
    // exist.
    if (s.count == 0) continue;
    EXPECT_EQ(probe_.touches[0].phase, s.phase) << s.what;
    EXPECT_EQ(probe_.touches[0].position, s.position) << s.what;
    EXPECT_EQ(probe_.touches[0].deltaPosition, s.delta) << s.what;
  }
}

TEST_F(InputTest, FingersAndTheWheelPinch) {
  Input::FingerDown(1, {100, 100});
  Input::FingerDown(2, {200, 100});
  Frames(1);
  ASSERT_EQ(probe_.touches.size(), 2u);
  EXPECT_EQ(probe_.touches[1].fingerId, 2);
  Input::FingerMove(2, {300, 100});
  // A lifted finger is still listed for one frame as Ended, so the count stays at two.
  Input::FingerUp(1, {100, 100});
  Frames(1);
  ASSERT_EQ(probe_.touches.size(), 2u);
  EXPECT_EQ(probe_.touches[0].phase, TouchPhase::Ended);
  EXPECT_EQ(probe_.touches[1].phase, TouchPhase::Moved);
  Input::FingerUp(2, {300, 100});
  // The first frame reports finger 2 as Ended, the second no longer lists it.
  Frames(2);
  EXPECT_TRUE(probe_.touches.empty());

  // The wheel alone only scrolls; asked for (by the canvas, during a frame), it spreads two
  // touches about the mouse in the frame after, and lifts them once it rests.
  Input::MouseMove({270, 480});
  Input::MouseWheel({0, 1});
  Frames(1);
  EXPECT_TRUE(probe_.touches.empty());
  EXPECT_EQ(probe_.scroll, glm::vec2(0, 1));
  Input::PinchByWheel({0, 1});
  // The first frame takes in the request and the second shows the new touches, still as Began.
  Frames(2);
  ASSERT_EQ(probe_.touches.size(), 2u);
  EXPECT_EQ(probe_.scroll, glm::vec2(0, 0));
  const float spread = glm::distance(probe_.touches[0].position, probe_.touches[1].position);
  EXPECT_EQ(probe_.touches[1].phase, TouchPhase::Began);
  EXPECT_EQ((probe_.touches[0].position + probe_.touches[1].position) * 0.5f, glm::vec2(270, 480));
  Input::PinchByWheel({0, 2});
  Frames(2);
  EXPECT_GT(glm::distance(probe_.touches[0].position, probe_.touches[1].position), spread);
  EXPECT_EQ(probe_.touches[1].phase, TouchPhase::Moved);
  // A single frame longer than the idle limit is enough to end the pinch; the extra 0.05 s keeps
  // clear of the exact boundary.
  Frames(1, Input::kPinchIdleSeconds + 0.05f);  // lifted at the end of this frame
  Frames(1);
  ASSERT_EQ(probe_.touches.size(), 2u);
  EXPECT_EQ(probe_.touches[0].phase, TouchPhase::Ended);
  Frames(1);
  EXPECT_TRUE(probe_.touches.empty());
}

TEST_F(InputTest, CancelAllLiftsEverything) {
  Input::KeyDown(KeyCode::Space);
  Input::MouseButtonDown(0, {1, 1});
  Frames(1);
  // Neither the key nor the button gets an up event, so the released state can come only from this
  // call.
  Input::CancelAll();
  Frames(1);
  ASSERT_EQ(probe_.touches.size(), 1u);
  EXPECT_EQ(probe_.touches[0].phase, TouchPhase::Canceled);
  EXPECT_FALSE(Input::GetKey(KeyCode::Space));
  Frames(1);
  EXPECT_TRUE(probe_.touches.empty());
}

}  // namespace
