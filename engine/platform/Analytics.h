#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <variant>
#include <vector>

namespace engine {

// A parameter value as the analytics service takes it.
using AnalyticsValue = std::variant<std::string, double, std::int64_t>;

struct AnalyticsParameter {
  std::string name;
  AnalyticsValue value;
  friend bool operator==(const AnalyticsParameter&, const AnalyticsParameter&) = default;
};

struct AnalyticsEvent {
  std::string name;
  std::vector<AnalyticsParameter> parameters;
  friend bool operator==(const AnalyticsEvent&, const AnalyticsEvent&) = default;
};

enum class DependencyStatus : std::uint8_t {
  Available,
  UnavailableDisabled,
  UnavailableInvalid,
  UnavailableMissing,
  UnavailablePermission,
  UnavailableUpdateRequired,
  UnavailableUpdating,
  UnavailableOther
};

std::string_view DependencyStatusName(DependencyStatus status);

// The analytics service: events with parameters. The dependency check answers on the main
// thread on a later frame.
class AnalyticsService {
 public:
  // The service's predefined app-open event.
  static constexpr const char* kAppOpenEvent = "app_open";

  virtual ~AnalyticsService() = default;
  virtual void CheckAndFixDependencies(std::function<void(DependencyStatus)> done) = 0;
  virtual void LogEvent(const AnalyticsEvent& event) = 0;
};

}  // namespace engine
