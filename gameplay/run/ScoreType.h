#pragma once

#include <array>
#include <string_view>

// The kinds of points of a score sheet.
enum class SCORE_TYPE : int {
  DAMAGE = 0,     // a hit on a doll part
  AIR = 1,        // half a second in the air
  FLIP = 2,       // a full turn of the hip
  BONEBREAK = 3,  // a broken bone
  VEHICLE = 4,    // a broken vehicle joint
  DISMEMBER = 5   // a torn-off part
};

inline constexpr std::array<SCORE_TYPE, 6> kScoreTypes = {
    SCORE_TYPE::DAMAGE,    SCORE_TYPE::AIR,     SCORE_TYPE::FLIP,
    SCORE_TYPE::BONEBREAK, SCORE_TYPE::VEHICLE, SCORE_TYPE::DISMEMBER};

// The member's name ("BONEBREAK"); "UNKNOWN" outside the enumeration.
std::string_view ScoreTypeName(SCORE_TYPE type);
