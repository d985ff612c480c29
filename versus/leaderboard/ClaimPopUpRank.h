#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"

// The small popup through which a rank prize is claimed: plainly below 300 cups, for a
// rewarded ad from 300 cups on.
class ClaimPopUpRank : public engine::Component {
 public:
  static constexpr int kAdFromCups = 300;

  // Set on the scene object.
  engine::Ref<engine::GameObject> claim;    // the plain claim button
  engine::Ref<engine::GameObject> adClaim;  // the claim-for-an-ad button
  engine::Ref<engine::Image> iconReward;
  std::vector<std::shared_ptr<engine::Sprite>> rankPresentsImage;  // by prize
  int rewardId = 0;                                                // 0 to 3

  // Shows the button the player's cups call for.
  void OnEnable() override;
  // Which prize the popup offers (0 to 3); shows its picture.
  void SetReward(int id);
  // The plain claim button: the prize, then the popup closes.
  void Claim();
  // Asks for a rewarded ad and closes at once; the prize comes when the ad completes.
  void AdClaim();
  void Close();
};
