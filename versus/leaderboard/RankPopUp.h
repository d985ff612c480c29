#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

// The rank-up popup the menu shows when the player reached a new rank.
class RankPopUp : public engine::Component {
 public:
  // Set on the scene object.
  std::vector<std::shared_ptr<engine::Sprite>> rankIcon;  // by rank
  engine::Ref<engine::Text> rankText;
  engine::Ref<engine::Image> rankImage;
  // The menu's leaderboard button action, run when the popup closes.
  std::function<void()> openRanking;

  // Shows the stored rank's icon and name.
  void OnEnable() override;
  // Opens the leaderboard as its button does, then hides this popup.
  void ClosePopUp();
};
