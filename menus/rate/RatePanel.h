#pragma once

#include <array>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/wiring/Singleton.h"

// The rate popup: the player picks one to five stars; rating stores "CanShowRate" 1 (the
// popup is offered no more), pays the remote setting's coin reward once and, for 4 or 5
// stars, asks for the store's review. Declining leaves it to a later run.
class RatePanel : public Singleton<RatePanel> {
 public:
  static constexpr int kRateReward = 1000;
  static constexpr float kPopTime = 0.5f;       // seconds of the popup's scale
  static constexpr float kDeclineDelay = 3.5f;  // seconds of real time before "no" shows

  // Set on the scene object.
  std::array<engine::Ref<engine::GameObject>, 5> stars;
  engine::Ref<engine::Transform> popup;
  engine::Ref<engine::GameObject> CanRate, NoneRate;
  engine::Ref<engine::Image> ImgNoneRate;
  engine::Ref<engine::Transform> DeclineBtn;
  engine::Ref<engine::Text> bonusCoinText;
  int star = 5;

  // Hides the panel.
  void Start() override;

  void Show();
  void PressedStarBtn(int id);
  void PressedRateBtn();
  void PressedNoBtn();
  void Hide();

 private:
  bool answered_ = true;  // the popup's answer was taken (no press counts until Show)
};
