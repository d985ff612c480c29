/*
 * Checks that no ad loads before the consent service has answered, and how the facade's privacy
 * flag follows that service. The path runs from the consent update, through the form if one is
 * required, to the ad manager's first three loads. Restart() followed by Install() and Boot()
 * plays a new launch, and what was stored on disk carries over unless a test removes it.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "engine/core/Time.h"
#include "engine/platform/Platform.h"
#include "services/AdMediationManager.h"
#include "services/GDPRScript.h"
#include "services/ServiceObjects.h"
#include "services/VelmoBridge.h"
#include "tests/support/game/ServicesTest.h"

namespace {

using engine::AdFormat;

class ConsentOrderTest : public ServicesTest {
 protected:
  // One load of each kind makes 3, so a higher sum after launch means that the initial loading ran
  // again.
  int loads() const {
    return ads_->loadRequests(AdFormat::Interstitial) + ads_->loadRequests(AdFormat::Rewarded) +
           ads_->loadRequests(AdFormat::Banner);
  }
};

TEST_F(ConsentOrderTest, AdsLoadOnlyOneFrameAfterTheLastConsentAnswer) {
  struct Case {
    const char* what;
    bool required;
    bool offline;
    bool formShown;  // and answered after 10 s
    const char* lastAnswerLine;
  };
  const Case cases[] = {
      {"outside any consent region", false, false, false, "info update"},
      {"a player who must answer the form", true, false, true, "info update"},
      {"no network at start", false, true, false, "Consent information update failed"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    engine::DesktopServiceSettings settings = Defaults();
    settings.consentRequired = c.required;
    settings.offline = c.offline;
    Restart();
    // Removes the consent stored by the previous case before the new service is installed, so that
    // each case begins as a first launch.
    std::filesystem::remove(std::filesystem::path(dataDir_.path()) / "consent.json");
    Install(settings);
    // The previous case logged the same kind of line, which would otherwise count as this case's
    // answer in its first frame.
    log_.Clear();
    Boot();
    if (c.formShown) {
      Run(10.0f);
      EXPECT_TRUE(consent_->formShowing());
      EXPECT_EQ(loads(), 0) << "nothing loads while the form waits";
      overlay_->Press(0);
    }
    std::uint64_t answered = 0;
    std::uint64_t loaded = 0;
    // At most 500 frames of 0.02 s, which is 10 s. Both events are looked up after each single
    // frame, so their frame numbers can be compared exactly.
    for (int i = 0; i < 500 && loaded == 0; ++i) {
      Frames(1, 0.02f);
      if (answered == 0 && log_.Contains(c.lastAnswerLine)) answered = engine::Time::frameCount();
      if (loads() > 0) loaded = engine::Time::frameCount();
    }
    ASSERT_NE(answered, 0u);
    EXPECT_EQ(loaded, answered + 1);
    EXPECT_EQ(loads(), 3) << "one interstitial, one rewarded, one banner";
    EXPECT_TRUE(VelmoBridge::instance()->gdpr->ShowGDPRPopupDone);
    VelmoBridge::instance()->gdpr->InitADS();
    manager().InitAds();
    EXPECT_EQ(loads(), 3) << "the hand-over runs once";
  }
}

TEST_F(ConsentOrderTest, ThePrivacyButtonFollowsWhatTheServiceHeldBeforeTheUpdate) {
  engine::DesktopServiceSettings settings = Defaults();
  settings.consentRequired = true;
  Install(settings);
  VelmoBridge& first = Boot();
  EXPECT_FALSE(first.isHaveGDPR) << "unknown at the very first launch";
  Run(2.0f);
  overlay_->Press(0);
  Run(1.0f);
  // The answer given above survives the restart, so the second launch knows from the beginning
  // that a privacy choice is required.
  Restart();
  Install(settings);
  VelmoBridge& second = Boot();
  EXPECT_TRUE(second.isHaveGDPR);
  EXPECT_TRUE(log_.Contains("GDPR require"));

  second.OnConfirmAds();
  ASSERT_TRUE(consent_->formShowing());
  // Cleared by hand, so that the true value below can come only from the dismissed form.
  second.isHaveGDPR = false;
  overlay_->Press(1);
  Frames(2, 0.02f);
  EXPECT_TRUE(second.isHaveGDPR) << "a dismissed privacy form sets it again";
}

TEST_F(ConsentOrderTest, APrivacyFormErrorIsLogged) {
  VelmoBridge& facade = Boot();
  Run(2.0f);
  facade.OnConfirmAds();  // not required: the service answers with an error
  Frames(2, 0.02f);
  EXPECT_TRUE(log_.Contains("Error showing privacy options form with error: "));
  EXPECT_FALSE(facade.isHaveGDPR);
}

TEST_F(ConsentOrderTest, TheTestFlagMakesATestDeviceCountAsInsideTheRegion) {
  auto consent = std::make_unique<engine::DesktopConsent>(settings_, "DEV1");
  // Platform takes over the ownership on the next line, so the plain pointer is kept for the
  // checks.
  consent_ = consent.get();
  engine::Platform::SetConsent(std::move(consent));
  VelmoBridge& facade = EnsureServiceObjects();  // starts on the next frame
  facade.gdpr->test = true;
  // The device's own id stands in the middle of the list, so a comparison with just the first or
  // the last entry would fail.
  facade.gdpr->testDeviceIds = {"DEV0", "DEV1", "DEV2"};
  Run(2.0f);
  EXPECT_TRUE(consent_->formShowing());
  EXPECT_TRUE(appOpen_->eventsOnMainThread());
  EXPECT_TRUE(appOpen_->pauseInBackground());
}

}  // namespace
