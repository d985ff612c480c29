#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "content/scenes/BuildList.h"
#include "content/scenes/PersistentServices.h"
#include "engine/core/Resources.h"
#include "engine/prefs/PlayerPrefs.h"
#include "menus/daily/DailySale.h"
#include "menus/daily/DailySaleChildUI.h"
#include "tests/menus/daily/DailyTest.h"

namespace {

// One deal of four offers: coins for an ad, 4 of KIT2 for "500" coins, all kits for a price
// that is no number, and an energy offer for an ad.
constexpr const char* kDeal = R"({"dataDailySales": [{"infoSales": [
    {"eTypeDailySale": 0, "amounts": [700], "eTypeSale": 1, "price": ""},
    {"eTypeDailySale": 1, "amounts": [0, 4, 2], "eTypeSale": 0, "price": "500"},
    {"eTypeDailySale": 3, "amounts": [1, 2, 3], "eTypeSale": 0, "price": "free!"},
    {"eTypeDailySale": 4, "amounts": [3], "eTypeSale": 1, "price": ""}]}]})";

class DailySaleTest : public DailyTest {
 protected:
  DailySaleTest() {
    engine::Resources::Register("SO/ScriptableObjectDailyDeal", nlohmann::json::parse(kDeal));
  }
  DailySale& sale() const { return DailySale::Instance(); }
  DailySaleChildUI& Cell(int id) const {
    DailySaleChildUI* cell = sale()
                                 .contents[static_cast<std::size_t>(id)]
                                 ->gameObject()
                                 .GetComponentInChildren<DailySaleChildUI>(true);
    EXPECT_NE(cell, nullptr);
    return *cell;
  }
  bool Taken(int id) const { return Cell(id).lockObj->activeSelf(); }
};

TEST_F(DailySaleTest, CellsByKindAndWhatTheyPay) {
  OpenMenu();
  sale().Show();
  Run(0.8f);
  EXPECT_TRUE(sale().ui->activeSelf());
  EXPECT_TRUE(sale().backBtn->gameObject().activeSelf());
  EXPECT_NE(dynamic_cast<DailySaleChildCoin*>(&Cell(0)), nullptr);
  EXPECT_NE(dynamic_cast<DailySaleChildItem*>(&Cell(1)), nullptr);
  EXPECT_NE(dynamic_cast<DailySaleChildAllItem*>(&Cell(2)), nullptr);
  EXPECT_NE(dynamic_cast<DailySaleChildItemAndCoin*>(&Cell(3)), nullptr);  // energy
  EXPECT_EQ(static_cast<DailySaleChildItem&>(Cell(1)).amountTxt->text, "x4");
  EXPECT_EQ(Cell(1).coinTxt->text, "500");
  EXPECT_TRUE(Cell(1).buyBtn[0]->activeSelf());
  EXPECT_FALSE(Cell(1).buyBtn[1]->activeSelf());

  // Exactly the price: taken, 4 of KIT2 only, no coins left; a second buy is refused.
  store().SetCoin(500);
  Cell(1).PressedBuyBtn();
  EXPECT_EQ(store().Coin(), 0);
  EXPECT_EQ(Kit(1), 4);
  EXPECT_EQ(Kit(2), 0);
  EXPECT_TRUE(Taken(1));
  store().SetCoin(5000);
  Cell(1).PressedBuyBtn();
  EXPECT_EQ(store().Coin(), 5000);
  EXPECT_EQ(Kit(1), 4);

  // A price that is no number cannot be paid.
  Cell(2).PressedBuyBtn();
  EXPECT_EQ(store().Coin(), 5000);
  EXPECT_FALSE(Taken(2));
  EXPECT_EQ(Kit(0), 0);

  // The ad offer: granted once, however the ad's completion and a second press meet.
  WaitForRewardedAd();
  Cell(0).PressedBuyBtn();
  CloseAd();
  EXPECT_EQ(store().Coin(), 5700);
  EXPECT_TRUE(Taken(0));
  Cell(0).PressedBuyBtn();
  EXPECT_FALSE(ads().showing().has_value());
  EXPECT_EQ(store().Coin(), 5700);

  // The energy offer is taken and grants nothing.
  WaitForRewardedAd();
  Cell(3).PressedBuyBtn();
  CloseAd();
  EXPECT_TRUE(Taken(3));
  EXPECT_EQ(store().Coin(), 5700);
  EXPECT_EQ(store().dailyDealBought, (std::array<int, 4>{1, 1, 0, 1}));

  sale().Hide();
  Run(0.8f);
  EXPECT_FALSE(sale().ui->activeSelf());
}

TEST_F(DailySaleTest, TooFewCoinsBuyNothingAndATakenOfferStaysTaken) {
  OpenMenu();
  sale().Show();
  store().SetCoin(499);
  Cell(1).PressedBuyBtn();
  EXPECT_EQ(store().Coin(), 499);
  EXPECT_EQ(Kit(1), 0);
  EXPECT_FALSE(Taken(1));
  EXPECT_EQ(toast(), "Not enough coin, get more coin here");
  store().SetCoin(600);
  Cell(1).PressedBuyBtn();
  ASSERT_TRUE(Taken(1));
  ReloadMenu();
  sale().Show();
  EXPECT_TRUE(Taken(1));
  EXPECT_FALSE(Taken(0));
}

TEST_F(DailySaleTest, AStoredFlagArrayOfTheWrongLengthReadsAsFourZeros) {
  store().dailyDealBought = {1, 0, 1, 0};
  store().SaveDailyDeal();
  const std::string four = Stored("DailyDealBought");
  engine::PlayerPrefs::SetString("DailyDealBought", four.substr(0, four.size() / 2));
  Relaunch();
  EnsurePersistentServices();
  Frames(1, 0.02f);
  EXPECT_EQ(store().dailyDealBought, (std::array<int, 4>{0, 0, 0, 0}));
}

TEST_F(DailySaleTest, TheCountdownRunsToTheMidnightAfterTheAppStarted) {
  SetNow({2024, 3, 7, 23, 59, 30});
  Relaunch();  // the store's day is the day of the start
  RegisterScenes();
  EnsurePersistentServices();
  Frames(1, 0.02f);
  OpenMenu();
  EXPECT_EQ(sale().timeCountDown->text, "00:00:30");
  EXPECT_EQ(sale().timeCountDownHome->text, "00:00:30");
  Advance(40);
  Run(1.1f);
  EXPECT_EQ(sale().timeCountDown->text, "00:00:00");  // past midnight, no restart
  Advance(3600);
  Run(1.1f);
  EXPECT_EQ(sale().timeCountDownHome->text, "00:00:00");
}

}  // namespace
