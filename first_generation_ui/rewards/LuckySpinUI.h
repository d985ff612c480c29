#pragma once

#include <glm/glm.hpp>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "first_generation_ui/kit/KitSprite.h"

// The first-generation lucky wheel. Its free spin comes every 400 s of the app's real time
// (the first 400 s after the start; nothing is stored); "Spin" spins come with the daily
// reward; a video spin needs no ad. The wheel turns six or seven whole turns and eases to
// its drawn segment, then pays coins or an item of a kind the player lacks (5000 coins when
// they own every one).
class LuckySpinUI : public engine::Component {
 public:
  static constexpr float kCountdownStep = 0.1f;  // real seconds between countdown refreshes

  // Set on the scene (one entry per segment in the segment lists).
  engine::Ref<engine::Transform> Wheel;
  engine::Ref<engine::Transform> PrizePosition;  // the drawn segment's marker
  engine::Ref<engine::GameObject> PanelSpin, panelMenu;
  float spinSpeed = 0.0f;
  float baseSpeed = 500.0f;
  int phase = 0;  // 0 whole turns, 1 easing, 2 stopped
  bool spinning = false;
  glm::vec3 toPointerDirection{0.0f, 1.0f, 0.0f};
  int maxSeed = 100;
  std::vector<int> prizeSeed;  // ascending lower bounds of the draw, the first 0
  std::vector<engine::Ref<engine::Transform>> prizePosition;
  std::vector<int> prizeAmount;                          // prize codes (wheel_prize)
  std::vector<engine::Ref<engine::GameObject>> anhSang;  // one light per segment
  engine::Ref<engine::Text> lbSpinleft;
  engine::Ref<engine::GameObject> panelPrize, groupItem, groupCoin;
  engine::Ref<KitSprite> sprIcon;
  engine::Ref<engine::Text> lbName, lbNumCoin;
  float lastTimeFreeSpin = 0.0f;  // real-time clock, seconds
  float rewardDuration = 400.0f;  // seconds from one free spin to the next
  engine::Ref<engine::Text> lbTime, lbTime2, lbReady;
  engine::Ref<KitSprite> sprButton;
  engine::Ref<engine::Image> FreeSpinButtonBox;  // takes touches only while a free spin waits
  bool isCounting = false;

  // Starts the countdown for as long as the wheel lives.
  void Start() override;

  void ShowPanel();
  void HidePanel();
  // The free spin, once its wait is over (its button takes no touches before).
  void FreeSpinNow();
  // A spin of "Spin".
  void SpinNormal();
  // A spin for a video: granted at once.
  void WatchVideoFreeSpin();
  // Starts a spin with a drawn segment unless one runs.
  void StartSpin();
  // Pays the prize of segment `id`.
  void TakePrize(int id);
  void HidePanelPrize();
  void HidePanelSpinPrize() { HidePanelPrize(); }
  // The free spin's countdown.
  void ShowTime();
  int secondsLeft() const;
  // The segment the running or last spin drew (-1 before any).
  int drawnSegment() const { return drawn_; }

 private:
  engine::Routine CountTime();
  engine::Routine SpinWheel(int prizeID);
  float StoppingAngle() const;

  int drawn_ = -1;
};
