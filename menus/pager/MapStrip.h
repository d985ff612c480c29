#pragma once

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"

// A horizontal strip of map cards: its row is sized to the number of cards, and a slider
// follows the strip's scroll position while each card eases to its resting scale.
class MapStrip : public engine::Component {
 public:
  static constexpr float kCardWidth = 300.0f;  // canvas units a card adds to the row
  static constexpr float kRowMargin = 550.0f;
  static constexpr float kRowHeight = 250.0f;
  static constexpr float kCardEase = 0.02f;  // seconds of each card's scale tween

  // Set on the scene.
  engine::Ref<engine::ScrollRect> scrollRect;
  engine::Ref<engine::RectTransform> content;  // the row of cards
  engine::Ref<engine::Slider> Sliderr;
  glm::vec3 StartScale{0.45f, 0.45f, 0.3f};

  int numMap = 0;

  // The row's size for `cards` cards.
  static glm::vec2 RowSize(int cards);

  void Start() override;
  void Update() override;
};

// The two map strips of the menu; they work alike.
class OpenMainMap final : public MapStrip {};
class ShowMainMap final : public MapStrip {};
