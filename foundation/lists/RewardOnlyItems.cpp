/*
 * Maps item keys to the caption of the reward that gives them, and builds the toast for such an
 * item. Cells call SourceOf to choose between price and caption, then pass that caption to
 * ToastText.
 */
#include "foundation/lists/RewardOnlyItems.h"

#include <algorithm>
#include <array>
#include <utility>

#include "engine/ui/TextLanguage.h"
#include "foundation/screens/NoticeTexts.h"

namespace reward_only {
namespace {

constexpr std::string_view kSpaceEvent = "SPACE EVENT";
constexpr std::string_view kChristmasEvent = "CHRISTMAS EVENT";

constexpr std::array<std::pair<std::string_view, std::string_view>, 11> kSources{{
    {"VEHICLE5", "RANKING"},
    {"VEHICLE4", "DAILY REWARD"},
    {"DOLL5", "DAILY REWARD"},
    {"DOLL11", "RANKING"},
    {"DOLL12", "RANKING"},
    {"DOLL21", kSpaceEvent},
    {"DOLL22", kSpaceEvent},
    {"DOLL9", kSpaceEvent},
    {"DOLL3", kSpaceEvent},
    {"DOLL23", kChristmasEvent},
    {"VEHICLE8", kChristmasEvent},
}};

}  // namespace

std::optional<std::string_view> SourceOf(std::string_view itemKey) {
  // Whole keys are compared: "DOLL21" finds its event, "DOLL2" finds nothing. The returned view
  // points at constants and stays valid.
  const auto it = std::find_if(kSources.begin(), kSources.end(),
                               [itemKey](const auto& row) { return row.first == itemKey; });
  if (it == kSources.end()) return std::nullopt;
  return it->second;
}

std::string ToastText(std::string_view caption) {
  // Translates the caption itself, so callers pass it untranslated, as SourceOf returns it.
  return NoticeTexts::CantPurchaseHere(engine::TextLanguage::Translate(caption));
}

}  // namespace reward_only
