/*
 * Turns a score kind into its name; the views point at string literals, so they stay valid for the
 * whole program.
 */
#include "gameplay/run/ScoreType.h"

std::string_view ScoreTypeName(SCORE_TYPE type) {
  switch (type) {
    case SCORE_TYPE::DAMAGE:
      return "DAMAGE";
    case SCORE_TYPE::AIR:
      return "AIR";
    case SCORE_TYPE::FLIP:
      return "FLIP";
    case SCORE_TYPE::BONEBREAK:
      return "BONEBREAK";
    case SCORE_TYPE::VEHICLE:
      return "VEHICLE";
    case SCORE_TYPE::DISMEMBER:
      return "DISMEMBER";
  }
  return "UNKNOWN";
}
