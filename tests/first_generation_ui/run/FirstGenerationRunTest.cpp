/*
 * Plays runs in the scene "first-generation-run" and checks its end screen, power bar, kit picker
 * and captions. The end screen tests start a run, force a total with EndRunWithScore and wait in
 * Paid until the coins are credited; only then do they read labels, buttons and the player's
 * balance. One test plays a whole run by mouse input instead. Two further fixtures need no run:
 * one builds a power bar by itself and the other reads the language packs.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/render/Input.h"
#include "engine/render/Texture.h"
#include "engine/ui/RectTransform.h"
#include "first_generation_ui/run/EndgameUIController.h"
#include "first_generation_ui/run/IngameMultilang.h"
#include "first_generation_ui/run/PowerBar.h"
#include "first_generation_ui/shop/IngameShopUI.h"
#include "foundation/catalogue/GameData.h"
#include "foundation/catalogue/Languages.h"
#include "foundation/save/PlayerPersistentData.h"
#include "gameplay/props/Level.h"
#include "gameplay/run/GameController.h"
#include "gameplay/run/ScoreType.h"
#include "gameplay/screens/IngameUIController.h"
#include "gameplay/screens/Recycled_IngameShopUI.h"
#include "tests/support/EngineTest.h"
#include "tests/support/game/MenuTest.h"
#include "tests/support/game/RunScreenTest.h"

namespace {

constexpr const char* kScene = "first-generation-run";

class FirstGenerationRunTest : public RunScreenTest {
 protected:
  // Dereferences the cast without a check, so it may be used only after StartRun has loaded a
  // scene whose HUD holds this type of end screen. The first test checks this cast and the power
  // bar's.
  EndgameUIController& screen() const { return *hud().endgameController.As<EndgameUIController>(); }
  PowerBar& powerBar() const { return *hud().pBar.As<PowerBar>(); }
  // Waits for the payment and for the menu button as well, so the end screen's buttons are read
  // only after it appears. The result is false if that never happens, so callers assert it.
  bool Paid() {
    return FramesUntil([this] {
      return screen().paid() && screen().tomenuButton && screen().tomenuButton->activeSelf();
    });
  }
  // An unset reference counts as not shown, so EXPECT_FALSE(Shown(...)) also passes for an object
  // the scene never assigned.
  static bool Shown(const engine::Ref<engine::GameObject>& object) {
    return object && object->activeSelf();
  }
};

TEST_F(FirstGenerationRunTest, TheSceneRunsTheLiveRunUnderTheEarlierScreens) {
  StartRun(1, kScene);
  ASSERT_NE(hud().pBar.As<PowerBar>().get(), nullptr);
  ASSERT_NE(hud().endgameController.As<EndgameUIController>().get(), nullptr);
  EXPECT_EQ(run().currentLevel()->levelID, 1) << "the catalogue's chosen level";
  EXPECT_EQ(Recycled_IngameShopUI::Instance(), nullptr) << "no live picker in this scene";
  EXPECT_TRUE(Shown(powerBar().dismount));
  EXPECT_FALSE(Shown(powerBar().reset));
}

TEST_F(FirstGenerationRunTest, AHugeTotalCountsUpPastTheCeilingAndPays3500WithADoubleOffer) {
  StartRun(1, kScene);
  player().setBestScore(1, 10000000);  // no new best
  const int before = player().Coin();
  EndRunWithScore(600000);
  ASSERT_TRUE(Paid());
  // 600,000 points at 30 a coin make 20,000, above the ceiling, so the row shows 15,000 plus a
  // random extra. The extra differs from run to run, hence a range from 11 to 999 instead of one
  // number.
  const int counted = std::stoi(screen().coin->text());
  EXPECT_GE(counted, 15011);
  EXPECT_LE(counted, 15999);
  EXPECT_EQ(screen().damage->text(), "600000");
  // The amount paid is capped separately from the amount counted up: the label passes 15,000 while
  // the balance grows by 3,500.
  EXPECT_EQ(player().Coin(), before + 3500);
  EXPECT_TRUE(Shown(screen().x2Group));
  EXPECT_EQ(screen().moreCoin->text(), "+3500");

  // Doubling adds the paid 3,500 once more, not the larger amount on the coin row. The offer then
  // disappears, and a second call must add nothing.
  screen().X2Coin();
  EXPECT_EQ(player().Coin(), before + 7000) << "no ad: the double pays at once";
  EXPECT_FALSE(Shown(screen().x2Group));
  screen().X2Coin();
  EXPECT_EQ(player().Coin(), before + 7000) << "once";
}

TEST_F(FirstGenerationRunTest, NinetyNineCoinsOfferNoDoubleAndALevelNotOwnedCanBeBought) {
  // Gives a known balance that covers the level's price of 500 later on.
  player().SetCoin(1000);
  StartRun(1, kScene);
  ASSERT_FALSE(player().hasShopItem("LEVEL1", 1));
  player().setBestScore(1, 10000000);  // no new best
  EndRunWithScore(2999);
  ASSERT_TRUE(Paid());
  EXPECT_EQ(screen().coin->text(), "99");
  // 2,999 / 30 is cut to 99, and 1,000 + 99 = 1,099.
  EXPECT_EQ(player().Coin(), 1099);
  EXPECT_FALSE(Shown(screen().x2Group));
  // While the level is not owned, the unlock and try-more buttons are shown and replay is hidden.
  EXPECT_FALSE(Shown(screen().replayButton));
  EXPECT_TRUE(Shown(screen().buttonUnlock));
  EXPECT_TRUE(Shown(screen().buttonAdsTryMore));
  EXPECT_EQ(screen().lbLevelPrice->text(), "500");

  // Buying takes 500 from 1,099 and swaps the unlock button for replay on the same screen, with no
  // frame in between.
  screen().UnlockLevel();
  EXPECT_EQ(player().Coin(), 599);
  EXPECT_TRUE(player().hasShopItem("LEVEL1", 1));
  EXPECT_TRUE(Shown(screen().replayButton));
  EXPECT_FALSE(Shown(screen().buttonUnlock));
  screen().UnlockLevel();
  EXPECT_EQ(player().Coin(), 599) << "an owned level is not bought again";
}

TEST_F(FirstGenerationRunTest, ANewBestWithTenCoinsAddsOneAndShowsTheBadge) {
  StartRun(1, kScene);
  const int before = player().Coin();
  // No best score is stored beforehand in this test, so 300 points count as a new best.
  EndRunWithScore(300);
  ASSERT_TRUE(Paid());
  // Which of the two buttons appears depends on whether the level is owned, so either ends the
  // wait. The result is not asserted, as this only gives the screen time to finish.
  FramesUntil([this] { return Shown(screen().replayButton) || Shown(screen().buttonUnlock); });
  EXPECT_TRUE(screen().bestScore);
  EXPECT_EQ(screen().coin->text(), "11") << "5 % of 10 truncates to 0, so 1 more";
  EXPECT_EQ(player().Coin(), before + 11);
  EXPECT_TRUE(screen().highScoreBonus->gameObject().activeSelf());
  EXPECT_EQ(player().getBestScore(1), 300);
}

TEST_F(FirstGenerationRunTest, TheBarSwingsAsTheLiveOneAndAReleaseLaunches) {
  StartRun(1, kScene);
  PowerBar& bar = powerBar();
  bar.dismountDown();
  Frames(1);
  EXPECT_EQ(bar.Value(), 0.0f) << "the first frame only picks the direction";
  Frames(20);
  // The value rises evenly from 0 with kSwingSpeed per second, so 20 frames at 60 a second give a
  // third of that speed.
  EXPECT_NEAR(bar.Value(), 20.0f / 60.0f * PowerBar::kSwingSpeed, 1e-3f);
  bar.dismountUp();
  // Checked without running a frame: the release has to launch within the call itself.
  EXPECT_EQ(run().State(), GAMESTATE::SIMULATING);
  EXPECT_FALSE(Shown(bar.dismount));
  EXPECT_FALSE(Shown(bar.reset)) << "the reset comes late in the flight";
}

// Uses the plain engine fixture, as the reset timing can be tested on a power bar without a scene
// or a run.
class PowerBarResetTest : public testing_support::EngineTest {};

TEST_F(PowerBarResetTest, ResetShowsTenGameSecondsIntoTheFlightUnlessTheBarIsPreparedFirst) {
  engine::GameObject& object = *engine::GameObject::Create("PowerBar");
  auto& bar = object.AddComponent<PowerBar>();
  engine::GameObject& reset = *engine::GameObject::Create("Reset");
  bar.reset = &reset;
  Frames(1);
  EXPECT_FALSE(reset.activeSelf());
  bar.simulating();
  // 590 frames at 60 a second are about 9.83 s, just short of ten; the next 15 bring it to about
  // 10.08 s.
  Frames(590);
  EXPECT_FALSE(reset.activeSelf());
  Frames(15);
  EXPECT_TRUE(reset.activeSelf());

  bar.prepare();
  EXPECT_FALSE(reset.activeSelf());
  bar.simulating();
  // Prepares the bar 5 s into the second flight, while its reset is still pending. The 400 frames
  // after that reach 700 in all, about 11.7 s after the launch, when a reset that had not been
  // cancelled would have appeared.
  Frames(300);
  bar.prepare();
  Frames(400);
  EXPECT_FALSE(reset.activeSelf()) << "a new run cancels the pending reset";
}

TEST_F(FirstGenerationRunTest, APressAndReleaseOnTheLaunchButtonPlaysTheRunToItsEndScreen) {
  StartRun(1, kScene);
  const int before = player().Coin();
  const auto* rect = powerBar().dismount->GetComponent<engine::RectTransform>();
  ASSERT_NE(rect, nullptr);
  // The middle of the button is used for both press and release, so the pointer stays on it
  // throughout.
  const glm::vec2 at = rect->worldRect().center();
  engine::Input::MouseMove(at);
  engine::Input::MouseButtonDown(0, at);
  // Holds the button until the swing reaches 0.6, so the launch has real power behind it. The
  // limit of 120 frames makes a bar that does not move fail here instead of hanging.
  ASSERT_TRUE(FramesUntil([this] { return powerBar().Value() >= 0.6f; }, 120));
  engine::Input::MouseButtonUp(0, at);
  // The release is handled when the next frame processes input, so the state is read after it.
  Frames(1);
  ASSERT_EQ(run().State(), GAMESTATE::SIMULATING);
  // Gives the physics up to 6,000 frames, 100 s at 60 a second, to bring the run to its end.
  ASSERT_TRUE(FramesUntil([this] { return run().State() == GAMESTATE::POSTGAME; }, 100 * 60));
  ASSERT_TRUE(Paid());
  EXPECT_TRUE(Shown(screen().tomenuButton));
  // The score comes from the simulated flight and is not known beforehand, so the balance is
  // compared with the amount the screen itself reports.
  EXPECT_EQ(player().Coin(), before + screen().coinEarnedAmount);
  EXPECT_GT(run().scoreP1.totalScore, 0);
  EXPECT_EQ(calls_->interstitials, 1) << "the run's HUD opens the end screen as it does live";
}

TEST_F(FirstGenerationRunTest, TheKitButtonOpensTheEarlierPickerWithItsNoneCellFirst) {
  StartRun(1, kScene);
  engine::GameObject* object = engine::GameObject::Find("IngameShopUI");
  // Guards against a missing object, so the assertion below reports it and the test does not crash
  // here.
  IngameShopUI* picker = object ? object->GetComponent<IngameShopUI>() : nullptr;
  ASSERT_NE(picker, nullptr);
  EXPECT_FALSE(picker->dialog->activeSelf());
  run().selectKits();
  EXPECT_TRUE(picker->dialog->activeSelf());
  const auto cells = picker->Cells();
  // One cell more than there are kits: the extra one stands first with id -1 and means no kit.
  ASSERT_EQ(cells.size(), GameData::instance()->kitPoolPrefab.size() + 1);
  EXPECT_EQ(cells.front()->id, -1);
  EXPECT_EQ(picker->lbBanner->text(), "Select kit");
}

class FirstGenerationCaptions : public testing_support::EngineTest {};

TEST_F(FirstGenerationCaptions, EveryPackNamesAllTwentySixCaptions) {
  for (const auto& language : kLanguageNames) {
    const auto text = engine::Resources::LoadText("lang/" + std::string(language) + ".json");
    ASSERT_TRUE(text) << language;
    // With exceptions switched off, a malformed file gives a discarded value that is not an
    // object, so the next check fails with the language's name instead of a parse exception.
    const auto pack = nlohmann::json::parse(*text, nullptr, false);
    ASSERT_TRUE(pack.is_object()) << language;
    for (const char* key : {"score",
                            "best",
                            "dismount",
                            "ready",
                            "reset",
                            "clearprop",
                            "pause",
                            "tomenu",
                            "resume",
                            "dismountcomplete",
                            "coinearned",
                            "damagescore",
                            "airtimescore",
                            "flipscore",
                            "bonebreakingscore",
                            "vehiclebreakingscore",
                            "dismemberscore",
                            "again",
                            "tolevels",
                            "eject",
                            "usekit",
                            "doll",
                            "vehicle",
                            "prop",
                            "kit",
                            "nextpose"}) {
      // The end check has to come first, since the iterator may be dereferenced only when the key
      // was found. A phrase that is present but empty, or not a string, fails too.
      const auto it = pack.find(key);
      EXPECT_TRUE(it != pack.end() && it->is_string() && !it->get<std::string>().empty())
          << language << ": " << key;
    }
  }
}

TEST_F(FirstGenerationRunTest, CaptionsComeFromThePackWithTheScoreAndBestColons) {
  StartRun(1, kScene);
  engine::GameObject* canvas = engine::GameObject::Find("FirstGenerationRunCanvas");
  IngameMultilang* captions = canvas ? canvas->GetComponent<IngameMultilang>() : nullptr;
  ASSERT_NE(captions, nullptr);
  EXPECT_EQ(captions->lbScore->text(), "Score:");
  EXPECT_EQ(captions->lbBest->text(), "Best:");
  EXPECT_EQ(captions->lbdis->text(), "Torn limbs");
  // The pack holds one phrase, without a colon: the colon is added by the caption code, and
  // phrases not in the pack fall back to their keys.
  captions->ChangeLanguage(nlohmann::json{{"score", "Punkte"}});
  EXPECT_EQ(captions->lbScore->text(), "Punkte:");
  EXPECT_EQ(captions->lbPose->text(), "nextpose") << "a phrase the pack lacks shows its key";
}

TEST_F(FirstGenerationRunTest, TheEarlierRunScreensAreDrawn) {
  ASSERT_TRUE(DrawOnSoftwareScreen());
  StartRun(1, kScene);
  // The ASSERT inside returns from the lambda only, so a missing picture does not stop the later
  // ones.
  const auto expectDrawn = [this](const char* name) {
    // Half a second at 60 frames a second, so the screen just opened has time to settle.
    Frames(30);
    const auto shot = Shot(name);
    ASSERT_TRUE(shot) << name;
    EXPECT_GT(DistinctColours(*shot), 60u) << name;
  };
  expectDrawn("first_generation_run");
  run().selectVehicles();
  expectDrawn("first_generation_picker");
  // Closes the picker before the run is ended, so that it does not cover the end screen in the
  // last picture.
  engine::GameObject::Find("IngameShopUI")->GetComponent<IngameShopUI>()->hide();
  EndRunWithScore(9000);
  ASSERT_TRUE(Paid());
  expectDrawn("first_generation_endgame");
}

}  // namespace
