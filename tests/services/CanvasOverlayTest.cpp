/*
 * Opens modals, the banner strip and the audio icon on a CanvasOverlay and inspects the engine
 * objects it builds for them. Buttons are pressed by invoking their onClick, and a frame is run
 * where an object is expected to disappear afterwards.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/ModalLayer.h"
#include "engine/ui/Text.h"
#include "services/CanvasOverlay.h"
#include "tests/support/EngineTest.h"

namespace {

class CanvasOverlayTest : public testing_support::EngineTest {
 protected:
  CanvasOverlay overlay_;
};

TEST_F(CanvasOverlayTest, AModalIsAModalLayerWhoseButtonsCloseItAndReportTheirIndex) {
  std::vector<int> chosen;
  const auto id = overlay_.OpenModal(
      {"Your privacy", "Do you consent?", {"Consent", "Do not consent"}, [&](int i) {
         chosen.push_back(i);
       }});
  engine::GameObject* root = overlay_.modalRoot(id);
  ASSERT_TRUE(root);
  EXPECT_TRUE(root->GetComponent<engine::ModalLayer>());
  const auto buttons = root->GetComponentsInChildren<engine::Button>();
  ASSERT_EQ(buttons.size(), 2u);
  std::vector<std::string> texts;
  for (const engine::Text* t : root->GetComponentsInChildren<engine::Text>())
    texts.push_back(t->text);
  EXPECT_EQ(texts, (std::vector<std::string>{"Your privacy", "Do you consent?", "Consent",
                                             "Do not consent"}));
  buttons[1]->onClick.Invoke();
  // The buttons still exist in this frame although the modal is closing, so a second press can
  // reach the handler and must not report another index.
  buttons[0]->onClick.Invoke();  // already closing: ignored
  EXPECT_EQ(chosen, (std::vector<int>{1}));
  // The overlay forgets the modal at once, while its object is looked for only after the next
  // frame.
  EXPECT_EQ(overlay_.modalRoot(id), nullptr);
  Frames(1);
  EXPECT_EQ(engine::GameObject::Find("Modal: Your privacy"), nullptr);
}

TEST_F(CanvasOverlayTest, TheBannerStripAndTheAudioIconShowAndHide) {
  overlay_.SetBannerVisible(false);
  // Hiding a banner that was not shown before builds no strip. Once built, the strip is kept and
  // switched inactive, unlike the audio icon, which is gone a frame after hiding.
  EXPECT_EQ(overlay_.banner(), nullptr);
  overlay_.SetBannerVisible(true);
  ASSERT_TRUE(overlay_.banner());
  EXPECT_TRUE(overlay_.banner()->activeSelf());
  overlay_.SetBannerVisible(false);
  EXPECT_FALSE(overlay_.banner()->activeSelf());

  int presses = 0;
  overlay_.SetAudioIcon(true, [&] { ++presses; });
  ASSERT_TRUE(overlay_.audioIcon());
  overlay_.audioIcon()->GetComponentInChildren<engine::Button>()->onClick.Invoke();
  EXPECT_EQ(presses, 1);
  overlay_.SetAudioIcon(false, nullptr);
  Frames(1);
  EXPECT_EQ(overlay_.audioIcon(), nullptr);
}

}  // namespace
