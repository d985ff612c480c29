#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "engine/platform/DesktopServiceSettings.h"
#include "engine/platform/MainThread.h"
#include "engine/platform/RemoteConfig.h"

namespace engine {

// The desktop remote-configuration stand-in: a fetch reads a JSON object of keys from the
// settings' file after the response time. Offline, or with a missing or bad file, the
// fetch fails. Numbers read as integers (fractions dropped), texts as texts.
class DesktopRemoteConfig final : public RemoteConfigService {
 public:
  // A scripted end of the next fetch (tests).
  enum class Outcome : std::uint8_t { ReadFile, Error, Throttled, Pending, Canceled };

  explicit DesktopRemoteConfig(DesktopServiceSettings settings);

  void Fetch(double cacheExpirySeconds, std::function<void(FetchTaskState)> done) override;
  FetchInfo lastFetch() const override { return info_; }
  void Activate(std::function<void(bool)> done) override;
  std::int64_t GetLong(const std::string& key) const override;
  std::string GetString(const std::string& key) const override;

  Outcome nextOutcome = Outcome::ReadFile;
  int fetchCount() const { return fetchCount_; }
  // The file a fetch reads.
  std::string filePath() const;

  // The document a fetch takes from the file's text: a JSON object, else none.
  static std::optional<nlohmann::json> ParseDocument(std::string_view text);
  // What GetLong reads from a value: a number clamped to the range (a fraction cut, NaN as
  // 0), a flag as 0 or 1, a text of digits as its number; anything else as 0.
  static std::int64_t LongOf(const nlohmann::json& value);
  // What GetString reads from a value: a text as it is, null as empty, else its JSON.
  static std::string TextOf(const nlohmann::json& value);

 private:
  FetchTaskState ReadFile();

  DesktopServiceSettings settings_;
  FetchInfo info_;
  std::optional<nlohmann::json> fetched_;
  nlohmann::json active_ = nlohmann::json::object();
  int fetchCount_ = 0;
  CallbackScope scope_;
};

}  // namespace engine
