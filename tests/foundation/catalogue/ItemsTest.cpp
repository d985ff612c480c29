/*
 * Checks item keys and what the player's store keeps about items: ownership, trials, the ticket,
 * kit stock, best scores, face slots and watch counters. Each test acts through the store and then
 * often reads the raw PlayerPrefs text, because that text is the saved format and must stay
 * readable for existing saves. Lists are joined with "-" and pairs with ":". Time comes from now_,
 * which tests move by hand.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "engine/prefs/PlayerPrefs.h"
#include "foundation/catalogue/items/ShopType.h"
#include "tests/support/game/FoundationTest.h"

namespace {

using engine::PlayerPrefs;
using Keys = std::vector<std::string>;

class ItemsTest : public FoundationTest {
 protected:
  // Makes the store on the first call and hands out the same one afterwards, so a test can call it
  // freely without building a second store.
  PlayerPersistentData& store() { return store_ ? *store_ : *(store_ = &MakeStore()); }
  PlayerPersistentData* store_ = nullptr;
};

TEST(ItemKey, KindNameAndIdWithoutSeparator) {
  EXPECT_EQ(ItemKey(SHOP_TYPE::DOLL, 12), "DOLL12");
  EXPECT_EQ(ItemKey(SHOP_TYPE::LEVEL, 3), "LEVEL3");
  EXPECT_EQ(ItemKey(SHOP_TYPE::VEHICLE, 0), "VEHICLE0");
  EXPECT_EQ(ItemKey(SHOP_TYPE::KIT, 1), "KIT1");
  // An empty key lets callers tell "none" from a real item; 0 is a real id, as VEHICLE0 shows.
  EXPECT_EQ(ItemKey(SHOP_TYPE::PROP, -1), "");  // -1 is none: no key
  EXPECT_EQ(static_cast<int>(SHOP_TYPE::LEVEL), 6);
}

TEST_F(ItemsTest, UnlockKeepsOrderAndARepeatGoesAtTheNextRead) {
  auto& s = store();
  s.unlockItem("VEHICLE2");
  s.unlockItem("LEVEL3");
  s.unlockItem("VEHICLE2");
  // Unlocking appends without looking for an earlier copy, and DOLL0 leads the list although
  // nobody unlocked it. Reading the list keeps the first copy only, so the text written by the
  // next unlock no longer has the second VEHICLE2.
  EXPECT_EQ(PlayerPrefs::GetString("ShopItemOwned"), "DOLL0-VEHICLE2-LEVEL3-VEHICLE2");
  EXPECT_EQ(s.listShopItemOwned(), (Keys{"DOLL0", "VEHICLE2", "LEVEL3"}));
  s.unlockItem("DOLL4");
  EXPECT_EQ(PlayerPrefs::GetString("ShopItemOwned"), "DOLL0-VEHICLE2-LEVEL3-DOLL4");
}

TEST_F(ItemsTest, OwnershipRules) {
  auto& s = store();
  s.unlockItem("DOLL12");
  struct Case {
    const char* key;
    int id;
    bool owned;
  };
  // Keys are compared whole: owning DOLL12 gives neither DOLL1 nor DOLL123. An id of -1 means none
  // and counts as owned whatever the key says, so VEHICLE3 is owned with -1 but not with 3.
  const Case cases[] = {
      {"DOLL0", 0, true}, {"DOLL12", 12, true},   {"DOLL1", 1, false},    {"DOLL123", 123, false},
      {"KIT2", -1, true}, {"VEHICLE3", -1, true}, {"VEHICLE3", 3, false}, {"LEVEL5", 5, false},
  };
  for (const auto& c : cases) EXPECT_EQ(s.hasShopItem(c.key, c.id), c.owned) << c.key;
}

TEST_F(ItemsTest, TicketOwnsEveryVehicleButNoDollWhileItRuns) {
  auto& s = store();
  s.SetUsingTicket(true);
  s.SetTicketTriggeredTime(LocalClock::LocalNow());
  EXPECT_TRUE(s.hasShopItem("VEHICLE7", 7));
  EXPECT_TRUE(s.hasShopItem("VEHICLE0", 0));
  EXPECT_FALSE(s.hasShopItem("DOLL7", 7));
  // A ticket runs for 600 seconds: it still holds after 599 and has ended at exactly 600.
  now_ += std::chrono::seconds(599);
  EXPECT_TRUE(s.isUsingTicket());
  // Past its end it reads as ended, before any countdown has noticed.
  now_ += std::chrono::seconds(1);
  EXPECT_FALSE(s.isUsingTicket());
  EXPECT_FALSE(s.hasShopItem("VEHICLE7", 7));
  // Asking does not clear the stored flag; the end is worked out from the start time. That is why
  // a new start time alone, further down, makes the ticket run again.
  EXPECT_EQ(PlayerPrefs::GetInt("UsingTicket"), 1);
  // A start that does not read counts as long past.
  PlayerPrefs::SetString("Ticket", "not a moment");
  EXPECT_FALSE(s.isUsingTicket());
  s.SetTicketTriggeredTime(LocalClock::LocalNow());
  EXPECT_TRUE(s.isUsingTicket());
  s.SetUsingTicket(false);
  EXPECT_FALSE(s.hasShopItem("VEHICLE7", 7));
}

TEST_F(ItemsTest, UnlockAllOwnsEverything) {
  auto& s = store();
  s.UnlockAll = true;
  EXPECT_TRUE(s.hasShopItem("DOLL9", 9));
  // The switch also answers for trials, although PROP3 has no trial entry.
  EXPECT_TRUE(s.hasRemainTempShopItem("PROP3"));
}

TEST_F(ItemsTest, TrialLastsItsPlays) {
  auto& s = store();
  // True here means that no trial is stored: it turns false once VEHICLE4 is on trial and true
  // again when the last play is used up.
  EXPECT_TRUE(s.ExistTmpItem());
  s.tempUnlockItem("VEHICLE4", 2);
  EXPECT_EQ(PlayerPrefs::GetString("ShopItemTempOwned"), "DOLL0-VEHICLE4:2");
  EXPECT_TRUE(s.hasShopItem("VEHICLE4", 4));
  EXPECT_FALSE(s.ExistTmpItem());
  EXPECT_EQ(s.getRemainTempItem("VEHICLE4"), 2);
  // Each call uses up one play of every trial. VEHICLE4 goes from 2 to 1 and stays owned, then
  // reaches 0 and its entry is removed from the text.
  s.updateRemainTempItem();
  EXPECT_EQ(s.getRemainTempItem("VEHICLE4"), 1);
  EXPECT_TRUE(s.hasShopItem("VEHICLE4", 4));
  s.updateRemainTempItem();
  EXPECT_FALSE(s.hasShopItem("VEHICLE4", 4));
  EXPECT_EQ(PlayerPrefs::GetString("ShopItemTempOwned"), "DOLL0");
  EXPECT_TRUE(s.ExistTmpItem());
}

TEST_F(ItemsTest, TrialEntriesKeepTheirOrderAndMatchWholeKeys) {
  auto& s = store();
  s.tempUnlockItem("DOLL12", 2);
  s.tempUnlockItem("DOLL0", 2);  // the placeholder is never a trial
  s.tempUnlockItem("VEHICLE4", 3);
  s.tempUnlockItem("DOLL12", 1);  // an existing entry is not removed
  EXPECT_EQ(s.shopItemTempOwned(), (Keys{"DOLL0", "DOLL12:2", "VEHICLE4:3", "DOLL12:1"}));
  EXPECT_FALSE(s.hasShopItem("DOLL1", 1));
  EXPECT_EQ(s.getRemainTempItem("DOLL1"), 0);
  // Repeated keys are not added up: the entries 2 and 1 for DOLL12 read as 2.
  EXPECT_EQ(s.getRemainTempItem("DOLL12"), 2);  // the first entry of the key
  EXPECT_EQ(s.getRemainTempItem("DOLL0"), 0);
  s.updateRemainTempItem();
  // All entries drop by one, the second DOLL12 entry reaches 0 and goes, and the rest keep their
  // order.
  EXPECT_EQ(s.shopItemTempOwned(), (Keys{"DOLL0", "DOLL12:1", "VEHICLE4:2"}));
}

TEST_F(ItemsTest, MalformedTrialTextReadsWhatItCan) {
  auto& s = store();
  PlayerPrefs::SetString("ShopItemTempOwned", "VEHICLE4:2-DOLL3:x-:5-KIT1");
  // Only VEHICLE4:2 has both a key and a number. DOLL0 is put in front even when the stored text
  // lacks it, and the next update writes the cleaned list back, so the unreadable entries are then
  // gone for good.
  EXPECT_EQ(s.shopItemTempOwned(), (Keys{"DOLL0", "VEHICLE4:2"}));
  s.updateRemainTempItem();
  EXPECT_EQ(PlayerPrefs::GetString("ShopItemTempOwned"), "DOLL0-VEHICLE4:1");
}

TEST_F(ItemsTest, KitStockHasNoLowerBound) {
  auto& s = store();
  s.GainKit("KIT2", 3);
  EXPECT_EQ(s.KitAmount("KIT2"), 3);
  // Four uses of a stock of three leave -1: ConsumeKit does not check, so a caller that needs a
  // kit has to ask KitAmount first.
  for (int i = 0; i < 4; ++i) s.ConsumeKit("KIT2");
  EXPECT_EQ(s.KitAmount("KIT2"), -1);
  EXPECT_EQ(PlayerPrefs::GetInt("KIT2"), -1);
  EXPECT_EQ(s.KitAmount("KIT1"), 0);
}

TEST_F(ItemsTest, BestScoreIsKeptPerLevel) {
  auto& s = store();
  EXPECT_TRUE(s.setBestScore(3, 500));
  EXPECT_FALSE(s.setBestScore(3, 400));
  // Equalling the best does not count as a new best; only a higher score returns true.
  EXPECT_FALSE(s.setBestScore(3, 500));
  EXPECT_TRUE(s.setBestScore(3, 600));
  EXPECT_EQ(s.getBestScore(3), 600);
  EXPECT_TRUE(s.setBestScore(0, 10));
  // Entries are written as "level:score" in level order, so level 0 comes before level 3 although
  // it was set later.
  EXPECT_EQ(PlayerPrefs::GetString("BestScore"), "0:10-3:600");
  EXPECT_EQ(s.getBestScore(5), 0);
}

TEST_F(ItemsTest, BestScoresAre64BitAndUnreadableEntriesSurvive) {
  auto& s = store();
  PlayerPrefs::SetString("BestScore", "junk-2:5000000000");
  EXPECT_EQ(s.getBestScore(2), 5000000000LL);
  EXPECT_TRUE(s.setBestScore(2, 6000000000LL));
  EXPECT_TRUE(s.setBestScore(4, 1));
  // A changed score replaces its entry in place, and "junk", which cannot be read, is carried
  // along unlike an unreadable trial entry. The scores are beyond 32 bits.
  EXPECT_EQ(PlayerPrefs::GetString("BestScore"), "junk-2:6000000000-4:1");
  PlayerPrefs::SetString("BestScore", "");
  EXPECT_TRUE(s.setBestScore(1, 7));
  EXPECT_EQ(PlayerPrefs::GetString("BestScore"), "1:7");
}

TEST_F(ItemsTest, FaceSlotsChangeOneDigitAndShortTextsArePadded) {
  auto& s = store();
  s.SetSlotState(5, SlotState::JustBought);
  // One digit for each of 14 slots, counted from 0: 0 none, 1 just bought, 2 used. The first two
  // slots start as used, and only the digit at index 5 has changed.
  EXPECT_EQ(PlayerPrefs::GetString("CustomFaceSlotOwned"), "22000100000000");
  s.SetSlotState(5, SlotState::Used);
  EXPECT_EQ(s.CustomFaceSlotState(5), SlotState::Used);
  EXPECT_EQ(s.CustomFaceSlotState(0), SlotState::Used);
  EXPECT_EQ(s.CustomFaceSlotState(2), SlotState::None);

  PlayerPrefs::SetString("CustomFaceSlotOwned", "21");
  // A text shorter than 14 digits is filled with zeros on the right, so older digits keep their
  // slots and slot 13 can be written.
  EXPECT_EQ(s.customFaceSlotState(), "21000000000000");
  EXPECT_EQ(s.CustomFaceSlotState(13), SlotState::None);
  s.SetSlotState(13, SlotState::JustBought);
  EXPECT_EQ(PlayerPrefs::GetString("CustomFaceSlotOwned"), "21000000000001");
  s.SetSlotState(20, SlotState::Used);  // no such slot
  EXPECT_EQ(PlayerPrefs::GetString("CustomFaceSlotOwned"), "21000000000001");
}

TEST_F(ItemsTest, WatchedCountersAreKeyedByTheCallersKey) {
  auto& s = store();
  s.setTotalWatched("DOLL3", 2);
  s.setTotalWatched("Ice Cave", 1);
  EXPECT_EQ(s.getTotalWatched("DOLL3"), 2);
  EXPECT_EQ(s.getTotalWatched("Ice Cave"), 1);
  // The counter sits under the caller's key exactly as given, with no prefix, so a level name with
  // a space works as well as an item key.
  EXPECT_EQ(PlayerPrefs::GetInt("Ice Cave"), 1);
}

}  // namespace
