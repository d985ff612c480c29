/*
 * Runs the consent step as a chain of callbacks: update the information, show a form if one is
 * required, wait a frame, start the ads. A failed update skips the form but still reaches the last
 * step, so an error does not leave the ads unstarted. The facade's privacy flag is set as soon as
 * the update has been requested, without waiting for the form.
 */
#include "services/GDPRScript.h"

#include "engine/core/Log.h"
#include "engine/platform/AppOpenAds.h"
#include "engine/platform/Platform.h"
#include "services/AdMediationManager.h"
#include "services/ServiceKeys.h"
#include "services/VelmoBridge.h"

void GDPRScript::CallGDPR() {
  auto& mobileAds = engine::Platform::appOpenAds();
  mobileAds.SetRaiseEventsOnMainThread(true);
  mobileAds.SetPauseInBackground(true);

  // Must be filled before the debug settings below copy the list.
  if (testDeviceIds.empty()) testDeviceIds = ServiceKeys::Get().consentTestDeviceIds;
  engine::ConsentRequest request;
  request.tagForUnderAgeOfConsent = false;
  if (test)
    request.debug = engine::ConsentDebugSettings{engine::DebugGeography::EEA, testDeviceIds};

  auto& consent = engine::Platform::consent();
  consent.Update(request,
                 [self = engine::Ref<GDPRScript>(this)](std::optional<engine::ConsentError> e) {
                   // The answer may come after this component is gone; the reference then tests
                   // false and the chain stops.
                   if (self) self->OnConsentInfoUpdated(std::move(e));
                 });
  // The status the service held before this update (unknown at the very first launch).
  const bool required =
      consent.privacyOptionsRequirement() == engine::PrivacyOptionsRequirement::Required;
  if (VelmoBridge* bridge = VelmoBridge::instance()) bridge->isHaveGDPR = required;
  engine::Log::Info("{}", required ? "GDPR require" : "Not GDPR require");
}

void GDPRScript::OnConsentInfoUpdated(std::optional<engine::ConsentError> consentError) {
  if (consentError) {
    engine::Log::Error("Consent information update failed: {} {}", consentError->code,
                       consentError->message);
    StartCoroutine(InitAdsNextFrame());
    return;
  }
  engine::Platform::consent().LoadAndShowConsentFormIfRequired(
      [self = engine::Ref<GDPRScript>(this)](std::optional<engine::ConsentError> formError) {
        if (!self) return;
        if (formError) engine::Log::Error("Consent form failed: {}", formError->message);
        engine::Log::Info("info update");
        self->StartCoroutine(self->InitAdsNextFrame());
      });
}

engine::Routine GDPRScript::InitAdsNextFrame() {
  co_await engine::NextFrame{};
  InitADS();
}

void GDPRScript::InitADS() {
  // If CallGDPR runs again, its chain ends here, so InitAds is called at most once by this
  // component. The flag is set even when no ad manager is assigned.
  if (ShowGDPRPopupDone) return;
  ShowGDPRPopupDone = true;
  if (adMediationManager) adMediationManager->InitAds();
}
