/*
 * Runs a mission toast through timed stages: ShowMission fills the text and slides it in, a
 * delayed call under kReturnKey starts Return, and the end of that slide hides the panel and may
 * open the notice. The fields done and idMap carry the mission's result from the first stage to
 * the last.
 */
#include "gameplay/screens/PanelMission.h"

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/UiTweens.h"
#include "gameplay/props/Level.h"
#include "gameplay/props/UnlockMission.h"
#include "gameplay/run/GameController.h"
#include "gameplay/run/RunHooks.h"
#include "gameplay/screens/NoticeNewMap.h"

namespace {

constexpr const char* kReturnKey = "Return";

// The stored play count of the run's level.
int LevelPlays() {
  const GameController* run = GameController::instance();
  const Level* level = run ? run->currentLevel() : nullptr;
  return level ? engine::PlayerPrefs::GetInt(level->levelName, 0) : 0;
}

}  // namespace

void PanelMission::Awake() {
  Instance = this;
  RunHooks::showMission().Subscribe(
      *this, [this](const UnlockMission& um, int point, bool br) { ShowMission(um, point, br); });
}

std::string PanelMission::MissionText(const UnlockMission& um, int point, bool breakPart,
                                      int levelPlays) {
  switch (um.missionType) {
    case MissionType::Score:
      return fmt::format("{}({}/{})", um.content, point, um.amount);
    case MissionType::PlayAmount:
    case MissionType::PlayAmountForGold:
      // A done mission shows its target as the count: with amount 5 and 7 stored plays it reads
      // (5/5), not (7/5).
      return fmt::format("{}({}/{})", um.content, um.doneMission() ? um.amount : levelPlays,
                         um.amount);
    case MissionType::BreakPart:
      return fmt::format("{}({}/{})", um.content, breakPart ? 1 : 0, um.amount);
    case MissionType::None:
    case MissionType::ScoreWithVehicle:
      break;
  }
  return um.content;
}

void PanelMission::SetShown(bool shown) const {
  if (popup) popup->gameObject().SetActive(shown);
}

void PanelMission::ShowMission(const UnlockMission& um, int point, bool breakPart) {
  SetShown(true);
  // A toast shown while another holds restarts the wait; the older call would otherwise slide the
  // new one out early.
  CancelInvoke(kReturnKey);
  slide_.Kill();
  done = um.doneMission();
  if (done) idMap = um.unlockSID;
  if (txtDesc) {
    txtDesc->text = MissionText(um, point, breakPart, LevelPlays());
    txtDesc->color = done ? kDoneColor : engine::Color::white();
  }
  if (popup) {
    popup->SetAnchoredPosition(kRestPosition);
    slide_ = engine::DOAnchorPosX(*popup, kShownX, kSlideTime)
                 .SetEase(engine::Ease::Linear)
                 .SetUpdate(engine::UpdateClock::Real);
  }
  Invoke(
      kReturnKey, [this] { Return(); }, kHoldTime);
}

void PanelMission::Return() {
  slide_.Kill();
  const engine::Ref<PanelMission> self = this;
  const auto finish = [self] {
    // The toast may be destroyed during the slide, so the ref is tested before use.
    if (!self) return;
    self->SetShown(false);
    if (self->done) NoticeNewMap::Instance().Init(self->idMap);
  };
  if (!popup) {
    finish();
    return;
  }
  popup->SetAnchoredPosition({kLeaveFromX, kRestPosition.y});
  slide_ = engine::DOAnchorPosX(*popup, kRestPosition.x, kSlideTime)
               .SetEase(engine::Ease::Linear)
               .SetUpdate(engine::UpdateClock::Real)
               .OnComplete(finish);
}

void PanelMission::Cancel() {
  // A pending Return or a running slide-out would still reach finish, and for a done mission that
  // opens the notice.
  CancelInvoke(kReturnKey);
  slide_.Kill();
  if (popup) popup->SetAnchoredPosition(kRestPosition);
  SetShown(false);
}
