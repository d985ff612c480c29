/*
 * Requests interstitial, rewarded and banner ads through the facade that Boot() returns and checks
 * what the ad service in ads_ shows, loads and reports. The tests run the frames themselves, so
 * game time, frame numbers and load counts can be compared closely. Interstitials wait for an
 * interval of game time, rewarded ads do not, and the callback of a shown ad comes one frame after
 * its close. The later tests follow failed loads into their retry delays, and impressions into
 * analytics and attribution. Changed settings are installed before Boot(), because loading starts
 * from there.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Time.h"
#include "services/AdMediationBridge.h"
#include "services/AdMediationManager.h"
#include "services/VelmoBridge.h"
#include "tests/support/game/ServicesTest.h"

namespace {

using engine::AdFormat;

class AdPacingTest : public ServicesTest {
 protected:
  // Runs frames until the game clock reads `seconds`.
  void RunUntilGameTime(double seconds) {
    while (engine::Time::timeAsDouble() + 1e-6 < seconds) Frames(1, 0.02f);
  }
  // Frames until the shown ad's close event arrives; returns that frame.
  std::uint64_t CloseShownAd() {
    // Zero stands for "not closed yet" and ends the wait below once the handler replaces it with a
    // frame number.
    std::uint64_t closedFrame = 0;
    const auto id = ads_->events().closed.Subscribe(
        [&](AdFormat) { closedFrame = engine::Time::frameCount(); });
    EXPECT_TRUE(overlay_->Press(0));
    while (closedFrame == 0) Frames(1, 0.02f);
    // The handler holds a reference to the local closedFrame, so it must be gone before this
    // method returns.
    ads_->events().closed.Unsubscribe(id);
    return closedFrame;
  }
};

TEST_F(AdPacingTest, InterstitialsKeepTheirIntervalFromLaunchAndAfterEachShowing) {
  VelmoBridge& facade = Boot();
  struct Step {
    double atGameSeconds;
    bool shown;
  };
  // The interval is 45 s. 30 s after launch is too early and 46 s is enough. That ad closes about
  // 2 s later, near 48 s, so 56 s is again too early, while 95 s is some 47 s past the close.
  const Step steps[] = {{30.0, false}, {46.0, true}, {56.0, false}, {95.0, true}};
  for (const Step& step : steps) {
    SCOPED_TRACE(step.atGameSeconds);
    RunUntilGameTime(step.atGameSeconds);
    ASSERT_TRUE(ads_->IsReady(AdFormat::Interstitial));
    std::uint64_t callbackFrame = 0;
    facade.ShowInterstitial([&] { callbackFrame = engine::Time::frameCount(); });
    EXPECT_EQ(ads_->showing().has_value(), step.shown);
    if (!step.shown) {
      EXPECT_EQ(callbackFrame, engine::Time::frameCount()) << "refused: the callback runs at once";
      continue;
    }
    EXPECT_EQ(callbackFrame, 0u);
    Run(2.0f);
    EXPECT_EQ(callbackFrame, 0u) << "not while the ad shows";
    const std::uint64_t closedFrame = CloseShownAd();
    // CloseShownAd() returns within the frame of the close, and the callback has not run by then;
    // the next single frame brings it.
    EXPECT_EQ(callbackFrame, 0u);
    Frames(1, 0.02f);
    EXPECT_EQ(callbackFrame, closedFrame + 1) << "on the frame after the close";
    Frames(5, 0.02f);
    EXPECT_EQ(callbackFrame, closedFrame + 1) << "once";
    EXPECT_TRUE(facade.HasShownAds());
  }
}

TEST_F(AdPacingTest, PausedGameTimeDoesNotCountTowardTheInterval) {
  VelmoBridge& facade = Boot();
  Run(20.0f);
  engine::Time::SetTimeScale(0.0f);
  Run(40.0f);  // 60 s of real time, 20 s of game time
  engine::Time::SetTimeScale(1.0f);
  bool closed = false;
  facade.ShowInterstitial([&] { closed = true; });
  // A refused request runs its callback at once, so a true flag here means refusal and not that an
  // ad was closed.
  EXPECT_TRUE(closed);
  EXPECT_FALSE(ads_->showing());
  // 20 s before the pause and 26 s after it make 46 s of game time, just past the 45 s interval.
  Run(26.0f);
  facade.ShowInterstitial([] {});
  EXPECT_TRUE(ads_->showing());
}

TEST_F(AdPacingTest, EveryRequestStampsTheLongAdMomentShownOrNot) {
  VelmoBridge& facade = Boot();
  EXPECT_FALSE(bridge().lastTimeShowLongAds);
  facade.ShowInterstitial();  // refused by the interval, and without a callback
  EXPECT_EQ(bridge().lastTimeShowLongAds, clock_->Seconds());
  // Moving the clock by 5 s makes the second stamp differ from the first, so a stamp left over
  // from the interstitial would fail the check.
  clock_->Advance(5.0);
  facade.ShowRewarded([] {});
  EXPECT_EQ(bridge().lastTimeShowLongAds, clock_->Seconds());
}

TEST_F(AdPacingTest, AStoredIntervalOfZeroShowsEveryRequestWithALoadedAd) {
  VelmoBridge& facade = Boot();
  Run(1.5f);
  // With an interval of 0 any elapsed time is enough. At 1.5 s the default 45 s would refuse the
  // request, so a loaded ad is the one condition left.
  facade.SetTimeShowAds(0.0f);
  for (int i = 0; i < 3; ++i) {
    ASSERT_TRUE(ads_->IsReady(AdFormat::Interstitial)) << i;
    facade.ShowInterstitial([] {});
    EXPECT_TRUE(ads_->showing()) << i;
    CloseShownAd();
    Run(1.0f);  // the close asks for the next one
  }
}

TEST_F(AdPacingTest, RewardedWithNothingLoadedToastsAndAsksForALoad) {
  engine::DesktopServiceSettings settings = Defaults();
  settings.adsNoFill = true;
  Install(settings);
  VelmoBridge& facade = Boot();
  Run(2.0f);
  // Counted after the launch loads have gone out, so the one extra load below comes from the
  // request itself.
  const int loads = ads_->loadRequests(AdFormat::Rewarded);
  bool completed = false;
  facade.ShowRewarded([&] { completed = true; });
  EXPECT_EQ(toast(), "No ads available");
  EXPECT_EQ(ads_->loadRequests(AdFormat::Rewarded), loads + 1);
  Run(5.0f);
  EXPECT_FALSE(completed);
}

TEST_F(AdPacingTest, ARewardedAdCompletesOnceOnTheFrameAfterItClosesHoweverLongItWasWatched) {
  VelmoBridge& facade = Boot();
  for (const float watched : {2.0f, 30.0f}) {
    SCOPED_TRACE(watched);
    Run(1.5f);
    ASSERT_TRUE(ads_->IsReady(AdFormat::Rewarded));
    int completions = 0;
    std::uint64_t completedFrame = 0;
    facade.ShowRewarded([&] {
      ++completions;
      completedFrame = engine::Time::frameCount();
    });
    Run(watched);
    EXPECT_EQ(completions, 0);
    const std::uint64_t closedFrame = CloseShownAd();
    // Three frames rather than one, so that a second completion would also be counted.
    Frames(3, 0.02f);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(completedFrame, closedFrame + 1);
  }
}

TEST_F(AdPacingTest, ARefusedRequestDoesNotTakeOverTheCallbackOfTheAdOnScreen) {
  VelmoBridge& facade = Boot();
  Run(1.5f);
  std::vector<std::string> ran;
  facade.ShowRewarded([&] { ran.push_back("first"); });
  ASSERT_TRUE(ads_->showing());
  facade.ShowRewarded([&] { ran.push_back("second"); });  // none loaded: refused
  CloseShownAd();
  Frames(2, 0.02f);
  // The first callback still belongs to the ad on screen, and the refused rewarded request drops
  // its own instead of running it, unlike a refused interstitial.
  EXPECT_EQ(ran, (std::vector<std::string>{"first"}));
}

TEST_F(AdPacingTest, AFailedShowRunsNoCallbackAndReloadsAtOnce) {
  VelmoBridge& facade = Boot();
  // Past the 45 s interval, so the request reaches the service and fails there instead of being
  // refused by the pacing.
  Run(46.0f);
  ads_->FailNextShow();
  const int loads = ads_->loadRequests(AdFormat::Interstitial);
  bool closed = false;
  facade.ShowInterstitial([&] { closed = true; });
  Frames(2, 0.02f);
  EXPECT_EQ(ads_->loadRequests(AdFormat::Interstitial), loads + 1);
  Run(5.0f);
  EXPECT_FALSE(closed);
}

TEST_F(AdPacingTest, FailedLoadsBackOffInGameTimeAndASuccessResetsTheSeries) {
  engine::DesktopServiceSettings settings = Defaults();
  settings.adsFailLoads = 7;
  Install(settings);
  std::vector<double> failedAt;
  std::vector<double> requestedAt;
  // Subscribed before Boot() so that the very first failure is recorded too.
  ads_->events().loadFailed.Subscribe([&](AdFormat f, const engine::AdError&) {
    if (f == AdFormat::Interstitial) failedAt.push_back(engine::Time::timeAsDouble());
  });
  Boot();
  int seen = 0;
  // The seven delays add up to 190 s, so 260 s leaves room for the eight loads themselves.
  while (engine::Time::timeAsDouble() < 260.0) {
    Frames(1, 0.02f);
    if (ads_->loadRequests(AdFormat::Interstitial) > seen) {
      seen = ads_->loadRequests(AdFormat::Interstitial);
      requestedAt.push_back(engine::Time::timeAsDouble());
    }
  }
  ASSERT_EQ(failedAt.size(), 7u);
  ASSERT_EQ(requestedAt.size(), 8u);
  // Each delay is 2 to the power of the failures so far, with the power held at 6: the third
  // failure waits 8 s, the sixth 64 s, and the seventh 64 s again. Requests are noticed once a
  // frame of 0.02 s, which the tolerance of 0.03 covers.
  const double expected[] = {2, 4, 8, 16, 32, 64, 64};
  for (std::size_t i = 0; i < 7; ++i)
    EXPECT_NEAR(requestedAt[i + 1] - failedAt[i], expected[i], 0.03) << "after failure " << i + 1;
  EXPECT_TRUE(ads_->IsReady(AdFormat::Interstitial));
  EXPECT_EQ(manager().retryAttemptInter, 0.0f);

  struct Case {
    float attempts;
    float delay;
  };
  for (const Case& c : {Case{1, 2}, {3, 8}, {6, 64}, {7, 64}, {40, 64}})
    EXPECT_EQ(AdMediationManager::RetryDelay(c.attempts), c.delay) << c.attempts;
}

TEST_F(AdPacingTest, EveryImpressionGoesToAnalyticsAndToAttributionWithItsKind) {
  VelmoBridge& facade = Boot();
  Run(1.5f);
  facade.ShowBannerAds();
  facade.ShowRewarded([] {});
  Frames(2, 0.02f);
  ASSERT_EQ(analytics_->Count("ad_impression"), 2);
  const auto& events = analytics_->events();
  // Ends up at the latest impression, the rewarded one, because the banner was shown first.
  const engine::AnalyticsEvent* last = nullptr;
  for (const auto& e : events)
    if (e.name == "ad_impression") last = &e;
  ASSERT_TRUE(last);
  ASSERT_EQ(last->parameters.size(), 6u);
  EXPECT_EQ(last->parameters[0].name, "ad_platform");
  EXPECT_EQ(last->parameters[4], (engine::AnalyticsParameter{"value", 0.02}));
  EXPECT_EQ(last->parameters[5], (engine::AnalyticsParameter{"currency", std::string("USD")}));

  ads_->events().impression.Invoke(engine::AdImpression{});  // another ad unit, no revenue
  struct Case {
    std::optional<std::string> adId;
    int adType;
    double ecpm;
  };
  // The ecpm is the revenue of a thousand impressions: the rewarded ad's 0.02 becomes 20. The
  // empty impression is still recorded, with no id, type 0 and an ecpm of 0.
  const Case cases[] = {{"GameBanner", 5, 0.4}, {"GameRewarded", 1, 20.0}, {std::nullopt, 0, 0.0}};
  const auto& records = attribution_->impressions();
  ASSERT_EQ(records.size(), 3u);
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(records[i].adId, cases[i].adId) << i;
    EXPECT_EQ(records[i].adType, cases[i].adType) << i;
    EXPECT_NEAR(records[i].ecpm, cases[i].ecpm, 1e-9) << i;
    EXPECT_EQ(records[i].appId, facade.attributionAppKey);
  }
  EXPECT_EQ(analytics_->Count("ad_impression"), 3);
}

}  // namespace
