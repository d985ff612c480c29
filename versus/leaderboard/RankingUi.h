#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "foundation/wiring/Singleton.h"
#include "versus/leaderboard/ClaimPopUpRank.h"
#include "versus/leaderboard/RankPrizes.h"
#include "versus/leaderboard/RankType.h"
#include "versus/leaderboard/RankingChildUI.h"
#include "versus/leaderboard/User.h"

// The leaderboard popup of the menu: the top 50 with the player's own row, the ladder of
// ranks with the current one lit, a progress bar and the four rank prizes. Tweens run in
// real time.
class RankingUi : public Singleton<RankingUi> {
 public:
  static constexpr int kLadderSteps = kRankCount - 1;  // IRON to MASTER
  static constexpr float kScaleSeconds = 0.5f;

  // Set on the scene object.
  engine::Ref<engine::RectTransform> popup;
  engine::Ref<engine::Transform> contentScroll;
  engine::Ref<RankingChildUI> myRankObj;
  engine::Ref<engine::GameObject> loadingObj;
  engine::Prefab rankChildPrefab, rankChild01Prefab, rankChild02Prefab, rankChild03Prefab;
  engine::Ref<engine::Slider> progress;
  std::vector<std::shared_ptr<engine::Sprite>> rankingIcons;  // by rank
  std::array<engine::Ref<engine::GameObject>, kLadderSteps> DarkImage, LightImage;
  std::array<engine::Ref<engine::GameObject>, rank_prizes::kCount> takePrize, Fx;
  engine::Ref<engine::GameObject> popupPresents;
  engine::Ref<ClaimPopUpRank> claimPopUp;

  // Hides the popup and removes the buttons of the prizes already claimed.
  void Start() override;

  // Opens the popup and reads the board; without a connection, or before any versus
  // match, only a toast. A read still running from an earlier Init is dropped.
  void Init();
  // Adds the row of `index` (1 to 50) from its place's template.
  void LoadDataUser(int index, const User& user);
  // Scales the popup out, then hides it.
  void PressedBackBtn();
  void NotEnoughCup();
  void HidePopUp();
  void ShowClaimPopUp();
  // A prize button: opens the claim popup for the prize offered, else says it is locked.
  void PressedPrize(int index);
  // Pays prize `index` (0 to 3) once, only when its cups are reached and it is unclaimed;
  // removes its button, and after the coin prize shows the presents popup.
  void GivePrize(int index);
  void Prize1() { GivePrize(0); }
  void Prize2() { GivePrize(1); }
  void Prize3() { GivePrize(2); }
  void Prize4() { GivePrize(3); }

  // The prize this opening offers (none until Init ran, or when none is due).
  std::optional<int> offeredPrize() const { return offered_; }
  // The progress bar's value for `cups`: (cups + 100) / 800.
  static float ProgressOf(int cups) { return (static_cast<float>(cups) + 100.0f) / 800.0f; }

 private:
  void ShowLadder(int cups);
  void OfferPrize(int cups);

  int read_ = 0;  // the number of the newest read
  std::optional<int> offered_;
};
