/*
 * Picks which claim button a rank prize gets from the saved cups, and hands the chosen prize to
 * RankingUi either directly or from the ad's callback.
 */
#include "versus/leaderboard/ClaimPopUpRank.h"

#include "foundation/save/PlayerPersistentData.h"
#include "services/VelmoBridge.h"
#include "versus/leaderboard/RankingUi.h"

void ClaimPopUpRank::OnEnable() {
  // With no save the plain button shows.
  const PlayerPersistentData* data = PlayerPersistentData::instance();
  const bool byAd = data && data->PlayerCup() >= kAdFromCups;
  if (adClaim) adClaim->SetActive(byAd);
  if (claim) claim->SetActive(!byAd);
}

void ClaimPopUpRank::SetReward(int id) {
  rewardId = id;
  // An id outside the picture list leaves the old icon, though rewardId has already changed.
  if (iconReward && id >= 0 && static_cast<std::size_t>(id) < rankPresentsImage.size())
    iconReward->sprite = rankPresentsImage[static_cast<std::size_t>(id)];
}

void ClaimPopUpRank::Claim() {
  const int id = rewardId;
  Close();
  RankingUi::Instance().GivePrize(id);
}

void ClaimPopUpRank::AdClaim() {
  const int id = rewardId;  // the prize asked for, whatever the popup shows by the time
  Close();
  if (VelmoBridge* facade = VelmoBridge::instance())
    facade->ShowRewarded([id] { RankingUi::Instance().GivePrize(id); });
}

void ClaimPopUpRank::Close() {
  gameObject().SetActive(false);
}
