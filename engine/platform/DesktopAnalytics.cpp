/*
 * Records analytics events in three places: the log, a bounded queue in memory and a JSON-lines
 * file.
 */
#include "engine/platform/DesktopAnalytics.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace engine {

// Gives an array such as [{"name":"level","value":3}], so order and repeated names are kept; no
// parameters give [].
nlohmann::json ToJson(const std::vector<AnalyticsParameter>& parameters) {
  nlohmann::json out = nlohmann::json::array();
  for (const auto& p : parameters)
    std::visit([&](const auto& v) { out.push_back({{"name", p.name}, {"value", v}}); }, p.value);
  return out;
}

void DesktopAnalytics::CheckAndFixDependencies(std::function<void(DependencyStatus)> done) {
  if (!done) return;
  // The status is read when the posted call runs, not when the check is requested.
  scope_.Post([this, done = std::move(done)] { done(dependencyStatus); });
}

void DesktopAnalytics::LogEvent(const AnalyticsEvent& event) {
  const nlohmann::json params = ToJson(event.parameters);
  // The replace handler matters because dump throws on invalid UTF-8 by default.
  Log::Info("Analytics event {} {}", event.name,
            params.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
  events_.push_back(event);
  if (events_.size() > kMemoryLimit) events_.pop_front();
  file_.Append({{"event", event.name}, {"parameters", params}});
}

int DesktopAnalytics::Count(std::string_view name) const {
  return static_cast<int>(
      std::count_if(events_.begin(), events_.end(), [&](const auto& e) { return e.name == name; }));
}

}  // namespace engine
