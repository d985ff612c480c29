#pragma once

#include <deque>

#include "engine/platform/Analytics.h"
#include "engine/platform/JsonLinesLog.h"
#include "engine/platform/MainThread.h"

namespace engine {

// The desktop analytics stand-in: each event is logged, kept in memory (the latest
// kMemoryLimit) and appended to "analytics.jsonl" in the data folder.
class DesktopAnalytics final : public AnalyticsService {
 public:
  static constexpr std::size_t kMemoryLimit = 1000;

  void CheckAndFixDependencies(std::function<void(DependencyStatus)> done) override;
  void LogEvent(const AnalyticsEvent& event) override;

  // What the dependency check answers.
  DependencyStatus dependencyStatus = DependencyStatus::Available;

  const std::deque<AnalyticsEvent>& events() const { return events_; }
  // How many events with this name were logged (among those kept).
  int Count(std::string_view name) const;
  std::string filePath() const { return file_.path(); }

 private:
  std::deque<AnalyticsEvent> events_;
  JsonLinesLog file_{"analytics.jsonl"};
  CallbackScope scope_;
};

// The parameters as one JSON object, in their order of sending.
nlohmann::json ToJson(const std::vector<AnalyticsParameter>& parameters);

}  // namespace engine
