/*
 * Limits requests with one bucket per key, refilled from the time elapsed when the key is next
 * used, so no timer is needed.
 */
#include "server/leaderboard/RateLimiter.h"

#include <algorithm>

namespace {
constexpr std::size_t kMaxBuckets = 200000;  // then the refilled ones are forgotten
}

bool RateLimiter::Allow(const std::string& key) {
  const auto now = std::chrono::steady_clock::now();
  std::lock_guard lock(mutex_);
  if (buckets_.size() >= kMaxBuckets) {
    // Only buckets that would be full by now are dropped, since a returning key starts full
    // anyway. Dropping one still refilling would hand its key a new burst.
    std::erase_if(buckets_, [&](const auto& entry) {
      const double seconds = std::chrono::duration<double>(now - entry.second.at).count();
      return entry.second.tokens + seconds * perSecond_ >= burst_;
    });
  }
  auto [it, fresh] = buckets_.try_emplace(key, Bucket{burst_, now});
  Bucket& b = it->second;
  if (!fresh) {
    const double seconds = std::chrono::duration<double>(now - b.at).count();
    // With a burst of 30 and 10 a second, an empty bucket holds 20 after 2 s and stays at 30 from
    // 3 s on.
    b.tokens = std::min(burst_, b.tokens + seconds * perSecond_);
    b.at = now;
  }
  if (b.tokens < 1.0) return false;
  b.tokens -= 1.0;
  return true;
}
