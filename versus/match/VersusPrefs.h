#pragma once

// Stored values of the versus mode kept outside the player data store's key table.
namespace versus_prefs {

// 1 once a first versus match was set up (default 0).
inline constexpr const char* kFirstPlayOnline = "FirstPlayOnline";
// 1 once the player's leaderboard document was written (default 0).
inline constexpr const char* kIsNewPlayOnline = "IsNewPlayOnline";
// 1 once a first opponent search started (default 0).
inline constexpr const char* kIsFirstRanking = "IsFirstRanking";

}  // namespace versus_prefs
