#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/save/StoredKey.h"
#include "foundation/save/codec/AchievementProgressText.h"
#include "foundation/save/codec/LocalDateTime.h"
#include "foundation/save/codec/MomentText.h"
#include "foundation/save/codec/RankingStamp.h"
#include "foundation/save/codec/TrialList.h"

// The stored forms of the player data's text values (the codecs in codec/ say what each
// text looks like). The list forms read every text, keeping what they can.
namespace stored_form {

std::optional<std::string> ParsePlainText(std::string_view text);
std::string FormatPlainText(const std::string& text);
std::optional<std::vector<std::string>> ParseItemKeys(std::string_view text);
std::optional<std::vector<TrialEntry>> ParseTrials(std::string_view text);
std::optional<std::vector<std::string>> ParseBestScores(std::string_view text);
std::string FormatDashList(const std::vector<std::string>& pieces);
std::optional<std::string> ParseFaceSlots(std::string_view text);
std::optional<std::vector<std::int32_t>> ParseIntArray(std::string_view text);
std::string FormatIntArray(const std::vector<std::int32_t>& values);

// A text stored as written.
inline constexpr TextForm<std::string> kPlainText{&ParsePlainText, &FormatPlainText};
// Item keys joined by '-', repeats dropped on reading.
inline constexpr TextForm<std::vector<std::string>> kItemKeys{&ParseItemKeys, &FormatDashList};
// "DOLL0-VEHICLE4:2-DOLL7:1".
inline constexpr TextForm<std::vector<TrialEntry>> kTrials{&ParseTrials, &FormatTrialList};
// "levelID:score" entries joined by '-', each kept as written.
inline constexpr TextForm<std::vector<std::string>> kBestScores{&ParseBestScores, &FormatDashList};
// One digit per custom-face slot, padded with '0' to the slot count on reading.
inline constexpr TextForm<std::string> kFaceSlots{&ParseFaceSlots, &FormatPlainText};
// Base64 of 32-bit integers; a malformed text reads as empty.
inline constexpr TextForm<std::vector<std::int32_t>> kIntArray{&ParseIntArray, &FormatIntArray};
// "2024:3:7:9:5:0".
inline constexpr TextForm<LocalDateTime> kMoment{&ParseMoment, &FormatMoment};
// "2024:3:7:2".
inline constexpr TextForm<DailyRewardStamp> kDailyReward{&ParseDailyReward, &FormatDailyReward};
// "6/18/2023 10:23:32 AM".
inline constexpr TextForm<LocalDateTime> kRankingStamp{&ParseRankingStamp, &FormatRankingStamp};
// "137:2": an achievement kind's amount and its tiers claimed.
inline constexpr TextForm<AchievementProgress> kAchievementProgress{&ParseAchievementProgress,
                                                                    &FormatAchievementProgress};

}  // namespace stored_form
