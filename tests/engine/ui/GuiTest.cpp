/*
 * Checks how immediate-mode GUI drawn from OnGUI shares the pointer with the canvases and modal
 * layers. A full-screen target on the canvas records whatever the GUI does not take, so each
 * gesture is judged from both sides: the button's count and the canvas's log.
 */
#include <gtest/gtest.h>

#include "engine/render/Texture.h"
#include "engine/ui/Gui.h"
#include "engine/ui/GuiBehaviour.h"
#include "engine/ui/ModalLayer.h"
#include "tests/engine/ui/UiFixture.h"

namespace {

// A textured button 100 x 50 at (20, 30) from the top left of the screen.
class PromoButton : public engine::GuiBehaviour {
 public:
  int clicks = 0;
  std::shared_ptr<engine::Texture> image = engine::Texture::Create(4, 4);
  // The button takes presses from x 20 to 120 and y 30 to 80. The label lies above it, down to y =
  // 20, and does not overlap it.
  void OnGUI() override {
    if (engine::Gui::Button({20, 30, 100, 50}, image)) ++clicks;
    engine::Gui::Label({0, 0, 200, 20}, "16.7 ms (60 fps)", {engine::Color::red(), 19});
  }
};

// Gestures here are in screen pixels, whose y runs up from the bottom, while GUI rectangles run
// down from the top: (60, 50) from the top left becomes (60, 910).
class GuiTest : public ui_test::UiTest {
 protected:
  // A point given from the top left of the 540 x 960 screen.
  glm::vec2 FromTopLeft(float x, float y) const { return {x, 960.0f - y}; }
  void TapScreen(glm::vec2 press, glm::vec2 release) {
    pointer_->Press(press);
    Frames(1);
    pointer_->MoveTo(release);
    Frames(1);
    pointer_->Release();
    Frames(1);
  }
};

TEST_F(GuiTest, AButtonClicksAboveTheCanvasesAndBelowModalLayers) {
  std::vector<std::string> got;
  // Covers the whole canvas, so a press that gets past the GUI always shows up in its log.
  auto& under =
      Target("Under", {0, 0}, {1080, 1920}).gameObject().AddComponent<ui_test::ClickRecorder>();
  under.log = &got;
  auto& promo = engine::GameObject::Create("Promo")->AddComponent<PromoButton>();
  Frames(1);  // the first pass places the button

  struct Case {
    const char* name;
    glm::vec2 press, release;
    int clicks;
    std::vector<std::string> canvas;
  };
  // A press taken by the GUI button stays with it, and the canvas hears nothing even when the
  // release is elsewhere. In the opposite gesture Under gets its up but no click, since the
  // release is over the button and not over Under.
  const Case cases[] = {
      {"tap on the button", FromTopLeft(60, 50), FromTopLeft(60, 50), 1, {}},
      {"released off the button", FromTopLeft(60, 50), FromTopLeft(300, 300), 0, {}},
      {"pressed off the button",
       FromTopLeft(300, 300),
       FromTopLeft(60, 50),
       0,
       {"Under:down", "Under:up"}},
      {"the label takes no press",
       FromTopLeft(150, 10),
       FromTopLeft(150, 10),
       0,
       {"Under:down", "Under:up", "Under:click"}},
  };
  for (const Case& c : cases) {
    got.clear();
    promo.clicks = 0;
    TapScreen(c.press, c.release);
    EXPECT_EQ(promo.clicks, c.clicks) << c.name;
    EXPECT_EQ(got, c.canvas) << c.name;
  }
  ASSERT_FALSE(engine::UiSystem::Find()->guiCommands().empty());

  engine::ModalLayer::Create("Consent");
  promo.clicks = 0;
  // Repeats the tap that counted one click in the first case; with a modal layer present it must
  // count none.
  TapScreen(FromTopLeft(60, 50), FromTopLeft(60, 50));
  EXPECT_EQ(promo.clicks, 0);
}

}  // namespace
