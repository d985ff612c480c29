/*
 * Runs the match search popup on bare objects instead of a loaded scene. SetUp wires them into the
 * one shared FindMatchUi; the tests then call Init and StartSearch, run frames, and read the timer
 * text and the accept button. The last test enters through the menus' door instead, which also
 * cleans the player's name.
 */
#include <gtest/gtest.h>

#include "content/scenes/PersistentServices.h"
#include "content/scenes/VersusScene.h"
#include "engine/core/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "foundation/save/PlayerPersistentData.h"
#include "foundation/widgets/TextLabel.h"
#include "foundation/wiring/Seam.h"
#include "menus/doors/VersusDoor.h"
#include "tests/support/EngineTest.h"
#include "versus/matchmaking/FindMatchUi.h"

namespace {

class FindMatchTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    // Comes first because the tests read PlayerPersistentData::instance().
    EnsurePersistentServices();
    FindMatchUi& ui = FindMatchUi::Instance();
    ui.root = engine::GameObject::Create("FindMatch");
    ui.Timer = &engine::GameObject::Create("Timer")->AddComponent<TextLabel>();
    ui.AcceptBtn = engine::GameObject::Create("Accept");
    ui.RejectBtn = engine::GameObject::Create("Reject");
    ui.vfx_Find = engine::GameObject::Create("VfxFind");
    // The pool the opponent's name is drawn from; the search test accepts any of the three.
    ui.nameRD = {"Zed", "Mira Kovac", "Kai"};
    Frames(1);
  }
  FindMatchUi& ui() const { return FindMatchUi::Instance(); }
  std::string Timer() const { return ui().Timer->text(); }
  // An active accept button is the sign that a match was found.
  bool Found() const { return ui().AcceptBtn->activeSelf(); }
  // Frames of 1/60 s for `seconds` of real time.
  void Run(float seconds) { Frames(static_cast<int>(seconds * 60.0f + 0.5f)); }
};

struct SearchCase {
  float searchTime;
  // The timer text about half a second before the match is found.
  const char* lastShown;
  float foundAfter;
};

class FindMatchTimesTest : public FindMatchTest,
                           public ::testing::WithParamInterface<SearchCase> {};

// A search of 7.2 s ends at 8 s: after about 7.5 s the timer shows 00:07 and nothing is found, and
// 0.6 s later it is. A whole 4.0 s is not rounded further.
TEST_P(FindMatchTimesTest, FindsAfterTheSearchTimeRoundedUp) {
  const SearchCase& c = GetParam();
  ui().Init();
  ui().StartSearch(c.searchTime);
  Frames(1);
  EXPECT_EQ(Timer(), "00:00");
  Run(c.foundAfter - 0.5f);
  EXPECT_EQ(Timer(), c.lastShown);
  EXPECT_FALSE(Found());
  Run(0.6f);
  EXPECT_TRUE(Found());
  EXPECT_EQ(engine::PlayerPrefs::GetInt("IsFirstRanking", 0), 1);
  const std::string bot = PlayerPersistentData::instance()->BotDollName();
  EXPECT_TRUE(bot == "Zed" || bot == "Mira Kovac" || bot == "Kai") << bot;
}

INSTANTIATE_TEST_SUITE_P(Searches, FindMatchTimesTest,
                         ::testing::Values(SearchCase{4.0f, "00:03", 4.0f},
                                           SearchCase{7.2f, "00:07", 8.0f}));

TEST_F(FindMatchTest, SearchingAgainRestartsTheClock) {
  ui().Init();
  ui().StartSearch(7.0f);
  Run(3.2f);
  EXPECT_EQ(Timer(), "00:03");
  // Init alone sets the timer back to zero and leaves a search running, with no second
  // StartSearch.
  ui().Init();
  Frames(1);
  EXPECT_EQ(Timer(), "00:00");
  EXPECT_TRUE(ui().searching());
}

TEST_F(FindMatchTest, WithoutAnAnswerThePopupClosesAfterTheAcceptTime) {
  ui().Init();
  ui().StartSearch(4.0f);
  Run(4.7f);
  ASSERT_TRUE(Found());
  // The match is found at about 4 s, so the popup has now waited about 20.2 s and must still be
  // open. The two long frames bring that to 21.2 s, by when it must have closed.
  Run(19.5f);
  EXPECT_TRUE(ui().root->activeSelf());
  // Long frames count for the real time they take.
  Frames(2, 0.5f);
  EXPECT_FALSE(ui().root->activeSelf());
  EXPECT_FALSE(ui().searching());
}

TEST_F(FindMatchTest, ScreenObjectsReadAsNoneOnceTheyAreGone) {
  engine::Object::Destroy(ui().root.get());
  engine::Object::Destroy(&ui().Timer->gameObject());
  // Destroyed objects are checked a frame later, when the references must read as empty.
  Frames(1);
  EXPECT_FALSE(ui().root);
  ui().Init();  // nothing to show on, nothing to fail
  // No StartSearch here: the search that Init begins must end within 8.5 s. The accept button was
  // created without a parent, so it outlives root.
  Run(8.5f);
  EXPECT_TRUE(Found());
}

TEST_F(FindMatchTest, TheMenusDoorSearchesUnderACleanName) {
  RegisterVersus();
  ASSERT_TRUE(Seam<VersusDoor>::current().open());
  PlayerPersistentData::instance()->SetName("  Rocket\n");
  Seam<VersusDoor>::current().StartMatchSearch();
  EXPECT_EQ(PlayerPersistentData::instance()->Name(), "Rocket");
  EXPECT_TRUE(ui().searching());
  PlayerPersistentData::instance()->SetName("\t\n");
  Seam<VersusDoor>::current().StartMatchSearch();
  // Nothing is left of a name made of blanks, so a name beginning with "player" takes its place.
  // rfind from position 0 tests just that prefix.
  EXPECT_EQ(PlayerPersistentData::instance()->Name().rfind("player", 0), 0u);
}

}  // namespace
