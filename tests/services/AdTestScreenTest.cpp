/*
 * Calls the handlers of the ad test buttons directly and checks which ad shows and how many loads
 * go out. The bridge's test requests keep the game's pacing, while the manager's own handlers go
 * straight to the service.
 */
#include <gtest/gtest.h>

#include "services/AdMediationBridge.h"
#include "services/AdMediationManager.h"
#include "services/VelmoBridge.h"
#include "tests/support/game/ServicesTest.h"

namespace {

using engine::AdFormat;

class AdTestScreenTest : public ServicesTest {};

// The test buttons go through the same requests as the game: pacing included, no callback.
TEST_F(AdTestScreenTest, TheTestRequestsKeepThePacingAndTakeNoCallback) {
  Boot();
  Run(1.5f);
  ASSERT_TRUE(ads_->IsReady(AdFormat::Interstitial));
  bridge().ShowInterTest();
  EXPECT_FALSE(ads_->showing()) << "inside the first 45 s of game time";
  // Rewarded ads have no interval, so this one shows at the same moment at which the interstitial
  // was refused.
  bridge().ShowRewardTest();
  EXPECT_EQ(ads_->showing(), AdFormat::Rewarded);
}

TEST_F(AdTestScreenTest, TheTestScreenHandlersLoadAndShowThroughTheService) {
  Boot();
  Run(1.5f);
  const int interLoads = ads_->loadRequests(AdFormat::Interstitial);
  manager().LoadInterstitialButtonClicked();
  EXPECT_EQ(ads_->loadRequests(AdFormat::Interstitial), interLoads + 1);
  manager().ShowInterstitialButtonClicked();
  EXPECT_EQ(ads_->showing(), AdFormat::Interstitial) << "no pacing on the test screen";
  EXPECT_TRUE(overlay_->Press(0));
  // Gives the service time to finish with the closed interstitial before the rewarded ad is
  // requested.
  Run(1.5f);
  manager().ShowRewardedVideoButtonClicked();
  EXPECT_EQ(ads_->showing(), AdFormat::Rewarded);
  manager().LoadDemandOnlyRewardedVideo();
  EXPECT_TRUE(log_.Contains("demand-only"));
}

TEST_F(AdTestScreenTest, ABannerReloadAsksForANewBanner) {
  Boot();
  Run(1.5f);
  const int loads = ads_->loadRequests(AdFormat::Banner);
  manager().DelayInitBanner();
  EXPECT_EQ(ads_->loadRequests(AdFormat::Banner), loads + 1);
}

TEST_F(AdTestScreenTest, TheRewardedInterstitialAnswersTrueAndShowsNothing) {
  VelmoBridge& facade = Boot();
  Run(1.5f);
  bool ran = false;
  // Both callbacks set the same flag, so one check proves that neither ran, although the call
  // answers true.
  EXPECT_TRUE(facade.ShowRewardedInterstitial([&] { ran = true; }, [&] { ran = true; }));
  Run(1.0f);
  EXPECT_FALSE(ads_->showing());
  EXPECT_FALSE(ran);
}

}  // namespace
