#pragma once

#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/wiring/Singleton.h"
#include "menus/daily/MissionEvent.h"

// The four-day mission event's widget of a run: the task, the progress towards the current
// step's target, the step's bonus and the time left in the period; each period moves on to
// the next mission of the table. Set canDestroyOnLoad: it goes with its scene.
class MissionProgress : public Singleton<MissionProgress> {
 public:
  static constexpr const char* kStampKey = "LastTimeResetMissionProgress";

  // Set on the scene.
  std::shared_ptr<ScriptableObjectMission> objectMission;
  engine::Ref<engine::GameObject> ui;
  engine::Ref<engine::Image> iconTask;
  std::vector<std::shared_ptr<engine::Sprite>> taskIcon;  // by mission index
  engine::Ref<engine::Image> progress;                    // filled
  engine::Ref<engine::Text> progressTxt;
  engine::Ref<engine::Image> iconBonus;
  std::vector<std::shared_ptr<engine::Sprite>> bonusIcon;  // by bonus kind; 4: several
  engine::Ref<engine::Text> bonusTxt;
  engine::Ref<engine::Text> timeCountDownTxt;
  engine::Ref<engine::GameObject> noticeObj;
  engine::Ref<engine::Text> taskNoticeObj;
  engine::Ref<engine::GameObject> taskGiftObj;  // one child per bonus kind
  engine::Ref<engine::GameObject> blockObj;

  const Mission* mission = nullptr;
  int currentIndexMission = -1;
  int currentAmountMission = 0;

  void Start() override;
  // The period check and the first fill.
  void OnStart();
  // A new period with the next mission.
  void ResetMission();
  // Fills the widget.
  void Init();
  void SetInfoMission(const DataMission& dataMission);
  // Only once the player has finished more than one level.
  void Show();
  void Hide();
  void PressedTaskIcon();
  void PressGiftBoxIcon();
  void HideNotice();

  // Seconds left in the period on the unscaled clock.
  long long secondsLeft() const;

 private:
  engine::Routine CountDown();
  const DataMission* Step() const;
  void RestartCountDown();
  bool Finished() const;

  engine::RoutineHandle countDown_;
};
