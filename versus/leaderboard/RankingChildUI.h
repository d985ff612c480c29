#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

// One row of the leaderboard: place, rank icon, name and cups.
class RankingChildUI : public engine::Component {
 public:
  // Set on the row's template.
  engine::Ref<engine::Text> topTxt;
  engine::Ref<engine::Text> cupTxt;
  engine::Ref<engine::Text> nameTxt;
  engine::Ref<engine::Image> topIcon;
  std::vector<std::shared_ptr<engine::Sprite>> rankingIcons;  // by rank

  // Fills the row. The name is shown as plain text, sanitised and capped (empty for none).
  void Init(int index, const std::optional<std::string>& name, int amountCup);
};
