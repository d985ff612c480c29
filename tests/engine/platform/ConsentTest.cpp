/*
 * Runs the desktop consent service through its two steps, an information update and then the form
 * if one is needed, and checks the order of callbacks, the privacy requirement found and what
 * survives a relaunch. The shared helper chains the steps as an app would and records what happens
 * while frames pass; a press on the null overlay is the player's answer. The service keeps its
 * state in consent.json in the test's data directory, so a test either relies on that file to act
 * out a relaunch or removes it to start afresh.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/DesktopConsent.h"
#include "engine/platform/Platform.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::ConsentRequest;
using engine::PrivacyOptionsRequirement;
using testing_support::EngineTest;

class ConsentTest : public EngineTest {
 protected:
  void SetUp() override {
    auto overlay = std::make_unique<engine::NullOverlayPresenter>();
    // Taken before the move: Platform owns the overlay from the next line on, and this pointer is
    // just for pressing its buttons.
    overlay_ = overlay.get();
    engine::Platform::SetOverlay(std::move(overlay));
  }
  static engine::DesktopServiceSettings Settings(bool required, bool offline = false) {
    engine::DesktopServiceSettings s;
    s.consentRequired = required;
    s.offline = offline;
    // Short enough that the response arrives within the 0.2 s that Run waits.
    s.responseSeconds = 0.1f;
    return s;
  }
  // Runs an update and the form step; "update", "form" and errors in the order they came.
  std::vector<std::string> Run(engine::DesktopConsent& consent, const ConsentRequest& request,
                               bool answerForm) {
    std::vector<std::string> seen;
    // The callbacks write to the local list by reference, so a form left open by Run must not be
    // answered after Run has returned.
    consent.Update(request, [&](std::optional<engine::ConsentError> e) {
      seen.push_back(e ? "update error " + e->message : "update");
      // A failed update ends the sequence; the form step is never started, so no form line follows
      // the error.
      if (e) return;
      consent.LoadAndShowConsentFormIfRequired([&](std::optional<engine::ConsentError> fe) {
        seen.push_back(fe ? "form error" : "form done");
      });
    });
    Frames(10, 0.02f);
    // Checked after the frames and not in a callback, because the form step reports back only when
    // it is over, and an open form would otherwise leave no trace.
    if (consent.formShowing()) {
      seen.push_back("form shown");
      if (answerForm) overlay_->Press(0);
      // The answer is delivered on the frame after the press.
      Frames(1);
    }
    return seen;
  }
  engine::NullOverlayPresenter* overlay_ = nullptr;
};

TEST_F(ConsentTest, TheFormShowsOnlyWhenRequiredAndTheStepEndsOnceItIsAnswered) {
  struct Case {
    const char* what;
    bool required;
    bool offline;
    std::vector<std::string> seen;
  };
  const Case cases[] = {
      {"outside any region", false, false, {"update", "form done"}},
      {"inside a region", true, false, {"form shown", "update", "form done"}},
      {"offline", true, true, {"update error Network error: no internet connection"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    engine::DesktopConsent consent(Settings(c.required, c.offline));
    auto seen = Run(consent, {}, true);
    // The form is noticed before its answer arrives.
    std::ranges::sort(seen);
    auto expected = c.seen;
    // Both lists are sorted, so the cases check which entries come and how often, not their order.
    std::ranges::sort(expected);
    EXPECT_EQ(seen, expected);
    // An answer stored by one case would keep the form from showing in a later one.
    std::filesystem::remove(std::filesystem::path(dataDir_.path()) / "consent.json");
  }
}

TEST_F(ConsentTest, AnUnansweredFormHoldsTheStep) {
  engine::DesktopConsent consent(Settings(true));
  const auto seen = Run(consent, {}, false);
  EXPECT_EQ(seen, (std::vector<std::string>{"update", "form shown"}));
  // A hundred more frames without a press: the form does not close or answer itself with time.
  Frames(100);
  EXPECT_TRUE(consent.formShowing());
}

TEST_F(ConsentTest, TheRequirementIsWhatTheLastUpdateFoundEvenAcrossARelaunch) {
  {
    engine::DesktopConsent consent(Settings(true));
    // Settings alone decide nothing: until an update has finished, the requirement is unknown.
    EXPECT_EQ(consent.privacyOptionsRequirement(), PrivacyOptionsRequirement::Unknown);
    Run(consent, {}, true);
    EXPECT_EQ(consent.privacyOptionsRequirement(), PrivacyOptionsRequirement::Required);
  }
  // The first service is gone by now, so what this one knows before its own update can only come
  // from the stored state.
  engine::DesktopConsent again(Settings(true));
  EXPECT_EQ(again.privacyOptionsRequirement(), PrivacyOptionsRequirement::Required);
  EXPECT_TRUE(again.consentAnswered());
  // Answered before: no form this time.
  EXPECT_EQ(Run(again, {}, false), (std::vector<std::string>{"update", "form done"}));
}

TEST_F(ConsentTest, ATestDeviceWithTheDebugGeographyCountsAsInsideTheRegion) {
  ConsentRequest request;
  // The debug region counts only on a device named in this list. The service's second argument is
  // its own device id, so DEV1 is treated as inside, while DEV2 falls back to the settings, which
  // require nothing.
  request.debug = engine::ConsentDebugSettings{engine::DebugGeography::EEA, {"AAA", "DEV1"}};
  engine::DesktopConsent listed(Settings(false), "DEV1");
  Run(listed, request, true);
  EXPECT_EQ(listed.privacyOptionsRequirement(), PrivacyOptionsRequirement::Required);
  // Without this the second service would start from the Required that the first one stored.
  std::filesystem::remove(std::filesystem::path(dataDir_.path()) / "consent.json");
  engine::DesktopConsent other(Settings(false), "DEV2");
  Run(other, request, true);
  EXPECT_EQ(other.privacyOptionsRequirement(), PrivacyOptionsRequirement::NotRequired);
}

TEST_F(ConsentTest, ABadStateFileIsIgnored) {
  // The temporary stream is closed at the end of this statement, so the cut-off JSON is on disk
  // before the service is built. The result has to be the same as with no file: Unknown, and no
  // exception.
  std::ofstream(std::filesystem::path(dataDir_.path()) / "consent.json") << "[1,";
  engine::DesktopConsent consent(Settings(false));
  EXPECT_EQ(consent.privacyOptionsRequirement(), PrivacyOptionsRequirement::Unknown);
}

}  // namespace
