/*
 * Covers what the facade and the small service components around it do besides pacing ads: the
 * audio ad's hold on the banner, the app open ad on return, the single facade instance,
 * reachability, the review request, the room for the banner and the no-connection screens. Most
 * tests boot the services, trigger one component and read the result from the service objects or
 * the overlay. Components created by hand do their work on their first frame, so their fields are
 * set before a frame is run.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/screens/NoticePanel.h"
#include "services/AOA.h"
#include "services/AdMediationBridge.h"
#include "services/AudioAdsManager.h"
#include "services/BannerContentLayout.h"
#include "services/ChangeTextColor.h"
#include "services/InAppReviewManager.h"
#include "services/PopUpCheckInternet.h"
#include "services/ServiceObjects.h"
#include "services/VelmoBridge.h"
#include "services/WifiSetting.h"
#include "tests/support/game/ServicesTest.h"

namespace {

class FacadeTest : public ServicesTest {
 protected:
  // Boots and waits until the audio ad and the banner are loaded.
  VelmoBridge& BootAndLoad() {
    VelmoBridge& facade = Boot();
    Run(2.0f);
    return facade;
  }
};

TEST_F(FacadeTest, TheBannerIsHeldBackWhileTheAudioAdPlaysAndComesBackWhenItEnds) {
  struct Case {
    const char* what;
    bool available;
    bool failShow;
    bool bannerAtOnce;
  };
  // With no ad the flag stays false. With a playing ad the banner has to wait, and with a failed
  // show the banner may appear at the usual moment.
  const Case cases[] = {
      {"no audio ad available", false, false, true},
      {"an audio ad plays", true, false, false},
      {"the audio ad fails to show", true, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Restart();
    engine::DesktopServiceSettings settings = Defaults();
    settings.audioAdSeconds = 10.0f;
    settings.adsNoFill = !c.available;
    Install(settings);
    VelmoBridge& facade = BootAndLoad();
    // Set after loading, so the ad counts as available and fails only when it is shown.
    if (c.failShow) audio_->FailNextShow();
    // A run's launch: the audio ad, then the banner 1 s later unless the audio ad plays.
    facade.ShowAudioAd();
    // The flag rises as soon as an available ad is requested, even when its show is going to fail;
    // the failure has cleared it again by the check one second later.
    EXPECT_EQ(facade.audioAds->isShowAudioAd, c.available);
    Run(1.0f);
    // Plays the part of the caller, which asks for the banner only while no audio ad is running.
    if (!facade.audioAds->isShowAudioAd) facade.ShowBannerAds();
    EXPECT_EQ(facade.audioAds->isShowAudioAd, c.available && !c.failShow);
    if (!c.available) {
      // No ad: the banner loads too (no fill applies to every kind), so only the state counts.
      EXPECT_FALSE(facade.audioAds->isShowAudioAd);
      continue;
    }
    EXPECT_EQ(overlay_->bannerVisible(), c.bannerAtOnce);
    // While the audio ad plays, this request must not bring up the banner; in the failed case the
    // banner is visible already and stays so.
    facade.ShowBannerAds();  // any screen asking meanwhile
    EXPECT_EQ(overlay_->bannerVisible(), c.bannerAtOnce);
    // Together with the second above, 11 s have passed since the request, which is longer than the
    // 10 s audio ad.
    Run(10.0f);
    EXPECT_FALSE(facade.audioAds->isShowAudioAd);
    EXPECT_TRUE(overlay_->bannerVisible()) << "back once the audio ad ends";
  }
}

TEST_F(FacadeTest, AClickOnTheAudioIconKeepsTheAppOpenAdAwayOnReturn) {
  VelmoBridge& facade = BootAndLoad();
  facade.ShowAudioAd();
  Frames(1, 0.02f);
  ASSERT_TRUE(overlay_->PressAudioIcon());
  Frames(2, 0.02f);
  // Leaving for 20 s and coming back imitates the trip to the advertiser's page. The click before
  // it is what keeps the app open ad from showing on this return.
  engine_->SetApplicationPaused(true);
  clock_->Advance(20.0);
  engine_->SetApplicationPaused(false);
  EXPECT_FALSE(appOpen_->lastAd()->showing());
  EXPECT_TRUE(log_.Contains("AdOnClick callback"));
}

TEST_F(FacadeTest, ASecondFacadeRemovesItselfWithoutStartingAnyServiceAgain) {
  VelmoBridge& facade = BootAndLoad();
  // Taken before the copy exists, so any load or consent update that the copy starts would raise
  // these counts.
  const int appOpenLoads = appOpen_->loadRequests();
  const int consentUpdates = consent_->updateCount();
  engine::GameObject* copy = engine::GameObject::Create("VelmoBridge (2)");
  auto& aoa = copy->AddComponent<AOA>();
  // The copy gets an AOA of its own, so the test also catches a second app open load started from
  // there.
  copy->AddComponent<VelmoBridge>().aoa = aoa;
  Run(2.0f);
  EXPECT_EQ(VelmoBridge::instance(), &facade);
  EXPECT_EQ(engine::GameObject::Find("VelmoBridge (2)"), nullptr);
  EXPECT_EQ(appOpen_->loadRequests(), appOpenLoads);
  EXPECT_EQ(consent_->updateCount(), consentUpdates);
  EXPECT_EQ(&EnsureServiceObjects(), &facade);
}

TEST_F(FacadeTest, HasInternetFollowsTheReportedReachability) {
  VelmoBridge& facade = Boot();
  using engine::NetworkReachability;
  for (const auto& [value, online] : {std::pair{NetworkReachability::NotReachable, false},
                                      {NetworkReachability::ReachableViaCarrierDataNetwork, true},
                                      {NetworkReachability::ReachableViaLocalAreaNetwork, true}}) {
    // Changed without another boot: the facade has to ask for the reachability at each call and
    // not keep an earlier answer.
    connectivity_->value = value;
    EXPECT_EQ(facade.HasInternet(), online);
  }
}

TEST_F(FacadeTest, AReviewWithoutAReviewServiceOpensTheStorePageTwice) {
  VelmoBridge& facade = Boot();
  InAppReviewManager::Instance().RequestReview();
  Run(1.0f);
  EXPECT_EQ(review_->requests(), 1);
  // One review request ends in two openings of the same store address, so a change that merges
  // them fails here.
  EXPECT_EQ(urls_->opened(), (std::vector<std::string>{facade.url, facade.url}));
  EXPECT_TRUE(facade.url.starts_with("market://details?id="));
  EXPECT_TRUE(log_.Contains("rate game"));
}

TEST_F(FacadeTest, TheBannerRoomInsetsEveryPanelOnceOnItsFirstFrame) {
  Boot();
  engine::RectTransform& canvas = engine::RectTransform::Create("Canvas");
  engine::RectTransform& panel = engine::RectTransform::Create("Panel", &canvas.transform());
  panel.SetAnchorMin({0, 0});
  panel.SetAnchorMax({1, 1});
  // Only the vertical offsets are expected to change: 30 becomes 0 and -40 becomes -150, while the
  // horizontal 12 and -8 stay as they are.
  panel.SetOffsetMin({12, 30});
  panel.SetOffsetMax({-8, -40});
  engine::GameObject* holder = engine::GameObject::Create("Layout");
  auto& layout = holder->AddComponent<BannerContentLayout>();
  layout.panels = {panel};
  // A layout without panels has to get through its first frame as well.
  auto& empty = engine::GameObject::Create("Empty")->AddComponent<BannerContentLayout>();
  layout.canDestroyOnLoad = true;
  Frames(1, 0.02f);
  EXPECT_TRUE(layout.isBannerContentNative);
  EXPECT_EQ(panel.offsetMin(), glm::vec2(12, 0));
  EXPECT_EQ(panel.offsetMax(), glm::vec2(-8, -150));
  // Puts the old offset back; if the layout worked on every frame, the next one would set it to 0
  // again.
  panel.SetOffsetMin({12, 30});
  Frames(1, 0.02f);
  EXPECT_EQ(panel.offsetMin(), glm::vec2(12, 30)) << "once per object";
  (void)empty;
}

TEST_F(FacadeTest, TheNoConnectionTextsShowTheirMessageAndTheWifiButtonsClose) {
  Boot();
  const std::string message =
      "Unable to load <color=#f87411>game data</color> please check your <color=#f87411>internet "
      "connection</color> and try again";
  engine::RectTransform& root = engine::RectTransform::Create("PopUpCheckInternet");
  auto& popup = root.gameObject().AddComponent<PopUpCheckInternet>();
  popup.myText = &engine::RectTransform::Create("Text", &root.transform())
                      .gameObject()
                      .AddComponent<engine::Text>();
  auto& label = engine::RectTransform::Create("Label").gameObject().AddComponent<ChangeTextColor>();
  label.myText = popup.myText->gameObject().AddComponent<engine::Text>();
  Frames(1, 0.02f);
  EXPECT_EQ(popup.myText->text, message);
  // Opening the Wi-Fi settings fails here and is logged, yet the popup still closes.
  popup.CheckNetWork();
  EXPECT_FALSE(root.gameObject().activeSelf());
  EXPECT_TRUE(log_.Contains("Error opening Wi-Fi settings: "));

  engine::GameObject* pane = engine::GameObject::Create("Pane");
  // This button closes the pane of the shared notice panel, not an object of its own, so the pane
  // has to be assigned first.
  notice_->Pane = pane;
  engine::GameObject::Create("Wifi")->AddComponent<WifiSetting>().OpenWifiSettingsAndroid();
  EXPECT_FALSE(pane->activeSelf());
}

}  // namespace
