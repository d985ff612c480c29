/*
 * Backs two float settings with the preferences store, checking values when they are read, not
 * when they are written.
 */
#include "services/AdSettings.h"

#include <cmath>

#include "engine/prefs/PlayerPrefs.h"

namespace {

// The finite test rejects infinity as well as NaN. A stored -5 gives the fallback, while 0 passes
// and stands.
float Read(const char* key, float fallback) {
  const float value = engine::PlayerPrefs::GetFloat(key, fallback);
  return std::isfinite(value) && value >= 0.0f ? value : fallback;
}

}  // namespace

float AdSettings::TimeShowAds() {
  return Read("TimeShowAds", kDefaultTimeShowAds);
}
void AdSettings::SetTimeShowAds(float seconds) {
  engine::PlayerPrefs::SetFloat("TimeShowAds", seconds);
}
float AdSettings::TimeShowAOA() {
  return Read("TimeShowAOA", kDefaultTimeShowAOA);
}
void AdSettings::SetTimeShowAOA(float seconds) {
  engine::PlayerPrefs::SetFloat("TimeShowAOA", seconds);
}
