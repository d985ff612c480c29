#pragma once

#include "engine/platform/Connectivity.h"

namespace engine {

// Reachability from the machine's network interfaces: a local network when any interface
// other than loopback is up with an IPv4 or IPv6 address, else none; always none offline.
class DesktopConnectivity final : public ConnectivityService {
 public:
  explicit DesktopConnectivity(bool offline) : offline_(offline) {}
  NetworkReachability reachability() const override;

 private:
  bool offline_;
};

// A fixed answer (tests, scripted runs).
class FixedConnectivity final : public ConnectivityService {
 public:
  explicit FixedConnectivity(NetworkReachability initial) : value(initial) {}
  NetworkReachability reachability() const override { return value; }
  NetworkReachability value;
};

}  // namespace engine
