/*
 * Holds the one settings object, built on the first call and shared by reference.
 */
#include "versus/leaderboard/LeaderboardSettings.h"

LeaderboardSettings& LeaderboardSettings::current() {
  static LeaderboardSettings settings;
  return settings;
}
