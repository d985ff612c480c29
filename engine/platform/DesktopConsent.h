#pragma once

#include <string>

#include "engine/platform/Consent.h"
#include "engine/platform/DesktopServiceSettings.h"
#include "engine/platform/MainThread.h"
#include "engine/platform/Overlay.h"

namespace engine {

// The desktop consent stand-in. A player is outside any consent region unless the settings
// say "required", or a debug request names this device as a test device with the
// geography inside the European Economic Area. The requirement and whether the form was
// answered are kept in "consent.json" in the data folder, so a relaunch starts from what
// the last update found (unknown at the very first launch). The forms are modal panels.
class DesktopConsent final : public ConsentService {
 public:
  DesktopConsent(DesktopServiceSettings settings, std::string deviceId = "DESKTOP");

  void Update(const ConsentRequest& request, Done done) override;
  PrivacyOptionsRequirement privacyOptionsRequirement() const override { return requirement_; }
  void LoadAndShowConsentFormIfRequired(Done done) override;
  void ShowPrivacyOptionsForm(Done done) override;

  // A form is on screen.
  bool formShowing() const { return modal_ != 0; }
  // Answers the form on screen: true consents, false declines.
  void Answer(bool consent);
  bool consentAnswered() const { return answered_; }
  int updateCount() const { return updateCount_; }

 private:
  void Load();
  // Writes the state file; false (logged, the old file kept) when it cannot.
  bool Save() const;
  void OpenForm(const char* title, Done done);

  DesktopServiceSettings settings_;
  std::string deviceId_;
  PrivacyOptionsRequirement requirement_ = PrivacyOptionsRequirement::Unknown;
  bool answered_ = false;
  bool updated_ = false;
  int updateCount_ = 0;
  ModalId modal_ = 0;
  Done formDone_;
  CallbackScope scope_;
};

}  // namespace engine
