#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/platform/Analytics.h"
#include "engine/platform/RemoteConfig.h"
#include "services/EventParameters.h"

// The game's analytics client with remote configuration. When it starts it waits for the
// service's dependency check, then logs the app-open event and fetches the configuration,
// which sets the interstitial interval, the app-open threshold, the rating reward, the
// blood colour and the cross-promotion button. Lives on the facade's object.
class AnalyticsManager : public engine::Component {
 public:
  // The answer of the dependency check; "other" until it comes.
  engine::DependencyStatus dependencyStatus = engine::DependencyStatus::UnavailableOther;

  void Start() override;

  // Logs an event to the analytics service (fire and forget).
  static void LogGameEvent(const std::string& eventName);
  static void LogGameEvent(const std::string& eventName, const std::string& paramName,
                           const std::string& paramValue);
  static void LogGameEvent(const std::string& eventName, const EventParameters& parameters);
  // Text stays text; float and double become a double; int and 64-bit become a 64-bit
  // integer; anything else becomes its text form ("True"/"False" for a boolean).
  static engine::AnalyticsParameter ParseParameter(const std::string& paramName,
                                                   const EventValue& paramValue);
  // The active configuration's text of a key.
  static std::string GetConfigData(const std::string& cfgName);

 private:
  void OnDependencies(engine::DependencyStatus status);
  void FetchDataAsync();
  void FetchComplete(engine::FetchTaskState state);
  void GetData();
};
