#pragma once

#include <cstdint>

namespace engine {

enum class NetworkReachability : std::uint8_t {
  NotReachable,
  ReachableViaCarrierDataNetwork,
  ReachableViaLocalAreaNetwork
};

// What the device reports about its network; no connection is attempted.
class ConnectivityService {
 public:
  virtual ~ConnectivityService() = default;
  virtual NetworkReachability reachability() const = 0;
};

}  // namespace engine
