#pragma once

#include <chrono>
#include <mutex>
#include <string>
#include <unordered_map>

// Token buckets by key (a token's hash, an address): `burst` requests at once, then `perSecond`
// more each second. Safe from many threads.
class RateLimiter {
 public:
  RateLimiter(double burst, double perSecond) : burst_(burst), perSecond_(perSecond) {}

  // Takes one request from the key's bucket; false when it is empty.
  bool Allow(const std::string& key);

 private:
  struct Bucket {
    double tokens;
    std::chrono::steady_clock::time_point at;
  };
  double burst_;
  double perSecond_;
  std::mutex mutex_;
  std::unordered_map<std::string, Bucket> buckets_;
};
