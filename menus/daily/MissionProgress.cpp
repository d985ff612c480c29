/*
 * Runs the mission event's widget: it settles at the start whether the period goes on or a new one
 * begins, fills the display from the save and counts the period down. Mission index, step index
 * and progress live in PlayerPersistentData, and the widget only copies them when filled. The
 * stored date text carries the period across launches, while StartTimeResetMission carries it on
 * the unscaled clock during a run. When the countdown reaches zero it resets to the next mission,
 * which restarts the countdown and refills the display.
 */
#include "menus/daily/MissionProgress.h"

#include <algorithm>
#include <string>

#include "engine/core/Time.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLanguage.h"
#include "foundation/save/PlayerPersistentData.h"
#include "foundation/save/codec/DeviceDateTimeText.h"
#include "foundation/save/codec/LocalClock.h"
#include "foundation/widgets/TimeProcess.h"

namespace {

constexpr float kNoticeSeconds = 2.0f;
// Follows the last bonus kind, 3: it is the sprite index for several bonuses and also the number
// of gift children switched off before the right ones are shown.
constexpr int kSeveralBonuses = 4;
constexpr const char* kTaskTexts[] = {"Bone Break", "Vehicle Break", "Flip Score"};

void SetActive(const engine::Ref<engine::GameObject>& object, bool on) {
  if (object) object->SetActive(on);
}

void StampNow() {
  engine::PlayerPrefs::SetString(MissionProgress::kStampKey,
                                 FormatDeviceDateTime(LocalClock::LocalNow()));
}

// Whole seconds since the stored reset; missing or unreadable, 0.
long long SecondsSinceStamp() {
  const auto stamp =
      ParseDeviceDateTime(engine::PlayerPrefs::GetString(MissionProgress::kStampKey, ""));
  // With no readable date the elapsed time is 0, so the period counts as just begun and no reset
  // follows.
  return stamp ? LocalClock::SecondsSince(*stamp) : 0;
}

void MoveTo(const engine::Ref<engine::GameObject>& object, const engine::Transform& target) {
  if (object) object->transform().SetPosition(target.position());
}

}  // namespace

void MissionProgress::Start() {
  currentIndexMission = -1;
  OnStart();
}

// Without a save or missions the widget is hidden and no countdown starts. Otherwise the period is
// settled first, because a reset changes the mission index that the lines after it read.
void MissionProgress::OnStart() {
  PlayerPersistentData* store = PlayerPersistentData::instance();
  if (!store || !objectMission || objectMission->missions.empty()) {
    SetActive(ui, false);
    return;
  }
  const auto check = mission_period::AtStart(SecondsSinceStamp());
  if (check.reset) {
    ResetMission();
  } else {
    if (check.restamp) StampNow();
    // The start is placed in the past by the seconds already run: at clock 20 with 100 s elapsed
    // it is -80, so secondsLeft gives 345600 - 100 = 345500.
    store->StartTimeResetMission = engine::Time::unscaledTime() - static_cast<float>(check.elapsed);
    RestartCountDown();
  }
  // Writes the wrapped index back, since Init uses the stored value directly to pick the task
  // icon.
  store->SetMissionProgressType(objectMission->Wrap(store->MissionProgressType()));
  mission = objectMission->At(store->MissionProgressType());
  Init();
  if (store->CountFinishLevel() > 1 && !Finished()) {
    SetActive(ui, true);
  } else {
    Hide();
  }
}

// The new index, step 0 and progress 0 go into the save before Init, which reads them back from
// there. With 3 missions, index 2 moves on to 0.
void MissionProgress::ResetMission() {
  PlayerPersistentData* store = PlayerPersistentData::instance();
  if (!store || !objectMission || objectMission->missions.empty()) return;
  SetActive(ui, true);
  currentIndexMission = -1;
  StampNow();
  store->SetMissionProgressType(objectMission->Wrap(store->MissionProgressType() + 1));
  store->SetMissionProgressIndex(0);
  store->SetMissionProgress(0);
  store->StartTimeResetMission = engine::Time::unscaledTime();
  mission = objectMission->At(store->MissionProgressType());
  RestartCountDown();
  Init();
}

void MissionProgress::RestartCountDown() {
  // Stopping the earlier countdown first leaves a single one running, so two cannot both reach
  // zero and skip a mission.
  StopCoroutine(countDown_);
  countDown_ = StartCoroutine(CountDown());
}

long long MissionProgress::secondsLeft() const {
  const PlayerPersistentData* store = PlayerPersistentData::instance();
  const float start = store ? store->StartTimeResetMission : 0.0f;
  // The cast drops the fraction, so the count falls by one only after a full second: 10.9 s after
  // the start leaves 345590.
  return mission_period::kPeriod - static_cast<long long>(engine::Time::unscaledTime() - start);
}

// Works out the time left afresh on each pass instead of subtracting one, so late wake-ups do not
// add up.
engine::Routine MissionProgress::CountDown() {
  while (true) {
    const long long left = secondsLeft();
    if (left <= 0) {
      ResetMission();  // starts a new countdown, which ends this one
      co_return;
    }
    if (timeCountDownTxt)
      timeCountDownTxt->text = TimeProcess::ConvertSecondToDay(static_cast<double>(left));
    co_await engine::WaitForSecondsRealtime{1.0f};
  }
}

// Clamps the stored step index, so one past the end yields the last step. Null when there is no
// save, mission or step; callers test for it.
const DataMission* MissionProgress::Step() const {
  const PlayerPersistentData* store = PlayerPersistentData::instance();
  if (!mission || !store || mission->dataMissions.empty()) return nullptr;
  const int last = static_cast<int>(mission->dataMissions.size()) - 1;
  const int index = std::clamp(store->MissionProgressIndex(), 0, last);
  return &mission->dataMissions[static_cast<std::size_t>(index)];
}

bool MissionProgress::Finished() const {
  const PlayerPersistentData* store = PlayerPersistentData::instance();
  const DataMission* step = Step();
  // Comparing addresses tells whether this is the last step, since Step returns a pointer into the
  // same vector. Reaching the target of an earlier step does not finish the mission.
  return step && store && step == &mission->dataMissions.back() &&
         store->MissionProgress() >= step->amountTask;
}

// Relies on mission and the save already being set. It also closes the notice, and hides the
// widget when the last step's target is met.
void MissionProgress::Init() {
  const PlayerPersistentData* store = PlayerPersistentData::instance();
  const DataMission* step = Step();
  if (!store || !step) return;
  SetActive(blockObj, false);
  SetActive(noticeObj, false);
  const auto type = static_cast<std::size_t>(store->MissionProgressType());
  if (iconTask && type < taskIcon.size()) iconTask->sprite = taskIcon[type];
  currentAmountMission = store->MissionProgress();
  currentIndexMission = store->MissionProgressIndex();
  if (progressTxt)
    progressTxt->text =
        std::to_string(currentAmountMission) + "/" + std::to_string(step->amountTask);
  // Both sides become float to avoid integer division: 3 of 10 fills 0.3, and 12 of 10 is held at
  // 1.
  if (progress)
    progress->SetFillAmount(
        std::clamp(static_cast<float>(currentAmountMission) / static_cast<float>(step->amountTask),
                   0.0f, 1.0f));
  SetInfoMission(*step);
  if (Finished()) Hide();
}

// With no bonus the icon and text keep what they showed before.
void MissionProgress::SetInfoMission(const DataMission& dataMission) {
  if (dataMission.bonusMissions.empty()) return;
  const bool several = dataMission.bonusMissions.size() > 1;
  const BonusMission& bonus = dataMission.bonusMissions.front();
  const int kind = several ? kSeveralBonuses : static_cast<int>(bonus.eTypeBonusMissionProgress);
  if (iconBonus) {
    if (static_cast<std::size_t>(kind) < bonusIcon.size())
      iconBonus->sprite = bonusIcon[static_cast<std::size_t>(kind)];
    // Sprites may differ in size, so the image takes on the new one's size after the change.
    iconBonus->SetNativeSize();
    const bool third =
        !several && bonus.eTypeBonusMissionProgress == eTypeBonusMissionProgress::Item3;
    iconBonus->rectTransform().SetAnchoredPosition(third ? glm::vec2{3.3f, -5.9f}
                                                         : glm::vec2{-12.5f, -14.5f});
  }
  if (!bonusTxt) return;
  if (several) {
    bonusTxt->text = "x1";
  } else {
    const std::string amount = std::to_string(bonus.amountBonus);
    // 500 coins read "500", while 2 of an item read "x2".
    bonusTxt->text =
        bonus.eTypeBonusMissionProgress == eTypeBonusMissionProgress::Coin ? amount : "x" + amount;
  }
}

void MissionProgress::Show() {
  const PlayerPersistentData* store = PlayerPersistentData::instance();
  if (store && store->CountFinishLevel() > 1) SetActive(ui, true);
}

void MissionProgress::Hide() {
  const PlayerPersistentData* store = PlayerPersistentData::instance();
  if (store && store->CountFinishLevel() > 1) SetActive(ui, false);
}

void MissionProgress::PressedTaskIcon() {
  if (!mission || !noticeObj) return;
  if (iconTask) MoveTo(noticeObj, iconTask->transform());
  noticeObj->SetActive(true);
  if (taskNoticeObj) {
    taskNoticeObj->gameObject().SetActive(true);
    taskNoticeObj->text = engine::TextLanguage::Translate(
        kTaskTexts[static_cast<int>(mission->eTypeTaskMissionProgress)]);
  }
  SetActive(taskGiftObj, false);
  // Drops the pending hide of an earlier press, which would otherwise close this notice before its
  // two seconds are up.
  CancelInvoke("HideNotice");
  Invoke(
      "HideNotice", [this] { HideNotice(); }, kNoticeSeconds);
}

// Opens the gift list only for a step with several bonuses. The hide is scheduled in either case,
// because the cancel above it may have removed the one that was to close a task notice still open.
void MissionProgress::PressGiftBoxIcon() {
  CancelInvoke("HideNotice");
  const DataMission* step = Step();
  if (step && step->bonusMissions.size() > 1 && noticeObj) {
    if (iconBonus) MoveTo(noticeObj, iconBonus->transform());
    noticeObj->SetActive(true);
    if (taskNoticeObj) taskNoticeObj->gameObject().SetActive(false);
    if (taskGiftObj) {
      taskGiftObj->SetActive(true);
      engine::Transform& gifts = taskGiftObj->transform();
      // Switches the children off first, so those of a previous step's bonuses do not stay on;
      // then each bonus turns on the child at its kind's index.
      for (int i = 0; i < gifts.childCount() && i < kSeveralBonuses; ++i)
        gifts.GetChild(i)->gameObject().SetActive(false);
      for (const BonusMission& bonus : step->bonusMissions)
        if (engine::Transform* child =
                gifts.GetChild(static_cast<int>(bonus.eTypeBonusMissionProgress)))
          child->gameObject().SetActive(true);
    }
  }
  Invoke(
      "HideNotice", [this] { HideNotice(); }, kNoticeSeconds);
}

void MissionProgress::HideNotice() {
  SetActive(noticeObj, false);
}
