/*
 * Checks three ways to play with something not owned: a timed vehicle ticket, an item lent for two
 * launches after an ad, and a single trial of a locked map. The fixture puts its own time behind
 * LocalClock, so a ticket's stored start is measured against a fixed moment while countdowns
 * advance with the stepped frames. State that the scene reads on loading is written before
 * StartRun. The tests then drive the offer and ticket components and read back labels and stored
 * strings.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/prefs/PlayerPrefs.h"
#include "foundation/catalogue/GameData.h"
#include "foundation/save/PlayerPersistentData.h"
#include "foundation/save/VehicleTicket.h"
#include "foundation/save/codec/LocalClock.h"
#include "gameplay/run/GameController.h"
#include "gameplay/screens/IngameRefs.h"
#include "gameplay/screens/IngameUIController.h"
#include "gameplay/screens/TicketTime.h"
#include "gameplay/screens/WatchForFreeTrialItem.h"
#include "tests/support/game/RunScreenTest.h"
#include "tests/support/game/TutorialDone.h"

namespace {

using Clock = LocalClock::TimePoint;

// Late in the evening, so the 30 hours added below run across two midnights.
const Clock kNow = LocalDateTime{2026, 12, 29, 22, 0, 0}.ToTimePoint();

class TrialAndTicketTest : public RunScreenTest {
 protected:
  TrialAndTicketTest() {
    StoreTutorialDone(player());
    // The source reads now_ at each call and holds a pointer to this fixture.
    LocalClock::SetNowSource([this] { return now_; });
  }
  // Drops the source that points to this fixture, so the shared clock cannot call into it once it
  // is destroyed.
  ~TrialAndTicketTest() override { LocalClock::SetNowSource({}); }

  static WatchForFreeTrialItem& Offer() { return *WatchForFreeTrialItem::instance(); }
  static bool OfferOpen() { return Offer().popUp->gameObject().activeSelf(); }
  static TicketTime& Ticket() {
    return *IngameRefs::Instance().FreeVehicleTicket()->GetComponent<TicketTime>();
  }
  // Entries are joined by dashes, and a lent item carries its launches left after a colon, as in
  // DOLL0-VEHICLE3:2. DOLL0 alone is the fallback when nothing is stored.
  static std::string Trials() {
    return engine::PlayerPrefs::GetString("ShopItemTempOwned", "DOLL0");
  }
  // A seed whose first draw of 0 or 1 is `kind`.
  static std::uint64_t SeedDrawing(int kind) {
    // The search leaves the generator one draw past the seed it returns, so the caller has to seed
    // again with the result. A kind other than 0 or 1 would loop for ever.
    for (std::uint64_t seed = 1;; ++seed) {
      engine::Random::InitState(seed);
      if (engine::Random::Range(0, 2) == kind) return seed;
    }
  }

  // No test moves it, so a countdown that advances does so by frame time.
  Clock now_ = kNow;
};

TEST_F(TrialAndTicketTest, TicketTimeLeftIsClampedToTheTicketAndShownAsHoursMinutesSeconds) {
  const LocalDateTime start = LocalDateTime::FromTimePoint(kNow);
  // Time left is 600 minus the time since the start, kept within 0 and 600: 100 s after gives 500,
  // and 50 s before would give 650 and is cut to 600.
  const struct {
    Clock now;
    float left;
  } cases[] = {
      {kNow + std::chrono::seconds(100), 500.0f},  // taken 100 s ago
      {kNow - std::chrono::seconds(50), 600.0f},   // the clock set back
      {kNow + std::chrono::seconds(600), 0.0f},    // just over
      {kNow + std::chrono::hours(30), 0.0f},       // long over
  };
  for (const auto& c : cases)
    EXPECT_FLOAT_EQ(VehicleTicket::SecondsLeft(start, c.now, 600.0f), c.left);
  EXPECT_FLOAT_EQ(VehicleTicket::SecondsLeft(LocalDateTime{2017, 12, 20, 0, 0, 0}, kNow, 600.0f),
                  0.0f);
  // Fractions are cut, not rounded (59.9 shows 59). Hours have no leading zero: 3909 is 3600 + 300
  // + 9, so 1:05:09.
  const std::pair<float, const char*> texts[] = {{500.0f, "0:08:20"},
                                                 {3909.0f, "1:05:09"},
                                                 {59.9f, "0:00:59"},
                                                 {0.0f, "0:00:00"},
                                                 {36000.0f, "10:00:00"}};
  for (const auto& [seconds, text] : texts) EXPECT_EQ(TicketTime::Format(seconds), text) << seconds;
}

TEST_F(TrialAndTicketTest, ATicketTakenBeforeTheSceneLoadGoesOnFromItsStart) {
  player().SetUsingTicket(true);
  // Must be stored before StartRun, because the countdown picks up the start when the scene loads.
  player().SetTicketTriggeredTime(LocalDateTime::FromTimePoint(kNow - std::chrono::seconds(100)));
  StartRun();
  EXPECT_TRUE(Ticket().targetDisplay->activeSelf());
  // The field holds the start relative to now, hence the minus sign. With 500 s left of 600, the
  // label below reads 0:08:20.
  EXPECT_FLOAT_EQ(TicketTime::expiringTime, -100.0f) << "read as taken 100 s ago";
  // The scene loaded again: the countdown reads the stored start anew and shows the same
  // ticket at once.
  Ticket().Cast();
  EXPECT_EQ(Ticket().lbTime->text, "0:08:20");
  EXPECT_TRUE(player().hasShopItem("VEHICLE6", 6));
}

TEST_F(TrialAndTicketTest, WithTheDefaultStartTheCountdownEndsAtOnce) {
  // No start time is stored here, and the default one is long past, so the ticket is ended and its
  // flag cleared on loading.
  player().SetUsingTicket(true);
  StartRun();
  EXPECT_FALSE(Ticket().targetDisplay->activeSelf());
  EXPECT_EQ(engine::PlayerPrefs::GetInt("UsingTicket"), 0);
  EXPECT_FALSE(player().hasShopItem("VEHICLE6", 6));
}

TEST_F(TrialAndTicketTest, AGrantedTicketWaitsForItsButtonThenRunsOut) {
  player().SetUsingTicket(true);
  // Marks the ticket as granted but not begun, which keeps the load from ending it as in the test
  // above.
  GameData::instance()->startTicket = true;
  StartRun();
  EXPECT_TRUE(player().isUsingTicket()) << "a granted ticket counts before it starts";
  // Shortened so that the 55 frames of 0.1 s below, 5.5 s in all, outlast it.
  Ticket().rewardDuration = 5.0f;
  Ticket().Display();
  Ticket().Cast();
  EXPECT_FALSE(GameData::instance()->startTicket);
  EXPECT_EQ(Ticket().lbTime->text, "0:00:05");
  // Cast again: still one countdown, from the stored start.
  Ticket().Cast();
  Frames(10, 0.1f);
  EXPECT_EQ(Ticket().lbTime->text, "0:00:04");
  Frames(45, 0.1f);
  EXPECT_FALSE(Ticket().targetDisplay->activeSelf());
  EXPECT_EQ(engine::PlayerPrefs::GetInt("UsingTicket"), 0);
}

TEST_F(TrialAndTicketTest, AWatchedOfferLendsTheItemForTwoLaunches) {
  EXPECT_EQ(WatchForFreeTrialItem::OfferText("Scooter"), " Watch for free trial Scooter twice");
  StartRun();
  ItemTemplate scooter = GameData::instance()->vehiclePoolPrefab[3];
  Offer().SetData(scooter, SHOP_TYPE::VEHICLE);
  EXPECT_EQ(Offer().desText->text, " Watch for free trial Cannon twice");
  EXPECT_EQ(engine::PlayerPrefs::GetString("tempItemString"), "VEHICLE3");
  // The click only asks for the ad; the loan is made when the ad is reported as watched.
  Offer().ClickWatch();
  EXPECT_EQ(Trials(), "DOLL0") << "nothing lent before the ad is watched";
  calls_->WatchAds();
  EXPECT_EQ(Trials(), "DOLL0-VEHICLE3:2");
  EXPECT_TRUE(player().hasShopItem("VEHICLE3", 3));
  EXPECT_TRUE(Offer().itemStatus->activeSelf());
  EXPECT_EQ(Offer().timeRemainTxt->text, "2");
  Frames(30);
  EXPECT_FALSE(OfferOpen());

  run().startSimulate(0.5f);
  EXPECT_EQ(Trials(), "DOLL0-VEHICLE3:1");
  EXPECT_EQ(Offer().timeRemainTxt->text, "1");
  // The reference turns null when the old controller is destroyed. Without that check the wait
  // could end on a controller from before the reset.
  const engine::Ref<GameController> before = &run();
  run().resetSimulate();
  ASSERT_TRUE(FramesUntil([&before] {
    const GameController* live = GameController::instance();
    return !before && live && live->State() == GAMESTATE::PREGAME_READY &&
           WatchForFreeTrialItem::instance();
  }));
  Frames(2);
  // Loading the scene again costs nothing; only a launch counts down.
  EXPECT_EQ(Trials(), "DOLL0-VEHICLE3:1");
  EXPECT_FALSE(OfferOpen()) << "no offer while a trial is lent";
  run().startSimulate(0.5f);
  // The last launch removes the entry instead of leaving a count of 0.
  EXPECT_EQ(Trials(), "DOLL0");
  EXPECT_FALSE(Offer().itemStatus->activeSelf());
  EXPECT_FALSE(player().hasShopItem("VEHICLE3", 3));
}

TEST_F(TrialAndTicketTest, ANewMapTrialPlaysTheLockedLevelOnceAndTheResetEndsIt) {
  player();
  GameData::instance()->isFreeTrial = true;
  StartRun(2);
  const auto& lines = log_.lines();
  EXPECT_NE(std::find_if(lines.begin(), lines.end(),
                         [](const std::string& line) {
                           return line.find("isFreeTrial") != std::string::npos;
                         }),
            lines.end());
  EXPECT_FALSE(player().hasShopItem("LEVEL2", 2)) << "the level stays locked";
  run().resetSimulate();
  // Cleared by the reset call itself, with no frame run in between.
  EXPECT_FALSE(GameData::instance()->isFreeTrial);
}

TEST_F(TrialAndTicketTest, NoOfferWhenTheDrawnKindHasNoCandidates) {
  StartRun();
  // Owning every doll leaves the doll kind without candidates, while vehicles still have some.
  for (const ItemTemplate& doll : GameData::instance()->dollPoolPrefab)
    player().unlockItem(doll.key());
  EXPECT_FALSE(hud().CheckShowFreeTrialDoll());
  EXPECT_TRUE(hud().CheckShowFreeTrialVehicle());
  // Kind 0 is the dolls and 1 the vehicles. Seeding right before the offer fixes its single draw.
  engine::Random::InitState(SeedDrawing(0));
  hud().OfferFreeTrial();
  EXPECT_FALSE(OfferOpen()) << "no second draw on the vehicles";
  engine::Random::InitState(SeedDrawing(1));
  hud().OfferFreeTrial();
  EXPECT_TRUE(OfferOpen());
  EXPECT_EQ(Offer().type, SHOP_TYPE::VEHICLE);

  // While a ticket runs no vehicle is a candidate.
  player().SetUsingTicket(true);
  // A start of now makes the ticket a running one; an old start would count as over.
  player().SetTicketTriggeredTime(LocalClock::LocalNow());
  EXPECT_FALSE(hud().CheckShowFreeTrialVehicle());
}

}  // namespace
