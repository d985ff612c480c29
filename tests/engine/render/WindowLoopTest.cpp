/*
 * Tests the window's event and frame loop from outside, by queuing synthetic SDL events and then
 * letting Run process a set number of frames. The fixture opens a window and adds a recording
 * component to a game object, and the Push helpers fill SDL's queue with events addressed to that
 * window. Nothing pushed takes effect until the next Run, so the tests alternate pushing, running
 * and checking what the component saw. Pacing, quitting, full screen and the drawn picture are
 * checked on the window, the clock and a screenshot instead.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Input.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Window.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::Window;

class Recorder : public engine::Component {
 public:
  // Grows by one entry per callback, so a repeated pause shows up as an extra element.
  std::vector<bool> pauses;
  // Overwritten on every update, so after Run it holds the touches of the last frame only.
  std::vector<engine::Touch> touches;
  void OnApplicationPause(bool paused) override { pauses.push_back(paused); }
  void Update() override { touches = engine::Input::touches(); }
};

// The real window loop on SDL's dummy video driver and software renderer: no display
// needed, and SDL events pushed in stand for the player's.
class WindowLoopTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    // Must be set before the window opens, because SDL picks its video driver when video starts.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    std::string error;
    window_ = Window::Open(engine::WindowSettings{}, error);
    // A skip here leaves recorder_ null, but the test body does not run then; TearDown still does,
    // and resetting an empty window_ is harmless.
    if (!window_) GTEST_SKIP() << error;
    recorder_ = &engine::GameObject::Create("recorder")->AddComponent<Recorder>();
  }
  void TearDown() override {
    window_.reset();
    unsetenv("SDL_VIDEODRIVER");
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "");
  }
  void PushWindowEvent(Uint8 what) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = what;
    e.window.windowID = SDL_GetWindowID(window_->sdlWindow());
    SDL_PushEvent(&e);
  }
  void PushMouse(Uint32 type, int x, int y) {
    SDL_Event e{};
    e.type = type;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = x;
    e.button.y = y;
    e.button.windowID = SDL_GetWindowID(window_->sdlWindow());
    SDL_PushEvent(&e);
  }
  // x and y are fractions of the window measured from its top left, as SDL reports fingers, not
  // pixels as in PushMouse.
  void PushFinger(Uint32 type, SDL_FingerID finger, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = 1;
    e.tfinger.fingerId = finger;
    e.tfinger.x = x;
    e.tfinger.y = y;
    e.tfinger.windowID = SDL_GetWindowID(window_->sdlWindow());
    SDL_PushEvent(&e);
  }
  std::unique_ptr<Window> window_;
  // Not owned: it points at the component that SetUp added to its game object.
  Recorder* recorder_ = nullptr;
};

TEST_F(WindowLoopTest, MinimiseAndRestoreRaisePauseAndResumeOnce) {
  struct Step {
    Uint8 event;
    std::vector<bool> pausesSoFar;
  };
  // Each list is the whole history up to that step, so a repeated event must leave it as it was.
  const Step steps[] = {
      {SDL_WINDOWEVENT_MINIMIZED, {true}},
      {SDL_WINDOWEVENT_MINIMIZED, {true}},  // already minimised
      {SDL_WINDOWEVENT_RESTORED, {true, false}},
      {SDL_WINDOWEVENT_RESTORED, {true, false}},
  };
  for (const Step& s : steps) {
    PushWindowEvent(s.event);
    EXPECT_EQ(window_->Run(1), 0);
    EXPECT_EQ(recorder_->pauses, s.pausesSoFar);
  }
}

TEST_F(WindowLoopTest, MouseEventsBecomeATouchWithTheOriginAtTheLowerLeft) {
  // The expected positions below depend on this height: SDL's y of 20 from the top becomes 960 -
  // 20 = 940 from the bottom.
  ASSERT_EQ(engine::RenderSystem::Ensure().screenSize(), glm::ivec2(540, 960));
  PushMouse(SDL_MOUSEBUTTONDOWN, 10, 20);
  window_->Run(1);
  ASSERT_EQ(recorder_->touches.size(), 1u);
  EXPECT_EQ(recorder_->touches[0].position, glm::vec2(10, 940));
  EXPECT_EQ(recorder_->touches[0].phase, engine::TouchPhase::Began);
  PushMouse(SDL_MOUSEBUTTONUP, 10, 20);
  window_->Run(1);
  ASSERT_EQ(recorder_->touches.size(), 1u);
  EXPECT_EQ(recorder_->touches[0].phase, engine::TouchPhase::Ended);
}

TEST_F(WindowLoopTest, FingersBecomeTouchesNumberedFromOneAndTheNumbersAreReused) {
  PushFinger(SDL_FINGERDOWN, 501, 0.5f, 0.25f);
  PushFinger(SDL_FINGERDOWN, 502, 0.1f, 0.5f);
  window_->Run(1);
  ASSERT_EQ(recorder_->touches.size(), 2u);
  EXPECT_EQ(recorder_->touches[0].fingerId, 1);
  // 0.5 * 540 = 270 across, and 960 - 0.25 * 960 = 720 up.
  EXPECT_EQ(recorder_->touches[0].position, glm::vec2(270, 720));
  EXPECT_EQ(recorder_->touches[1].fingerId, 2);
  PushFinger(SDL_FINGERUP, 501, 0.5f, 0.25f);
  window_->Run(1);
  // The lifted finger is still reported as ended for one frame; the second frame drops it.
  window_->Run(1);
  ASSERT_EQ(recorder_->touches.size(), 1u);
  EXPECT_EQ(recorder_->touches[0].fingerId, 2);

  // A long session of taps: the numbers stay small, clear of the wheel pinch's.
  for (SDL_FingerID finger = 1000; finger < 2100; ++finger) {
    PushFinger(SDL_FINGERDOWN, finger, 0.5f, 0.5f);
    PushFinger(SDL_FINGERUP, finger, 0.5f, 0.5f);
    // Taps pile up between runs, so a single frame takes in up to a hundred presses and releases.
    if (finger % 100 == 0) window_->Run(1);
  }
  window_->Run(2);
  PushFinger(SDL_FINGERDOWN, 7, 0.5f, 0.5f);
  window_->Run(1);
  ASSERT_EQ(recorder_->touches.size(), 2u);
  // Finger 502 was never lifted and still holds 2, so the lowest free number is 1.
  EXPECT_EQ(recorder_->touches[1].fingerId, 1);
  EXPECT_EQ(recorder_->touches[1].phase, engine::TouchPhase::Began);
}

TEST_F(WindowLoopTest, FramesArePacedToTheTargetFrameRate) {
  // 30 frames at 60 a second take at least 29 frame times; sleeping only ever adds.
  engine::Application::SetTargetFrameRate(60);
  const Uint64 start = SDL_GetTicks64();
  window_->Run(30);
  // In whole milliseconds this is 29000 / 60 = 483.
  EXPECT_GE(SDL_GetTicks64() - start, 29u * 1000u / 60u);
}

TEST_F(WindowLoopTest, QuitEndsTheLoopAndF11TogglesFullScreen) {
  SDL_Event key{};
  key.type = SDL_KEYDOWN;
  key.key.keysym.sym = SDLK_F11;
  key.key.windowID = SDL_GetWindowID(window_->sdlWindow());
  SDL_PushEvent(&key);
  window_->Run(1);
  EXPECT_TRUE(window_->fullScreen());

  SDL_Event quit{};
  quit.type = SDL_QUIT;
  SDL_PushEvent(&quit);
  EXPECT_EQ(window_->Run(), 0);  // no frame limit: only the quit ends it

  // Quitting before the loop starts must also end it, or this unlimited Run would never return.
  engine::Application::Quit();
  EXPECT_EQ(window_->Run(), 0);
}

TEST_F(WindowLoopTest, TheWindowDrawsTheCameras) {
  auto* cameraObject = engine::GameObject::Create("Camera");
  cameraObject->transform().SetPosition({0, 0, -10});
  auto& camera = cameraObject->AddComponent<engine::Camera>();
  camera.backgroundColor = engine::Color::green();
  auto texture = engine::Texture::Create(2, 2);
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 2; ++x) texture->SetPixel32(x, y, {255, 255, 255, 255});
  auto& sprite = engine::GameObject::Create("Sprite")->AddComponent<engine::SpriteRenderer>();
  // Two pixels at 2 per unit make a sprite one unit wide, centred on the origin in front of the
  // camera.
  sprite.sprite = engine::Sprite::Create(texture, {0.5f, 0.5f}, 2.0f);
  sprite.color = engine::Color::red();
  window_->Run(2);
  const auto shot = engine::ScreenCapture::CaptureScreenshotAsTexture();
  ASSERT_TRUE(shot);
  EXPECT_EQ(shot->width(), 540);
  // The middle of the 540 x 960 picture shows the white texture tinted red; the corner lies
  // outside the sprite and shows the background.
  EXPECT_EQ(shot->GetPixel32(270, 480), (engine::Color32{255, 0, 0, 255}));
  EXPECT_EQ(shot->GetPixel32(5, 5), (engine::Color32{0, 255, 0, 255}));
}

}  // namespace
