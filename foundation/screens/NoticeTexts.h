#pragma once

#include <string>
#include <string_view>

// The toasts of the game, as NoticePanel::Show takes them (each is also its phrase key).
namespace NoticeTexts {

inline constexpr const char* kNoAds = "No ads available";
inline constexpr const char* kNoInternet = "No internet connection";
inline constexpr const char* kPlayToUnlockPvp = "You must play 1 game to unlock PvP";
inline constexpr const char* kPlayPvpToSeeRanking =
    "You must play at least 1 match PvP to see ranking";
inline constexpr const char* kFindingMatch = "You can't do that while finding match";
inline constexpr const char* kNotEnoughCoin = "Not enough coin, get more here";
inline constexpr const char* kNotEnoughCoinInventory = "Not enough coin, get more coin here";
inline constexpr const char* kOverlappingMap = "Can't save this map because of overlapping objects";
inline constexpr const char* kErrorConnect = "Error Connect Internet";
inline constexpr const char* kPlayPvpToOpenRanking = "You must play PvP to open ranking";
inline constexpr const char* kWinMorePvp = "Win more PvP to earn this prize";
inline constexpr const char* kProgressNotSaved = "Progress is not being saved";
// The phrase key of the toast below; {0} stands for the item's source.
inline constexpr const char* kCantPurchaseHereKey =
    "You can't purchase this item here. Get it in {0}!";

// "You can't purchase this item here. Get it in ", the source in lower case, "!" (in the
// current language).
std::string CantPurchaseHere(std::string_view sourceName);

}  // namespace NoticeTexts
