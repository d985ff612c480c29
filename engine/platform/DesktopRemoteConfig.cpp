/*
 * Serves configuration values in two stages: a fetch parses the file into fetched_, and Activate
 * moves that document into active_, the only one GetLong and GetString read. A fetched change
 * therefore stays invisible until activation, and a failed fetch leaves both documents as they
 * were. lastFetch() reports info_, which changes when the delayed fetch runs, not when Fetch is
 * called.
 */
#include "engine/platform/DesktopRemoteConfig.h"

#include <charconv>
#include <filesystem>
#include <utility>

#include "engine/core/Application.h"
#include "engine/core/FileRead.h"
#include "engine/core/JsonNumber.h"
#include "engine/core/Log.h"

namespace engine {
std::int64_t DesktopRemoteConfig::LongOf(const nlohmann::json& value) {
  if (value.is_number()) return JsonInteger<std::int64_t>(value);
  if (value.is_boolean()) return value.get<bool>() ? 1 : 0;
  if (value.is_string()) {
    const auto& text = value.get_ref<const std::string&>();
    std::int64_t out = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    // The whole text must be consumed: "42" gives 42, while "42x", " 42", an empty text and a
    // number beyond 64 bits give 0.
    return ec == std::errc() && ptr == end ? out : 0;
  }
  return 0;
}

std::string DesktopRemoteConfig::TextOf(const nlohmann::json& value) {
  if (value.is_null()) return {};
  return value.is_string() ? value.get<std::string>() : value.dump();
}

std::optional<nlohmann::json> DesktopRemoteConfig::ParseDocument(std::string_view text) {
  nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
  if (!doc.is_object()) return std::nullopt;
  return doc;
}

DesktopRemoteConfig::DesktopRemoteConfig(DesktopServiceSettings settings)
    : settings_(std::move(settings)) {}

std::string DesktopRemoteConfig::filePath() const {
  if (!settings_.remoteConfigPath.empty()) return settings_.remoteConfigPath;
  return (std::filesystem::path(Application::contentPath()) / "data" / "remote_config.json")
      .string();
}

void DesktopRemoteConfig::Fetch(double /*cacheExpirySeconds*/,
                                std::function<void(FetchTaskState)> done) {
  ++fetchCount_;
  // A scripted outcome serves one fetch: it is taken at the call and nextOutcome falls back to
  // ReadFile, so a value set during the wait applies to the following fetch.
  const Outcome outcome = std::exchange(nextOutcome, Outcome::ReadFile);
  scope_.PostAfter(settings_.responseSeconds, [this, outcome, done = std::move(done)] {
    FetchTaskState state = FetchTaskState::Faulted;
    switch (outcome) {
      case Outcome::ReadFile:
        state = ReadFile();
        break;
      case Outcome::Error:
        info_ = {LastFetchStatus::Failure, FetchFailureReason::Error, {}};
        break;
      case Outcome::Throttled:
        info_ = {LastFetchStatus::Failure, FetchFailureReason::Throttled, "in one hour"};
        break;
      case Outcome::Pending:
        info_ = {LastFetchStatus::Pending, FetchFailureReason::Unknown, {}};
        // Task state and info_ differ here: the task completes while lastFetch() reports Pending,
        // and no document is taken.
        state = FetchTaskState::Completed;
        break;
      case Outcome::Canceled:
        info_ = {LastFetchStatus::Failure, FetchFailureReason::Unknown, {}};
        state = FetchTaskState::Canceled;
        break;
    }
    if (done) done(state);
  });
}

FetchTaskState DesktopRemoteConfig::ReadFile() {
  // Failure is recorded up front, so the early returns below need no status of their own; only a
  // parsed document overwrites it.
  info_ = {LastFetchStatus::Failure, FetchFailureReason::Error, {}};
  if (settings_.offline) return FetchTaskState::Faulted;
  const std::string path = filePath();
  const auto text = ReadFileText(path);
  if (!text) {
    Log::Warning("Remote configuration: cannot read '{}'", path);
    return FetchTaskState::Faulted;
  }
  auto doc = ParseDocument(*text);
  if (!doc) {
    Log::Warning("Remote configuration: '{}' is not a JSON object", path);
    return FetchTaskState::Faulted;
  }
  fetched_ = std::move(doc);
  info_ = {LastFetchStatus::Success, FetchFailureReason::Unknown, {}};
  return FetchTaskState::Completed;
}

void DesktopRemoteConfig::Activate(std::function<void(bool)> done) {
  // Compared before the next line empties fetched_. An identical document, or a second Activate
  // without a new fetch, reports false.
  const bool changed = fetched_.has_value() && *fetched_ != active_;
  if (fetched_) active_ = std::move(*std::exchange(fetched_, std::nullopt));
  scope_.Post([changed, done = std::move(done)] {
    if (done) done(changed);
  });
}

std::int64_t DesktopRemoteConfig::GetLong(const std::string& key) const {
  auto it = active_.find(key);
  return it == active_.end() ? 0 : LongOf(*it);
}

std::string DesktopRemoteConfig::GetString(const std::string& key) const {
  auto it = active_.find(key);
  return it == active_.end() ? std::string() : TextOf(*it);
}

}  // namespace engine
