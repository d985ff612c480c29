/*
 * Steps a camera frame by frame and compares its position and orthographic size with what its prop
 * view, follow view and shakes should give. Some tests build a lone camera and fill its slot list
 * by hand; the others start a run, take that run's camera and drive it through the controller.
 * Sixty frames make one second, so the frame counts stand for durations. Poses are read after
 * enough frames for the camera to settle.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "gameplay/ragdoll/Doll.h"
#include "gameplay/run/GameController.h"
#include "gameplay/camera/IngameCamera.h"
#include "tests/support/game/RunScreenTest.h"

namespace {

class IngameCameraTest : public RunScreenTest {
 protected:
  // A run camera of its own (no run controller: the follow view has no target).
  IngameCamera& LoneCamera(glm::vec3 position, float size) {
    engine::GameObject& object = *engine::GameObject::Create("Camera");
    object.transform().SetPosition(position);
    object.AddComponent<engine::Camera>().orthographicSize = size;
    return object.AddComponent<IngameCamera>();
  }
  engine::Transform& Slot(glm::vec3 position) {
    engine::GameObject& object = *engine::GameObject::Create("Slot");
    object.transform().SetPosition(position);
    return object.transform();
  }
};

TEST_F(IngameCameraTest, ThePropViewFramesTheSlots) {
  struct Case {
    std::vector<glm::vec3> slots;
    glm::vec3 position;
    float size;
  };
  // Slots at x 0 and 10 put the view at their midpoint, x 5, while a single slot is centred on
  // itself. The starting pose differs from both targets, so the camera has to travel to pass.
  for (const Case& c : {Case{{{0, 0, 0}, {10, 0, 0}}, {5, 0, -10}, 15.0f},
                        Case{{{30, 8, 0}}, {30, 8, -5}, 70.0f}}) {
    IngameCamera& camera = LoneCamera({-40.0f, 20.0f, -10.0f}, 40.0f);
    for (const glm::vec3& p : c.slots) camera.loadedPropPlacers.push_back(&Slot(p));
    camera.propsView = true;
    Frames(120);
    const glm::vec3 at = camera.transform().position();
    EXPECT_NEAR(at.x, c.position.x, 0.05f);
    EXPECT_NEAR(at.y, c.position.y, 0.05f);
    EXPECT_NEAR(at.z, c.position.z, 0.05f);
    EXPECT_NEAR(camera.OrthoSize(), c.size, 0.05f);
    // Destruction completes as the next frame runs, so the following case starts without this
    // camera.
    engine::Object::Destroy(&camera.gameObject());
    Frames(1);
  }
}

TEST_F(IngameCameraTest, ThePropViewWithoutSlotsLeavesTheCamera) {
  IngameCamera& camera = LoneCamera({12.0f, 3.0f, -10.0f}, 33.0f);
  camera.loadedPropPlacers.push_back(&Slot({50, 50, 0}));
  engine::Object::Destroy(&camera.loadedPropPlacers.front()->gameObject());  // gone with its level
  Frames(1);
  camera.propsView = true;
  Frames(60);
  // Compared exactly, without a tolerance: the list still has an entry, but with no live slot
  // behind it the view must not drift at all in a second.
  EXPECT_EQ(camera.transform().position(), glm::vec3(12.0f, 3.0f, -10.0f));
  EXPECT_EQ(camera.OrthoSize(), 33.0f);
}

TEST_F(IngameCameraTest, TheFollowViewTrailsTheDollAndZoomsWithinItsLimit) {
  StartRun();
  IngameCamera& camera = *IngameCamera::Instance();
  const engine::Transform* spine = camera.dollTarget();
  ASSERT_NE(spine, nullptr);
  // The run switches the prop view.
  run().selectProps();
  EXPECT_TRUE(camera.propsView);
  run().readySimulate();
  EXPECT_FALSE(camera.propsView);
  const float origin = camera._originOrtho;
  ASSERT_GT(origin, 0.0f);
  // Put right over the doll, the view settles at a quarter of the starting size.
  camera.transform().SetPosition({spine->position().x, spine->position().y, -10.0f});
  Frames(90);
  // With a starting size of 40 this would accept 8 to 12.
  EXPECT_NEAR(camera.OrthoSize(), 0.25f * origin, 0.05f * origin);

  run().startSimulate(1.0f);
  float largest = 0.0f;
  for (int i = 0; i < 600 && run().State() == GAMESTATE::SIMULATING; ++i) {
    Frames(1);
    largest = std::max(largest, camera.OrthoSize());
    ASSERT_LE(camera.OrthoSize(), camera.maxZoom + 1e-3f);
    ASSERT_EQ(camera.transform().position().z, -10.0f);
  }
  EXPECT_GT(largest, 0.25f * origin);  // the flight pulled it out
  // Depth is dropped because the camera stays at z -10, and that distance would otherwise count
  // toward the gap.
  const glm::vec2 gap = glm::vec2(spine->position()) - glm::vec2(camera.transform().position());
  EXPECT_LT(glm::length(gap), 10.0f);
}

TEST_F(IngameCameraTest, AShakeWhilePausedHoldsStillAndItsWaitIsHeld) {
  StartRun();
  IngameCamera& camera = *IngameCamera::Instance();
  Frames(90);
  run().pauseGame();
  const glm::vec3 before = camera.transform().position();
  camera.Shake(0.3f, 1.0f);
  Frames(60);
  // A full second has passed, longer than the 0.3 s shake, yet the strength is still set: the wait
  // does not advance during a pause.
  EXPECT_EQ(camera.transform().position(), before);
  EXPECT_EQ(camera._shakeStrength, 1.0f);
  run().resumeGame();
  Frames(5);
  EXPECT_NE(camera.transform().position(), before);  // shaking now
  Frames(30);
  // 35 frames since the resume are about 0.58 s, past the 0.3 s.
  EXPECT_EQ(camera._shakeStrength, 0.0f);
}

TEST_F(IngameCameraTest, TheFirstShakeToEndStopsBoth) {
  IngameCamera& camera = LoneCamera({0, 0, -10}, 40.0f);
  camera.Shake(0.5f, 2.0f);
  Frames(6);  // 0.1 s
  // The newer call replaces the strength at once, 2 becoming 1. It ends at 0.2 s, while the first
  // would have lasted until 0.5 s; its end clears the strength for both.
  camera.Shake(0.1f, 1.0f);
  EXPECT_EQ(camera._shakeStrength, 1.0f);
  Frames(12);  // 0.3 s: the second has ended
  EXPECT_EQ(camera._shakeStrength, 0.0f);
  Frames(30);
  EXPECT_EQ(camera._shakeStrength, 0.0f);
}

}  // namespace
