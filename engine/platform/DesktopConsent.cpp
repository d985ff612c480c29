/*
 * Runs the consent flow on a small saved state: the constructor restores the last requirement and
 * answer, Update settles the requirement after the response time, and the two form methods then
 * decide whether a panel opens. Both go through OpenForm, which keeps the caller's callback in
 * formDone_ until Answer takes it out, whether the answer comes from a button, the timer or a
 * direct call. Completions are posted through scope_, so none runs inside the call that asked for
 * it or after this object is gone.
 */
#include "engine/platform/DesktopConsent.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <utility>

#include "engine/core/Application.h"
#include "engine/core/AtomicFile.h"
#include "engine/core/Log.h"
#include "engine/platform/Platform.h"

namespace engine {
namespace {

constexpr int kNetworkErrorCode = 2;
constexpr int kFormUnavailableCode = 5;

std::string StatePath() {
  const std::string& dir = Application::persistentDataPath();
  return dir.empty() ? std::string() : (std::filesystem::path(dir) / "consent.json").string();
}

}  // namespace

DesktopConsent::DesktopConsent(DesktopServiceSettings settings, std::string deviceId)
    : settings_(std::move(settings)), deviceId_(std::move(deviceId)) {
  Load();
}

void DesktopConsent::Load() {
  const std::string path = StatePath();
  if (path.empty()) return;
  std::ifstream in(path);
  if (!in) return;
  // With exceptions off, bad text parses to a discarded value, which is_object() rejects together
  // with valid JSON of another kind.
  const nlohmann::json doc = nlohmann::json::parse(in, nullptr, false);
  if (!doc.is_object()) {
    Log::Warning("Consent: '{}' is unreadable; starting afresh", path);
    return;
  }
  const std::string requirement = doc.value("requirement", std::string());
  if (requirement == "required") requirement_ = PrivacyOptionsRequirement::Required;
  if (requirement == "not_required") requirement_ = PrivacyOptionsRequirement::NotRequired;
  const auto answered = doc.find("answered");
  answered_ = answered != doc.end() && answered->is_boolean() && answered->get<bool>();
}

bool DesktopConsent::Save() const {
  const std::string path = StatePath();
  if (path.empty()) return true;
  const char* requirement = requirement_ == PrivacyOptionsRequirement::Required ? "required"
                            : requirement_ == PrivacyOptionsRequirement::NotRequired
                                ? "not_required"
                                : "unknown";
  const std::string text =
      nlohmann::json{{"requirement", requirement}, {"answered", answered_}}.dump();
  std::string error;
  if (WriteFileAtomically(path, text, error)) return true;
  Log::Error("Consent: cannot save the answer ({}); it is kept for this run only", error);
  return false;
}

void DesktopConsent::Update(const ConsentRequest& request, Done done) {
  ++updateCount_;
  const bool testDevice = request.debug && request.debug->geography == DebugGeography::EEA &&
                          std::ranges::find(request.debug->testDeviceIds, deviceId_) !=
                              request.debug->testDeviceIds.end();
  // Decided before the wait, because the request is only a reference and may be gone when the
  // delayed call runs.
  const bool required = settings_.consentRequired || testDevice;
  scope_.PostAfter(settings_.responseSeconds, [this, required, done = std::move(done)] {
    if (settings_.offline) {
      if (done) done(ConsentError{kNetworkErrorCode, "Network error: no internet connection"});
      return;
    }
    requirement_ =
        required ? PrivacyOptionsRequirement::Required : PrivacyOptionsRequirement::NotRequired;
    updated_ = true;
    Save();
    if (done) done(std::nullopt);
  });
}

void DesktopConsent::LoadAndShowConsentFormIfRequired(Done done) {
  // updated_ is not restored from the file, so the form opens here only after an Update has
  // succeeded in this run, even when the saved requirement is Required.
  if (!updated_ || requirement_ != PrivacyOptionsRequirement::Required || answered_) {
    scope_.Post([done = std::move(done)] {
      if (done) done(std::nullopt);
    });
    return;
  }
  OpenForm("Your privacy", std::move(done));
}

void DesktopConsent::ShowPrivacyOptionsForm(Done done) {
  if (requirement_ != PrivacyOptionsRequirement::Required) {
    scope_.Post([done = std::move(done)] {
      if (done) done(ConsentError{kFormUnavailableCode, "Privacy options are not required"});
    });
    return;
  }
  OpenForm("Privacy options", std::move(done));
}

void DesktopConsent::OpenForm(const char* title, Done done) {
  if (modal_ != 0) {
    scope_.Post([done = std::move(done)] {
      if (done) done(ConsentError{kFormUnavailableCode, "A consent form is already showing"});
    });
    return;
  }
  // formDone_ also marks that a form awaits its answer, so a null callback is replaced by an empty
  // one; otherwise Answer would return early and record nothing.
  formDone_ = done ? std::move(done) : [](std::optional<ConsentError>) {};
  modal_ = Platform::overlay().OpenModal(
      {title,
       "This game and its partners use data to show ads. Do you consent?",
       {"Consent", "Do not consent"},
       [this, alive = scope_.token()](int button) {
         if (!alive.lock()) return;
         // With modal_ zeroed first, Answer skips CloseModal for the panel whose button was just
         // pressed.
         modal_ = 0;
         Answer(button == 0);
       }});
  if (settings_.autoAnswerSeconds)
    scope_.PostAfter(*settings_.autoAnswerSeconds, [this] { Answer(true); });
}

void DesktopConsent::Answer(bool consent) {
  if (!formDone_) return;
  if (modal_ != 0) Platform::overlay().CloseModal(std::exchange(modal_, 0));
  // Records that a choice was made, not which one: declining sets it too, and
  // LoadAndShowConsentFormIfRequired then no longer opens the form.
  answered_ = true;
  Log::Info("Consent form answered: {}", consent ? "consent" : "no consent");
  Save();
  scope_.Post([done = std::exchange(formDone_, nullptr)] { done(std::nullopt); });
}

}  // namespace engine
