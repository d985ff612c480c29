#pragma once

#include <glm/glm.hpp>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/screens/ClaimPopUp_DataLoad.h"
#include "foundation/screens/UIScene.h"
#include "menus/daily/WheelSpin.h"

// The lucky wheel of the menu. A free spin comes 24 hours after the last one (the moment is
// stored, so the wait runs on while the app is closed) or with a new day of the daily reward;
// more spins come for a rewarded ad. A spin draws its prize by weighted chance, turns the
// wheel a few whole turns and eases it to a stop under the pointer, then hands the prize over
// through the reward popup: coins, or three of one kit.
class Recycled_LuckySpinUI : public engine::Component {
 public:
  // Set on the scene (one entry per segment in the four lists).
  engine::Ref<engine::Transform> Wheel;
  std::vector<engine::Ref<engine::Transform>> prizePosition;  // a marker's parent: its segment
  std::vector<int> prizeAmount;                               // prize codes (wheel_spin::Segment)
  std::vector<int> prizeSeed;  // ascending lower bounds of the draw, the first 0
  int maxSeed = 100;
  std::vector<engine::Ref<engine::GameObject>> anhSang;    // one light per segment
  std::vector<std::shared_ptr<engine::Sprite>> kitSprite;  // "Pinwheel", "Missile", "Bomb"
  glm::vec3 toPointerDirection{0.0f, 1.0f, 0.0f};
  float rewardDuration = 86400.0f;  // seconds from one free spin to the next
  engine::Ref<ClaimPopUp_DataLoad> claimData;
  engine::Ref<UIScene> panelPrize;
  engine::Ref<engine::GameObject> PanelSpin, panelMenu;
  engine::Ref<engine::GameObject> backButton, watchAdsButton;
  engine::Ref<engine::GameObject> spinButton, NonespinButton;
  engine::Ref<engine::Image> imgNoneSpinButton;
  engine::Ref<engine::Image> sprButton;       // the menu's wheel button
  engine::Ref<engine::Component> buttonAnim;  // its animation, on while a free spin waits
  engine::Ref<engine::GameObject> noticeObj;
  engine::Ref<engine::Text> lbTime;
  engine::Ref<engine::Text> lbSpinleft;
  engine::Ref<engine::GameObject> takeReward;

  // State of the running spin.
  engine::Ref<engine::Transform> PrizePosition;
  float spinSpeed = 0.0f;
  float baseSpeed = 500.0f;
  int phase = 0;  // 0 whole turns, 1 easing, 2 stopped
  bool spinning = false;
  // The last free spin on the real-time clock (seconds since launch).
  float lastTimeFreeSpin = 0.0f;

  // Sets up the free spin's timer from the stored moment and starts the countdown.
  void Start() override;
  // The spin buttons follow the free spins left and the running spin.
  void Update() override;

  void ShowPanel();
  void HidePanel();
  // The free spin: needs a spin left and no spin running; stores its moment.
  void SpinNormal();
  // A spin after a rewarded ad (neither the free spins nor the timer change).
  void SpinWatchAds();
  // Readies the screen and, unless one runs, starts a spin with a drawn prize.
  void StartSpin();
  // Hands over the prize of segment `id`.
  void TakePrize(int id);
  void HidePanelPrize();
  // Refreshes the countdown (every 0.1 s of real time).
  void ShowTime();

  // Whole seconds left of the free spin's wait.
  int secondsLeft() const;
  // The segment the running or last spin drew (-1 before any).
  int drawnSegment() const { return drawn_; }

 private:
  engine::Routine CountTime();
  engine::Routine SpinWheel(int prizeID);
  void ScheduleReminder(int seconds) const;
  void SetButtonReady(bool ready);
  float StoppingAngle() const;

  int drawn_ = -1;
};
