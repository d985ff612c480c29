/*
 * Queries the interface list afresh at each call unless offline, and stops at the first interface
 * that qualifies, so a change of network shows at the next call.
 */
#include "engine/platform/DesktopConnectivity.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <sys/socket.h>

namespace engine {

NetworkReachability DesktopConnectivity::reachability() const {
  if (offline_) return NetworkReachability::NotReachable;
  ifaddrs* list = nullptr;
  if (getifaddrs(&list) != 0) return NetworkReachability::NotReachable;
  bool found = false;
  for (const ifaddrs* a = list; a && !found; a = a->ifa_next) {
    // An interface without an address has a null ifa_addr, which must be skipped before the family
    // is read.
    if (!a->ifa_addr) continue;
    const int family = a->ifa_addr->sa_family;
    const unsigned flags = a->ifa_flags;
    found = (family == AF_INET || family == AF_INET6) && (flags & IFF_UP) &&
            (flags & IFF_RUNNING) && !(flags & IFF_LOOPBACK);
  }
  freeifaddrs(list);
  return found ? NetworkReachability::ReachableViaLocalAreaNetwork
               : NetworkReachability::NotReachable;
}

}  // namespace engine
