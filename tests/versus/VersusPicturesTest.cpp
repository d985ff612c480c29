/*
 * Renders the versus screens in software and saves pictures of them: the running match, its end
 * screen, the entry panel with and without its name popup, and the opponent search. Each test
 * brings a screen up, runs long enough for it to settle, takes a shot and counts its distinct
 * colours. The count only proves that something was drawn; layout is left to the eye.
 */
#include <gtest/gtest.h>

#include "content/scenes/VersusScene.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/Texture.h"
#include "engine/ui/InputField.h"
#include "foundation/save/PlayerPersistentData.h"
#include "foundation/wiring/ServiceSlot.h"
#include "tests/support/game/MenuTest.h"
#include "tests/versus/VersusFixture.h"
#include "versus/match/GameControllerOnlineFake.h"
#include "versus/matchmaking/FindMatchUi.h"
#include "versus/matchmaking/PvpUI.h"

namespace {

// The versus HUD and the menu's versus entry panel, drawn for a look by eye.
class VersusHudPicturesTest : public VersusFixture {
 protected:
  // Drawing is switched on in the constructor, which runs before SetUp and the test body. EXPECT
  // is used because a fatal check cannot return from a constructor.
  VersusHudPicturesTest() { EXPECT_TRUE(DrawOnSoftwareScreen()); }
};

TEST_F(VersusHudPicturesTest, TheMatchAndItsEndScreenAreDrawn) {
  SetUpMatch();
  PlayerPersistentData::instance()->GainKit("KIT3", 2);
  match().ResetSimulate();  // the grid shows the stock
  RunReal(1.0f);
  // This local hides the fixture's hud() for the rest of the test.
  const auto hud = Shot("versus_hud");
  ASSERT_TRUE(hud);
  // A blank picture has a single colour, so the threshold sits far above an empty screen and well
  // short of a pixel comparison.
  EXPECT_GT(DistinctColours(*hud), 60u);

  // Unequal scores, 4200 against 1300, give the end screen a clear winner to show.
  match().scoreP1.addScore(4200, SCORE_TYPE::DAMAGE, true);
  match().scoreP2.addScore(1300, SCORE_TYPE::AIR, false);
  match().endGame(MatchEnd::Clock);
  RunReal(3.0f);
  const auto end = Shot("versus_end");
  ASSERT_TRUE(end);
  EXPECT_GT(DistinctColours(*end), 60u);
}

class VersusMenuPicturesTest : public MenuTest {
 protected:
  VersusMenuPicturesTest() { EXPECT_TRUE(DrawOnSoftwareScreen()); }
};

TEST_F(VersusMenuPicturesTest, TheEntryPanelAndItsNamePopupAreDrawn) {
  RegisterVersus();
  OpenMenu();
  PvpUI* panel = ServiceSlot<PvpUI>::registered();
  ASSERT_NE(panel, nullptr);
  panel->Init();
  // A full second covers the panel's slide, which is done within 0.6 s in the menu tests.
  Run(1.0f);
  const auto named = Shot("versus_entry_name");
  ASSERT_TRUE(named);
  EXPECT_GT(DistinctColours(*named), 30u);
  panel->NameInput->SetText("Neo");
  panel->PressConfirmName();
  Run(1.0f);
  const auto entry = Shot("versus_entry");
  ASSERT_TRUE(entry);
  EXPECT_GT(DistinctColours(*entry), 30u);
}

TEST_F(VersusMenuPicturesTest, TheOpponentSearchAndTheFoundOpponentAreDrawn) {
  RegisterVersus();
  store().SetAmountPlay(1);
  // Set before the menu opens. No name is typed in this test, unlike the menu test that leaves the
  // key alone and meets the name popup.
  engine::PlayerPrefs::SetInt("IsNewPlayOnline", 1);
  OpenMenu();
  hub().PressedPvPBtn();
  Run(1.5f);
  const auto searching = Shot("versus_search");
  ASSERT_TRUE(searching);
  EXPECT_GT(DistinctColours(*searching), 30u);
  // Starting the search over gives the second shot a known starting point, whatever the first
  // search had reached during its 1.5 s.
  FindMatchUi::Instance().StartSearch(1.0f);
  Run(2.5f);
  const auto found = Shot("versus_found");
  ASSERT_TRUE(found);
  EXPECT_GT(DistinctColours(*found), 30u);
}

}  // namespace
