/*
 * Drives the desktop ad services through load, show and close, and compares the events they raise
 * with an expected list. The fixture puts a null overlay and an ad network into Platform and turns
 * the network's events into lines of text in one shared log, so order, repeats and missing events
 * all count. Time moves only through Frames, which is how a test looks before and after the
 * response time. The overlay stands in for the screen: its panels and banner show what the player
 * would see, and pressing a panel's button is the player's answer. The last test runs the separate
 * app-open service by hand, without the fixture's network.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/platform/DesktopAdNetwork.h"
#include "engine/platform/DesktopAppOpenAds.h"
#include "engine/platform/Overlay.h"
#include "engine/platform/Platform.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::AdFormat;
using testing_support::EngineTest;

// A desktop ad network on a null overlay, with every event written down.
class AdNetworkTest : public EngineTest {
 protected:
  // Puts a new overlay and network in place and may be called more than once in a test. Platform
  // owns both objects; overlay_ and ads_ are plain pointers to the latest pair, so a pointer
  // copied before another call must not be used after it. The response time is forced to 0.5 s,
  // whatever the caller set.
  void Install(engine::DesktopServiceSettings settings) {
    settings.responseSeconds = 0.5f;
    auto overlay = std::make_unique<engine::NullOverlayPresenter>();
    overlay_ = overlay.get();
    engine::Platform::SetOverlay(std::move(overlay));
    auto ads = std::make_unique<engine::DesktopAdNetwork>(settings);
    ads_ = ads.get();
    engine::Platform::SetAds(std::move(ads));
    auto& e = ads_->events();
    e.loaded.Subscribe([this](AdFormat f) { seen_.push_back("loaded " + Name(f)); });
    // The code is kept in the log line because it tells a load without fill, 509, from a scripted
    // failure, 510.
    e.loadFailed.Subscribe([this](AdFormat f, const engine::AdError& err) {
      seen_.push_back("failed " + Name(f) + " " + std::to_string(err.code));
    });
    e.opened.Subscribe([this](AdFormat f) { seen_.push_back("opened " + Name(f)); });
    e.showFailed.Subscribe(
        [this](AdFormat f, const engine::AdError&) { seen_.push_back("showFailed " + Name(f)); });
    e.closed.Subscribe([this](AdFormat f) { seen_.push_back("closed " + Name(f)); });
    e.impression.Subscribe([this](const engine::AdImpression& i) {
      seen_.push_back("impression " + i.adUnit);
      // A failed ASSERT leaves just this callback; the test itself runs on, with the failure
      // recorded.
      ASSERT_TRUE(i.revenue.has_value());
    });
  }
  // Makes a std::string, so the name can be joined with + in the log lines.
  static std::string Name(AdFormat f) { return std::string(engine::AdFormatName(f)); }
  // Every kind fills, as with --ads-demo.
  static engine::DesktopServiceSettings Demo() {
    engine::DesktopServiceSettings settings;
    settings.adsDemo = true;
    return settings;
  }

  engine::NullOverlayPresenter* overlay_ = nullptr;
  engine::DesktopAdNetwork* ads_ = nullptr;
  std::vector<std::string> seen_;
};

TEST_F(AdNetworkTest, LoadsCompleteAfterTheResponseTimeUnderTheDevelopmentSwitches) {
  // Three loads are made per case. In the first, one success is the whole list, as loading again
  // with an ad ready raises no new event. In the last, failLoads 2 uses up the first two loads and
  // the third succeeds.
  struct Case {
    bool noFill;
    int failLoads;
    std::vector<std::string> afterThreeLoads;
  };
  const Case cases[] = {
      {false, 0, {"loaded interstitial"}},
      {true, 0, {"failed interstitial 509", "failed interstitial 509", "failed interstitial 509"}},
      {false, 2, {"failed interstitial 510", "failed interstitial 510", "loaded interstitial"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "noFill " << c.noFill << " fail " << c.failLoads);
    // The log outlives the network of the previous case, so it is emptied before the next one.
    seen_.clear();
    engine::DesktopServiceSettings settings = Demo();
    settings.adsNoFill = c.noFill;
    settings.adsFailLoads = c.failLoads;
    Install(settings);
    for (int i = 0; i < 3; ++i) {
      ads_->Load(AdFormat::Interstitial);
      Frames(20, 0.02f);  // 0.4 s: still loading
      // The second half matters once an ad is in: in the first case the later loads find it ready,
      // and nothing need be loading.
      EXPECT_TRUE(ads_->loading(AdFormat::Interstitial) || ads_->IsReady(AdFormat::Interstitial));
      // Brings the total to 0.6 s, past the 0.5 s response time, so this load is settled before
      // the next begins.
      Frames(10, 0.02f);
    }
    EXPECT_EQ(seen_, c.afterThreeLoads);
  }
}

TEST_F(AdNetworkTest, ByDefaultOnlyTheRewardedAdsThePlayerAsksForFill) {
  Install({});
  // The banner is asked for on purpose: that it stays hidden is then due to the failed load and
  // not to a missing request.
  ads_->DisplayBanner();
  for (AdFormat f : {AdFormat::Interstitial, AdFormat::Banner, AdFormat::Rewarded}) ads_->Load(f);
  Frames(40, 0.02f);
  EXPECT_EQ(seen_, (std::vector<std::string>{"failed interstitial 509", "failed banner 509",
                                             "loaded rewarded_video"}));
  EXPECT_FALSE(ads_->IsReady(AdFormat::Interstitial));
  EXPECT_TRUE(ads_->IsReady(AdFormat::Rewarded));
  EXPECT_FALSE(overlay_->bannerVisible());
}

TEST_F(AdNetworkTest, AShownAdIsAModalWhoseCloseButtonClosesItOnALaterFrame) {
  Install({});
  ads_->Load(AdFormat::Rewarded);
  Frames(40, 0.02f);
  ASSERT_TRUE(ads_->IsReady(AdFormat::Rewarded));
  ads_->Show(AdFormat::Rewarded);
  // The panel is up as soon as Show returns, while the opened and impression events wait for the
  // next frame.
  ASSERT_EQ(overlay_->panels().size(), 1u);
  EXPECT_EQ(overlay_->panels()[0].request.title, "Rewarded ad");
  // Showing uses the ad up; another Show would need a new load.
  EXPECT_FALSE(ads_->IsReady(AdFormat::Rewarded));
  Frames(1);
  EXPECT_EQ(seen_, (std::vector<std::string>{"loaded rewarded_video", "opened rewarded_video",
                                             "impression rewarded_video"}));
  seen_.clear();
  // The press ends the showing state at once, but the closed event comes with the next frame, so a
  // listener never runs inside the overlay's own button handling.
  ASSERT_TRUE(overlay_->Press(0));
  EXPECT_TRUE(seen_.empty()) << "never inside the press";
  EXPECT_FALSE(ads_->showing());
  Frames(1);
  EXPECT_EQ(seen_, (std::vector<std::string>{"closed rewarded_video"}));
}

TEST_F(AdNetworkTest, ShowWithoutALoadedAdOrWithAScriptedFailureReportsShowFailed) {
  Install(Demo());
  // Nothing has been loaded yet, so this is the first failure in the list, ahead of the load
  // event.
  ads_->Show(AdFormat::Interstitial);
  ads_->Load(AdFormat::Interstitial);
  Frames(40, 0.02f);
  // The ad is ready at this point, so the second failure comes from the switch alone.
  ads_->FailNextShow();
  ads_->Show(AdFormat::Interstitial);
  Frames(1);
  EXPECT_EQ(seen_, (std::vector<std::string>{"showFailed interstitial", "loaded interstitial",
                                             "showFailed interstitial"}));
  EXPECT_TRUE(overlay_->panels().empty());
}

TEST_F(AdNetworkTest, TheBannerShowsOnceLoadedAndWantedAndReportsAnImpression) {
  Install(Demo());
  ads_->DisplayBanner();
  ads_->Load(AdFormat::Banner);
  // Wanted but not yet loaded: both conditions are needed before the banner appears.
  EXPECT_FALSE(overlay_->bannerVisible());
  Frames(40, 0.02f);
  EXPECT_TRUE(overlay_->bannerVisible());
  ads_->HideBanner();
  EXPECT_FALSE(overlay_->bannerVisible());
  // A banner gives an impression but no opened event, and hiding it adds no closed event.
  EXPECT_EQ(seen_, (std::vector<std::string>{"loaded banner", "impression banner"}));
}

TEST_F(AdNetworkTest, AnAutoAnswerClosesAShownAdByItself) {
  engine::DesktopServiceSettings settings = Demo();
  settings.autoAnswerSeconds = 1.0f;
  Install(settings);
  ads_->Load(AdFormat::Interstitial);
  Frames(40, 0.02f);
  ads_->Show(AdFormat::Interstitial);
  // 60 frames of 0.02 s are 1.2 s, past the 1 s auto-answer; no button is pressed in this test.
  Frames(60, 0.02f);
  EXPECT_FALSE(ads_->showing());
  EXPECT_TRUE(overlay_->panels().empty());
  EXPECT_EQ(seen_.back(), "closed interstitial");
}

TEST_F(AdNetworkTest, AnAppOpenAdLoadsShowsReportsItsPaidValueAndCloses) {
  engine::DesktopServiceSettings settings = Demo();
  // Set here because Install, which would otherwise do it, is not used.
  settings.responseSeconds = 0.5f;
  // Only the first load fails, so the same callback is seen once with an error and once with an
  // ad.
  settings.adsFailLoads = 1;
  auto overlay = std::make_unique<engine::NullOverlayPresenter>();
  auto* shown = overlay.get();
  engine::Platform::SetOverlay(std::move(overlay));
  engine::DesktopAppOpenAds service(settings);
  std::vector<std::string> results;
  std::shared_ptr<engine::AppOpenAd> held;
  auto load = [&] {
    service.Load("unit",
                 [&](std::shared_ptr<engine::AppOpenAd> ad, std::optional<engine::AdError> e) {
                   results.push_back(e ? "error " + e->message : "ad");
                   // Keeps the ad alive after the callback returns, since the test goes on to show
                   // it.
                   held = std::move(ad);
                 });
  };
  load();
  // 30 frames are 0.6 s, enough for one answer, so the two loads never overlap.
  Frames(30, 0.02f);
  load();
  Frames(30, 0.02f);
  ASSERT_EQ(results, (std::vector<std::string>{"error Load failed (development switch)", "ad"}));
  ASSERT_TRUE(held && held->CanShowAd());
  std::vector<std::string> events;
  // Subscribed before Show, so the paid event of the first frame is not missed.
  held->events().paid.Subscribe([&](const engine::AdPaidValue& v) {
    events.push_back("paid " + std::to_string(v.valueMicros) + " " + v.currencyCode);
  });
  held->events().closed.Subscribe([&] { events.push_back("closed"); });
  held->Show();
  EXPECT_FALSE(held->CanShowAd());
  Frames(1);
  ASSERT_TRUE(shown->Press(0));
  Frames(1);
  EXPECT_EQ(events, (std::vector<std::string>{"paid 1500 USD", "closed"}));
}

}  // namespace
