/*
 * Sends game events to the analytics service and applies the remote configuration at start. Start
 * asks for the dependency check, and each later step hangs on the one before: OnDependencies,
 * FetchDataAsync, FetchComplete, activation, GetData. A failed check or fetch ends the chain
 * before GetData and leaves the settings untouched. The LogGameEvent overloads are static and
 * don't wait for that chain.
 */
#include "services/AnalyticsManager.h"

#include <fmt/format.h>

#include "engine/core/CheckedNumber.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/platform/Platform.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/Screen.h"
#include "services/CrossPromotionPosition.h"
#include "services/PromotionManager.h"
#include "services/VelmoBridge.h"

namespace {

std::string Describe(const engine::AnalyticsValue& value) {
  return std::visit(
      [](const auto& v) -> std::string {
        if constexpr (std::is_same_v<std::decay_t<decltype(v)>, std::string>)
          return v;
        else
          return fmt::format("{}", v);
      },
      value);
}

}  // namespace

void AnalyticsManager::Start() {
  // The check may answer after the component is gone, so the Ref is tested before use; the fetch
  // and activation callbacks do the same.
  engine::Platform::analytics().CheckAndFixDependencies(
      [self = engine::Ref<AnalyticsManager>(this)](engine::DependencyStatus status) {
        if (self) self->OnDependencies(status);
      });
}

void AnalyticsManager::OnDependencies(engine::DependencyStatus status) {
  dependencyStatus = status;
  if (status != engine::DependencyStatus::Available) {
    engine::Log::Error("Could not resolve all analytics dependencies: {}",
                       engine::DependencyStatusName(status));
    return;
  }
  LogGameEvent(engine::AnalyticsService::kAppOpenEvent);
  FetchDataAsync();
}

void AnalyticsManager::FetchDataAsync() {
  engine::Log::Info("Fetching data...");
  engine::Platform::remoteConfig().Fetch(
      0.0, [self = engine::Ref<AnalyticsManager>(this)](engine::FetchTaskState state) {
        if (self) self->FetchComplete(state);
      });
}

// The task state only chooses a log line. What happens next depends on the status in lastFetch(),
// so new values are applied only when that says Success.
void AnalyticsManager::FetchComplete(engine::FetchTaskState state) {
  switch (state) {
    case engine::FetchTaskState::Canceled:
      engine::Log::Info("Fetch canceled.");
      break;
    case engine::FetchTaskState::Faulted:
      engine::Log::Info("Fetch encountered an error.");
      break;
    case engine::FetchTaskState::Completed:
      engine::Log::Info("Fetch completed successfully!");
      break;
  }
  auto& config = engine::Platform::remoteConfig();
  const engine::FetchInfo info = config.lastFetch();
  switch (info.status) {
    case engine::LastFetchStatus::Success:
      // GetData waits for the activation callback, so it reads the configuration after activation
      // and not before. The bool result is ignored: the settings are applied either way.
      config.Activate([self = engine::Ref<AnalyticsManager>(this)](bool) {
        if (self) self->GetData();
      });
      break;
    case engine::LastFetchStatus::Pending:
      engine::Log::Info("Latest Fetch call still pending.");
      break;
    case engine::LastFetchStatus::Failure:
      // Other failure reasons pass without a log line.
      if (info.reason == engine::FetchFailureReason::Throttled)
        engine::Log::Info("Fetch throttled until {}", info.throttledEndTime);
      else if (info.reason == engine::FetchFailureReason::Error)
        engine::Log::Info("Fetch failed for unknown reason");
      break;
  }
}

void AnalyticsManager::GetData() {
  const auto& config = engine::Platform::remoteConfig();
  const std::int64_t timeShowAd = config.GetLong("game_time_show_ad");
  const std::int64_t timeShowAoa = config.GetLong("game_time_show_aoa");
  const std::int64_t rateAndReceive = config.GetLong("rate_and_receive");
  // Written straight to the preferences, so it is stored even when there is no bridge; the
  // settings below all need one.
  engine::PlayerPrefs::SetInt("isRealBlood",
                              engine::ClampToInteger<int>(config.GetLong("is_real_blood")));
  const std::string clickUrl = config.GetString("crosspromotion_url_game");
  const std::string imageUrl = config.GetString("image_url_game");
  VelmoBridge* bridge = VelmoBridge::instance();
  if (PromotionManager* promo = bridge ? bridge->Crosspromotion() : nullptr) {
    // A square sized by the screen width alone: a width of 1080 gives a side of 0.15 * 1080 = 162.
    const float side = 0.15f * static_cast<float>(engine::Screen::width());
    promo->SetData(clickUrl, imageUrl, {side, side});
    promo->SetPosition(CrossPromotionPosition::BottomLeft);
  }
  if (!bridge) return;
  bridge->SetTimeShowAds(static_cast<float>(timeShowAd));
  bridge->SetTimeShowAOA(static_cast<float>(timeShowAoa));
  // Any value but 0 turns it on, negative ones included.
  bridge->SetGetCoinRate(rateAndReceive != 0);
}

void AnalyticsManager::LogGameEvent(const std::string& eventName) {
  engine::Platform::analytics().LogEvent({eventName, {}});
}

void AnalyticsManager::LogGameEvent(const std::string& eventName, const std::string& paramName,
                                    const std::string& paramValue) {
  engine::Platform::analytics().LogEvent({eventName, {{paramName, paramValue}}});
}

// Unlike the other two overloads, this one also writes a log line. The line is built from the
// converted values, so it shows what is sent: a boolean true appears as True.
void AnalyticsManager::LogGameEvent(const std::string& eventName,
                                    const EventParameters& parameters) {
  engine::AnalyticsEvent event{eventName, {}};
  std::string described;
  for (const auto& [name, value] : parameters) {
    event.parameters.push_back(ParseParameter(name, value));
    described += fmt::format(" {}={}", name, Describe(event.parameters.back().value));
  }
  engine::Log::Info("Log event {}:{}", eventName, described);
  engine::Platform::analytics().LogEvent(event);
}

engine::AnalyticsParameter AnalyticsManager::ParseParameter(const std::string& paramName,
                                                            const EventValue& paramValue) {
  const engine::AnalyticsValue value = std::visit(
      [](const auto& v) -> engine::AnalyticsValue {
        using T = std::decay_t<decltype(v)>;
        // The comparisons are on exact types, so a bool doesn't match the integer branch; without
        // a branch of its own it would reach the final cast and be sent as 1.0. A null C string
        // becomes empty text, because a std::string must not be built from a null pointer.
        if constexpr (std::is_same_v<T, std::string>)
          return v;
        else if constexpr (std::is_same_v<T, const char*>)
          return std::string(v ? v : "");
        else if constexpr (std::is_same_v<T, bool>)
          return std::string(v ? "True" : "False");
        else if constexpr (std::is_same_v<T, int> || std::is_same_v<T, std::int64_t>)
          return static_cast<std::int64_t>(v);
        else
          return static_cast<double>(v);
      },
      paramValue);
  return {paramName, value};
}

std::string AnalyticsManager::GetConfigData(const std::string& cfgName) {
  return engine::Platform::remoteConfig().GetString(cfgName);
}
