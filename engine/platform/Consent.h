#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine {

enum class PrivacyOptionsRequirement : std::uint8_t { Unknown, NotRequired, Required };

// The service's debug geography values.
enum class DebugGeography : std::uint8_t { Disabled = 0, EEA = 1, NotEEA = 2 };

struct ConsentDebugSettings {
  DebugGeography geography = DebugGeography::Disabled;
  std::vector<std::string> testDeviceIds;
};

struct ConsentRequest {
  bool tagForUnderAgeOfConsent = false;
  std::optional<ConsentDebugSettings> debug;
};

struct ConsentError {
  int code = 0;
  std::string message;
};

// The user-consent service. Every answer arrives on the main thread on a later frame.
class ConsentService {
 public:
  using Done = std::function<void(std::optional<ConsentError>)>;

  virtual ~ConsentService() = default;
  virtual void Update(const ConsentRequest& request, Done done) = 0;
  // As the service holds it now (before an update finishes: what the last one left).
  virtual PrivacyOptionsRequirement privacyOptionsRequirement() const = 0;
  // Shows the consent form when the last update says one is needed; else answers at once.
  virtual void LoadAndShowConsentFormIfRequired(Done done) = 0;
  virtual void ShowPrivacyOptionsForm(Done done) = 0;
};

}  // namespace engine
