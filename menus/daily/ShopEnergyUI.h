#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "foundation/wiring/Singleton.h"

// The energy popup: the current energy and the bar's timer, mirrored until the energy is
// full. Set canDestroyOnLoad: it goes with its scene.
class ShopEnergyUI : public Singleton<ShopEnergyUI> {
 public:
  engine::Ref<engine::Transform> popup;
  engine::Ref<engine::Text> amountLiveTxt;
  engine::Ref<engine::Text> timeTxt;
  bool updateTime = false;

  // Rests hidden.
  void Start() override;
  // Mirrors the bar's timer; closes once it reads "Full".
  void Update() override;
  void Init();
  void Hide();
};
