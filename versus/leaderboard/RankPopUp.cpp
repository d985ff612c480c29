/*
 * Fills the popup from the saved rank each time it is enabled and, on closing, runs the supplied
 * action before hiding itself.
 */
#include "versus/leaderboard/RankPopUp.h"

#include <string>

#include "engine/core/GameObject.h"
#include "foundation/save/PlayerPersistentData.h"
#include "versus/leaderboard/RankMapping.h"
#include "versus/leaderboard/RankType.h"

void RankPopUp::OnEnable() {
  const PlayerPersistentData* data = PlayerPersistentData::instance();
  const int stored = data ? data->PlayerRank() : 0;
  // A rank outside 0 to 7 becomes 0 for icon and text alike; when the icon list is too short for
  // the rank, the picture stays as it was.
  const int rank = stored >= 0 && stored < kRankCount ? stored : 0;
  if (rankImage && static_cast<std::size_t>(rank) < rankIcon.size())
    rankImage->sprite = rankIcon[static_cast<std::size_t>(rank)];
  if (rankText) rankText->localizationKey = std::string(RankMapping::Text(rank));
}

void RankPopUp::ClosePopUp() {
  if (openRanking) openRanking();
  gameObject().SetActive(false);
}
