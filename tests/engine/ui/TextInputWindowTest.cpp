#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

#include "engine/render/Window.h"
#include "engine/ui/TextInput.h"
#include "tests/support/EngineTest.h"

namespace {

class TextInputWindowTest : public testing_support::EngineTest {
 protected:
  void SetUp() override { setenv("SDL_VIDEODRIVER", "dummy", 1); }
  void TearDown() override {
    engine::TextInput::Stop();
    unsetenv("SDL_VIDEODRIVER");
  }
  static void Type(const char* text) {
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    std::strncpy(e.text.text, text, sizeof(e.text.text) - 1);
    SDL_PushEvent(&e);
  }
};

// Typed text reaches the focused field through the window's events, also in a window opened
// after an earlier one was closed (SDL then starts its events afresh).
TEST_F(TextInputWindowTest, TypedTextArrivesInEveryWindowOpened) {
  for (int window = 0; window < 2; ++window) {
    std::string error;
    auto open = engine::Window::Open(engine::WindowSettings{}, error);
    if (!open) GTEST_SKIP() << error;
    engine::TextInput::Start();
    Type("h\xC3\xA9");
    Type("llo");
    open->Run(1);
    EXPECT_EQ(engine::TextInput::Take(), "h\xC3\xA9llo") << "window " << window;
    engine::TextInput::Stop();
    Type("lost");
    open->Run(1);
    EXPECT_EQ(engine::TextInput::Take(), "") << "window " << window;
  }
}

}  // namespace
