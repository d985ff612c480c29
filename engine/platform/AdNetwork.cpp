/*
 * Gives ad formats and paid impressions a text form, keeping no state between calls.
 */
#include "engine/platform/AdNetwork.h"

#include <fmt/format.h>

namespace engine {

std::string_view AdFormatName(AdFormat format) {
  switch (format) {
    case AdFormat::Interstitial:
      return "interstitial";
    case AdFormat::Rewarded:
      return "rewarded_video";
    case AdFormat::Banner:
      return "banner";
  }
  return "unknown";
}

std::string AdImpression::ToString() const {
  // Revenue is optional, so it is formatted on its own first: 0.25 gives "0.25", an absent one
  // "none".
  return fmt::format("adUnit: {}, adNetwork: {}, adFormat: {}, instanceName: {}, revenue: {}",
                     adUnit, adNetwork, adFormat, instanceName,
                     revenue ? fmt::format("{}", *revenue) : std::string("none"));
}

}  // namespace engine
