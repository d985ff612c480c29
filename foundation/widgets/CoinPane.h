#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "foundation/widgets/TextLabel.h"

// The coin pane of the persistent canvas: the coin count and its icon. The player data
// store takes both when it wakes.
class CoinPane : public engine::Component {
 public:
  // The registered pane; else the first active one in the loaded scenes, registered now.
  static CoinPane* instance();

  engine::Ref<TextLabel> coinText;  // set on the scene object
  engine::Ref<engine::GameObject> coinIcon;

  // Shows the stored coins (a negative count as 0).
  void OnEnable() override;
};
