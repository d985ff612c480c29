#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/platform/Consent.h"

class AdMediationManager;

// The consent step, run when the facade starts: updates the consent information, shows the
// consent form when one is required and then, one frame after the service's last answer,
// hands over to the ad manager, which only then loads interstitial, rewarded and banner
// ads. Every consent error ends in the same hand-over. Lives on the facade's object.
class GDPRScript : public engine::Component {
 public:
  // Set once the step has handed over (InitADS runs once per launch).
  bool ShowGDPRPopupDone = false;
  // The ad manager to start (set by the scene).
  engine::Ref<::AdMediationManager> adMediationManager;
  // The request carries the debug settings (geography inside the European Economic Area,
  // the test devices); set by the scene from ServiceKeys, off in a release build.
  bool test = false;
  // The test devices (settings; from ServiceKeys when left empty).
  std::vector<std::string> testDeviceIds;

  void CallGDPR();
  void OnConsentInfoUpdated(std::optional<engine::ConsentError> consentError);
  void InitADS();

 private:
  engine::Routine InitAdsNextFrame();
};
