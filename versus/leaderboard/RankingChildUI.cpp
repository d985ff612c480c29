/*
 * Fills one leaderboard row from a place, a name and a cup count, passing over widgets that are
 * not set.
 */
#include "versus/leaderboard/RankingChildUI.h"

#include "versus/leaderboard/RankType.h"
#include "versus/leaderboard/rules/BoardRules.h"

void RankingChildUI::Init(int index, const std::optional<std::string>& name, int amountCup) {
  // RankOfCups stays within 0 to 7, so the cast never meets a negative: 250 cups give icon 2 and
  // 900 give icon 7.
  const auto rank = static_cast<std::size_t>(RankOfCups(amountCup));
  if (topIcon && rank < rankingIcons.size()) topIcon->sprite = rankingIcons[rank];
  if (topTxt) topTxt->text = std::to_string(index);
  if (cupTxt) cupTxt->text = std::to_string(amountCup);
  if (nameTxt) {
    nameTxt->richText = false;  // a name's tags are shown, never applied
    nameTxt->localizationKey.clear();
    nameTxt->text = name ? board_rules::SanitiseName(*name) : std::string();
  }
}
