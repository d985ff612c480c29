/*
 * Checks the notice panel, a toast that fades in, stays for a second and fades out, along with the
 * phrases it shows and a pane it opens after a delay. Timing is checked by counting frames at 60 a
 * second, so the frame numbers follow from the fade and stay lengths. One test makes the
 * preference store fail to save and expects the panel to appear unasked.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextLanguage.h"
#include "foundation/screens/NoticePanel.h"
#include "foundation/screens/NoticeTexts.h"
#include "tests/support/EngineTest.h"

namespace {

class NoticePanelTest : public testing_support::EngineTest {
 protected:
  NoticePanelTest() {
    engine::RectTransform& root = engine::RectTransform::Create("NoticePanel");
    engine::BuildScope scope;
    panel_ = &root.gameObject().AddComponent<NoticePanel>();
    panel_->canvasGroup = &root.gameObject().AddComponent<engine::CanvasGroup>();
    panel_->noticeTxt = &engine::RectTransform::Create("text", &root.transform())
                             .gameObject()
                             .AddComponent<engine::Text>();
    // Created without a parent, so hiding the panel does not hide the pane with it.
    panel_->Pane = &engine::RectTransform::Create("pane").gameObject();
  }
  // The language is global state; clearing it here keeps one test's phrases out of the next.
  ~NoticePanelTest() override { engine::TextLanguage::Clear(); }

  float alpha() const { return panel_->canvasGroup->alpha(); }
  bool shown() const { return panel_->gameObject().activeSelf(); }

  NoticePanel* panel_ = nullptr;
};

TEST_F(NoticePanelTest, AToastFadesInStaysASecondAndFadesOutWhilePaused) {
  Frames(1);
  EXPECT_FALSE(shown());
  // With game time stopped, the toast can only advance on unscaled time.
  engine::Time::SetTimeScale(0.0f);
  panel_->Show(NoticeTexts::kNoAds);
  EXPECT_TRUE(shown());
  EXPECT_EQ(panel_->noticeTxt->text, "No ads available");
  EXPECT_EQ(alpha(), 0.0f);
  Frames(15);  // 0.25 s
  EXPECT_FLOAT_EQ(alpha(), 1.0f);
  Frames(60);  // the second it stays
  EXPECT_FLOAT_EQ(alpha(), 1.0f);
  EXPECT_TRUE(shown());
  // Eight frames land inside the fade-out, where alpha is strictly between 0 and 1; ten more go
  // past its end.
  Frames(8);
  EXPECT_GT(alpha(), 0.0f);
  EXPECT_LT(alpha(), 1.0f);
  Frames(10);
  EXPECT_FALSE(shown());
}

TEST_F(NoticePanelTest, ThePlayerIsToldOnceWhenProgressStopsBeingSaved) {
  // A folder where the store's file should be: nothing can be saved.
  const std::filesystem::path folder = std::filesystem::path(dataDir_.path()) / "blocked";
  // The extra "inside" level makes the blocking folder non-empty, so a file can't simply replace
  // it.
  std::filesystem::create_directories(folder / engine::PlayerPrefs::kFileName / "inside");
  engine::PlayerPrefs::Open(folder);
  engine::PlayerPrefs::SetInt("coins", 5);
  Frames(1);
  EXPECT_TRUE(shown());
  EXPECT_EQ(panel_->noticeTxt->text, NoticeTexts::kProgressNotSaved);
  Frames(120);
  EXPECT_FALSE(shown());
  engine::PlayerPrefs::SetInt("coins", 6);
  // Two seconds would cover a whole second toast. The value is still readable afterwards, so a
  // failed save does not lose it for the running game.
  Frames(120);
  EXPECT_FALSE(shown()) << "told a second time";
  EXPECT_EQ(engine::PlayerPrefs::GetInt("coins"), 6);
}

TEST_F(NoticePanelTest, ANewToastShowsItsFullSecond) {
  Frames(1);
  panel_->Show("first");
  Frames(70);  // the first is half-way through its stay
  panel_->Show(NoticeTexts::kNotEnoughCoin);
  EXPECT_EQ(panel_->noticeTxt->text, "Not enough coin, get more here");
  EXPECT_EQ(alpha(), 0.0f);
  // 73 frames is just short of the 75 that fade-in and stay take. Had the first toast's timer
  // survived, the panel would be gone by now.
  Frames(15 + 58);  // fade-in and nearly the whole second: still fully shown
  EXPECT_TRUE(shown());
  EXPECT_FLOAT_EQ(alpha(), 1.0f);
  Frames(30);
  EXPECT_FALSE(shown());
}

TEST_F(NoticePanelTest, ToastsFollowTheLanguage) {
  engine::TextLanguage::Set(
      [](std::string_view key) {
        if (key == "No ads available") return std::string("Keine Werbung verfügbar");
        if (key == NoticeTexts::kCantPurchaseHereKey) return std::string("Nur in {0}!");
        return std::string(key);
      },
      {});
  panel_->Show(NoticeTexts::kNoAds);
  EXPECT_EQ(panel_->noticeTxt->text, "Keine Werbung verfügbar");
  // The place name is lower-cased before it fills {0}.
  EXPECT_EQ(NoticeTexts::CantPurchaseHere("Lucky Wheel"), "Nur in lucky wheel!");
  engine::TextLanguage::Clear();
  EXPECT_EQ(NoticeTexts::CantPurchaseHere("Daily Reward"),
            "You can't purchase this item here. Get it in daily reward!");
  // A broken phrase falls back to the English text.
  engine::TextLanguage::Set([](std::string_view) { return std::string("{1} {"); }, {});
  EXPECT_EQ(NoticeTexts::CantPurchaseHere("Shop"),
            "You can't purchase this item here. Get it in shop!");
}

TEST_F(NoticePanelTest, ThePaneOpensOneSecondAfterTheCall) {
  panel_->Pane->SetActive(false);
  panel_->OpenPane();
  // 50 frames is about 0.83 s, still too early; 12 more make 62, just past the second.
  Frames(50);
  EXPECT_FALSE(panel_->Pane->activeSelf());
  Frames(12);
  EXPECT_TRUE(panel_->Pane->activeSelf());
  panel_->ClosePane();
  EXPECT_FALSE(panel_->Pane->activeSelf());
}

}  // namespace
