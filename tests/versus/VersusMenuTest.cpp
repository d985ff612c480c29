/*
 * Walks the menu's two ways into the versus mode and checks that a new player is asked for a name
 * on each. One test goes through the hub's button, where confirming a name starts the opponent
 * search; the other opens the entry panel, which slides in, asks for the name and slides out
 * again. Buttons are pressed through their widgets, and frames are run after each press so that
 * animations finish before anything is read.
 */
#include <gtest/gtest.h>

#include <string>

#include "content/scenes/VersusScene.h"
#include "engine/core/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/InputField.h"
#include "foundation/save/PlayerPersistentData.h"
#include "foundation/screens/UIScene.h"
#include "foundation/widgets/AnimatedButton.h"
#include "foundation/wiring/ServiceSlot.h"
#include "tests/support/game/MenuTest.h"
#include "versus/matchmaking/FindMatchUi.h"
#include "versus/matchmaking/PvpUI.h"

namespace {

// The menu with the versus mode registered.
class VersusMenuTest : public MenuTest {
 protected:
  // The mode and the play count are both in place before OpenMenu, so the menu opens with them
  // already known.
  void SetUp() override {
    RegisterVersus();
    store().SetAmountPlay(1);  // the versus button is unlocked
    OpenMenu();
  }
  // Presses the button at `path` under `root`.
  static void Tap(const engine::Transform& root, const char* path) {
    // A fatal check inside a helper leaves only the helper: a wrong path is reported and the test
    // body carries on. The object found must carry an AnimatedButton.
    engine::Transform* button = root.Find(path);
    ASSERT_NE(button, nullptr) << path;
    button->gameObject().GetComponent<AnimatedButton>()->Press();
  }
  static glm::vec2 At(const engine::Ref<engine::RectTransform>& part) {
    return part->anchoredPosition();
  }
};

TEST_F(VersusMenuTest, ANewPlayerNamesThemselvesBeforeTheFirstSearch) {
  hub().PressedPvPBtn();
  Run(0.5f);
  UIScene& popup = *hub().EnterNamePopUp;
  ASSERT_TRUE(popup.gameObject().activeSelf());
  EXPECT_FALSE(FindMatchUi::Instance().searching());
  // The spaces and the tab around the name must be gone from the stored value, which is checked
  // below as plain "Ace".
  hub().playerName->SetText("  Ace\t");
  Tap(popup.transform(), "Panel/ConfName");
  Run(0.5f);
  EXPECT_FALSE(popup.gameObject().activeSelf());
  EXPECT_EQ(store().Name(), "Ace");
  EXPECT_TRUE(FindMatchUi::Instance().searching());
  EXPECT_TRUE(hub().raycastPrevent->activeSelf());
}

TEST_F(VersusMenuTest, TheEntryPanelSlidesInAsksANameOnceAndSlidesOut) {
  PvpUI* panel = ServiceSlot<PvpUI>::registered();
  ASSERT_NE(panel, nullptr);
  EXPECT_FALSE(panel->panel->activeSelf());
  panel->Init();
  Run(0.6f);
  EXPECT_TRUE(panel->panel->activeSelf());
  // Positions are compared exactly, so the slide must land on its end point and the 0.6 s run must
  // outlast it.
  EXPECT_EQ(At(panel->pvp), glm::vec2(600.0f, 80.0f));
  EXPECT_EQ(At(panel->ranking), glm::vec2(-600.0f, 80.0f));
  EXPECT_EQ(At(panel->backBtn), glm::vec2(50.0f, -50.0f));
  // Before the first match the name popup opens over it; an empty name is refused.
  UIScene& popup = *panel->EnterNamePopUp;
  ASSERT_TRUE(popup.gameObject().activeSelf());
  // Blanks alone count as empty once trimmed, so the popup stays open and waits for a real name.
  panel->NameInput->SetText("   ");
  Tap(popup.transform(), "Panel/ConfName");
  Run(0.5f);
  EXPECT_TRUE(popup.gameObject().activeSelf());
  panel->NameInput->SetText("Neo");
  Tap(popup.transform(), "Panel/ConfName");
  Run(0.5f);
  EXPECT_FALSE(popup.gameObject().activeSelf());
  EXPECT_EQ(store().Name(), "Neo");

  Tap(panel->transform(), "Room/Back");
  Run(0.6f);
  EXPECT_FALSE(panel->panel->activeSelf());
  // Closing parks the two halves far off on opposite sides, 2500 to the right and 2500 to the
  // left, at the same height they had when open.
  EXPECT_EQ(At(panel->pvp), glm::vec2(2500.0f, 80.0f));
  EXPECT_EQ(At(panel->ranking), glm::vec2(-2500.0f, 80.0f));

  // After the first match the panel opens without asking.
  engine::PlayerPrefs::SetInt("FirstPlayOnline", 1);
  // The same key that setting up a first match writes, set by hand here so that no match has to be
  // played.
  panel->Init();
  Run(0.6f);
  EXPECT_TRUE(panel->panel->activeSelf());
  EXPECT_FALSE(popup.gameObject().activeSelf());
}

}  // namespace
