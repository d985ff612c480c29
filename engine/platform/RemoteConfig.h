#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace engine {

// How a fetch task ended.
enum class FetchTaskState : std::uint8_t { Completed, Faulted, Canceled };
enum class LastFetchStatus : std::uint8_t { Success, Failure, Pending };
enum class FetchFailureReason : std::uint8_t { Unknown, Error, Throttled };

struct FetchInfo {
  LastFetchStatus status = LastFetchStatus::Pending;
  FetchFailureReason reason = FetchFailureReason::Unknown;
  std::string throttledEndTime;  // when the reason is Throttled
};

// Remote configuration: fetched key values that become readable once activated. A key the
// active configuration lacks reads as 0 or as empty text. Completions arrive on the main
// thread on a later frame.
class RemoteConfigService {
 public:
  virtual ~RemoteConfigService() = default;
  // `cacheExpirySeconds` 0 always fetches.
  virtual void Fetch(double cacheExpirySeconds, std::function<void(FetchTaskState)> done) = 0;
  virtual FetchInfo lastFetch() const = 0;
  // Makes the last fetched values the active ones; `done` gets whether anything changed.
  virtual void Activate(std::function<void(bool)> done) = 0;
  virtual std::int64_t GetLong(const std::string& key) const = 0;
  virtual std::string GetString(const std::string& key) const = 0;
};

}  // namespace engine
