#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "foundation/catalogue/AchievementTiers.h"
#include "foundation/catalogue/GameData.h"
#include "tests/support/game/FoundationTest.h"

namespace {

using engine::PlayerPrefs;
namespace tiers = achievement_tiers;

// A store and a catalogue whose pool holds kind 3's three tiers (targets 25, 50 and 100;
// prizes 10, 20 and 40 coins) and an untiered record.
class AchievementTiersTest : public FoundationTest {
 protected:
  void SetUp() override {
    store_ = &MakeStore();
    store_->SetCoin(0);
    data_ = &engine::GameObject::Create("GameData")->AddComponent<GameData>();
    data_->achievementPool = Pool();
  }
  static std::vector<GameAchievement> Pool() {
    return {GameAchievement(0, 3, "", 25, 10, "Bones1"), GameAchievement(1, 8, "", 5, 1, "Coins"),
            GameAchievement(2, 13, "", 50, 20, "Bones2"),
            GameAchievement(3, 20, "", 100, 40, "Bones3")};
  }
  // The states of tiers 1, 2 and 3, as "012".
  std::string States() const {
    std::string states;
    for (const GameAchievement& a : data_->achievementPool)
      if (a.kind() == 3) states += std::to_string(a.currentState());
    return states;
  }
  // Claims every claimable tier in pool order, once; returns the coins paid.
  int ClaimAll() {
    const int before = store_->Coin();
    for (int element : {3, 13, 20}) data_->GetRewardAchievement(element);
    return store_->Coin() - before;
  }

  PlayerPersistentData* store_ = nullptr;
  GameData* data_ = nullptr;
};

TEST_F(AchievementTiersTest, ElementsNameTheirKindAndTier) {
  struct Case {
    int element, kind, tier;
  };
  for (const Case c : {Case{1, 1, 1}, Case{7, 7, 1}, Case{11, 1, 2}, Case{17, 7, 2}, Case{18, 1, 3},
                       Case{24, 7, 3}}) {
    const auto tier = tiers::TierOfElement(c.element);
    ASSERT_TRUE(tier) << c.element;
    EXPECT_EQ(tier->kind, c.kind) << c.element;
    EXPECT_EQ(tier->tier, c.tier) << c.element;
  }
  for (int element : {0, 8, 9, 10, 25, -1}) EXPECT_FALSE(tiers::TierOfElement(element)) << element;
}

TEST_F(AchievementTiersTest, RunsFeedTheKindOnceAndTiersPayInTurn) {
  // Each step: the broken bones of one run, fed under all three tier elements as the run
  // controllers' three groups do, then the claimable tiers claimed.
  struct Case {
    int bones;
    const char* statesBeforeClaim;
    int paid;
    const char* statesAfter;
  };
  const Case cases[] = {
      {10, "000", 0, "000"},   // 10: below tier 1
      {15, "100", 10, "200"},  // 25: tier 1 reached and paid
      {0, "200", 0, "200"},    // a second claim pays nothing
      {60, "210", 20, "220"},  // 85: tier 2
      {5, "220", 0, "220"},    // 90: tier 3 not reached
      {10, "221", 40, "222"},  // 100: tier 3
      {500, "222", 0, "222"},  // every tier paid: nothing more
  };
  std::int64_t total = 0;
  for (const Case& c : cases) {
    for (int element : {3, 13, 20}) data_->AchievementUpdate(element, c.bones);
    total += c.bones;
    EXPECT_EQ(tiers::Read(3).amount, total) << "counted once per run";
    EXPECT_EQ(States(), c.statesBeforeClaim) << total;
    EXPECT_EQ(ClaimAll(), c.paid) << total;
    EXPECT_EQ(States(), c.statesAfter) << total;
  }
  EXPECT_EQ(PlayerPrefs::GetString("BreakBonesTiers"), "600:3");
  EXPECT_EQ(store_->Coin(), 70);
  EXPECT_EQ(data_->CountComplete(), 3);
}

TEST_F(AchievementTiersTest, AnAmountThatJumpsTwoTiersPaysThemOneClaimAtATime) {
  data_->AchievementUpdate(3, 70);
  EXPECT_EQ(States(), "100");  // tier 2's target is reached, but tier 1 is not claimed yet
  // Claiming tier 2 first pays nothing: the tiers below it are unclaimed.
  EXPECT_FALSE(data_->achievementPool[2].TakeReward());
  EXPECT_EQ(store_->Coin(), 0);
  EXPECT_TRUE(data_->achievementPool[0].TakeReward());
  EXPECT_EQ(States(), "210");
  EXPECT_FALSE(data_->achievementPool[0].TakeReward());  // a second press pays nothing
  EXPECT_TRUE(data_->achievementPool[2].TakeReward());
  EXPECT_EQ(States(), "220");
  EXPECT_EQ(store_->Coin(), 30);
}

TEST_F(AchievementTiersTest, OldFormsReadIntoTheNewOneWithoutLosingAmounts) {
  // The kind's one record "amount:state" with the old screen's check flag, and each tier's
  // own record of earlier content.
  struct Case {
    const char* shown;  // "" when absent
    int flag;
    std::vector<const char*> ownRecords;  // tiers 1, 2, 3; "" when absent
    const char* progress;
  };
  const Case cases[] = {
      {"20:0", 0, {"", "", ""}, "20:0"},
      {"30:1", 0, {"", "", ""}, "30:0"},    // claimable, not claimed
      {"30:2", 0, {"", "", ""}, "30:1"},    // claimed before the screen raised its flag
      {"30:2", 1, {"", "", ""}, "30:1"},    // the flag counted that claim already
      {"40:0", 1, {"", "", ""}, "40:1"},    // working on tier 2
      {"60:2", 1, {"", "", ""}, "60:2"},    // tier 2 claimed, flag not yet raised
      {"60:2", 2, {"", "", ""}, "60:2"},    // the flag counted it
      {"120:2", 2, {"", "", ""}, "120:3"},  // tier 3 claimed
      {"", 0, {"25:2", "50:1", "77:0"}, "77:1"},
      {"", 0, {"25:2", "50:2", "101:2"}, "101:3"},
      {"", 0, {"30:1", "30:0", "30:0"}, "30:0"},
      {"", 0, {"25:0", "60:2", "60:0"}, "60:2"},  // a tier paid before the one below: none twice
      {"90:0", 1, {"26:2", "51:1", "53:0"}, "90:1"},
      {"bad", 0, {"", "x", "12:0"}, "12:0"},  // unreadable records are left out
  };
  for (const Case& c : cases) {
    PlayerPrefs::DeleteAll();
    if (*c.shown) PlayerPrefs::SetString("BreakBones", c.shown);
    PlayerPrefs::SetInt("checkAchie3", c.flag);
    const char* own[] = {"Bones1", "Bones2", "Bones3"};
    for (std::size_t i = 0; i < 3; ++i)
      if (*c.ownRecords[i]) PlayerPrefs::SetString(own[i], c.ownRecords[i]);
    tiers::SettleOldForms(Pool());
    EXPECT_EQ(PlayerPrefs::GetString("BreakBonesTiers"), c.progress) << c.shown;
    // Once settled, the old records are read no more (and are kept as they were).
    PlayerPrefs::SetString("BreakBones", "999:0");
    tiers::SettleOldForms(Pool());
    EXPECT_EQ(PlayerPrefs::GetString("BreakBonesTiers"), c.progress) << c.shown;
  }
  // A kind without any old record gets no record written.
  PlayerPrefs::DeleteAll();
  tiers::SettleOldForms(Pool());
  EXPECT_FALSE(PlayerPrefs::HasKey("BreakBonesTiers"));
}

TEST_F(AchievementTiersTest, TheCatalogueSettlesOldFormsWhenItWakes) {
  engine::Object::Destroy(&data_->gameObject());
  Frames(1);
  PlayerPrefs::SetString("BreakBones", "55:2");
  PlayerPrefs::SetInt("checkAchie3", 1);
  {
    engine::BuildScope scope;
    engine::GameObject::Create("Catalogue")->AddComponent<GameData>().achievementPool = Pool();
  }
  EXPECT_EQ(PlayerPrefs::GetString("BreakBonesTiers"), "55:2");
}

}  // namespace
