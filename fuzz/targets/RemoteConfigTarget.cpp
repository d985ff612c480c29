#include <string_view>

#include "engine/core/CheckedNumber.h"
#include "engine/platform/DesktopRemoteConfig.h"
#include "fuzz/targets/FuzzTargets.h"

namespace fuzz {

// The input is the configuration file's text; every key is read as a number (and as the
// integer settings take it) and as text.
void FuzzRemoteConfig(Bytes input) {
  const std::string_view text(reinterpret_cast<const char*>(input.data()), input.size());
  const auto doc = engine::DesktopRemoteConfig::ParseDocument(text);
  if (!doc) return;
  for (const auto& [key, value] : doc->items()) {
    const std::int64_t number = engine::DesktopRemoteConfig::LongOf(value);
    static_cast<void>(engine::ClampToInteger<int>(number));
    static_cast<void>(static_cast<float>(number));
    engine::DesktopRemoteConfig::TextOf(value);
  }
}

}  // namespace fuzz
