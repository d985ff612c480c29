/*
 * Runs the menu wheel from one timer and one spin path. Start turns the stored moment of the last
 * free spin into a point on the real-time clock; CountTime then keeps calling ShowTime, which
 * grants the free spin once the wait is over. SpinNormal and the ad callback of SpinWatchAds both
 * enter StartSpin, which draws a segment and runs SpinWheel, and that routine ends in TakePrize.
 * The `spinning` flag ties these together: it refuses a second spin and keeps the panel open until
 * the prize is handed over.
 */
#include "menus/daily/Recycled_LuckySpinUI.h"

#include <chrono>
#include <cmath>
#include <string>
#include <utility>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/platform/Notifications.h"
#include "engine/ui/TextLanguage.h"
#include "foundation/feedback/AudioManager.h"
#include "foundation/save/PlayerPersistentData.h"
#include "foundation/save/codec/LocalClock.h"
#include "foundation/screens/PopUpEvent.h"
#include "foundation/widgets/ColorStorage.h"
#include "menus/daily/DailyPrize.h"
#include "menus/daily/WheelTurn.h"
#include "services/VelmoBridge.h"

namespace {

constexpr int kKitPrize = 3;
// Indexed by wheel_spin::KitIndex, so the order matters: prize code -1 gives index 1, "Missile".
constexpr const char* kKitNames[] = {"Pinwheel", "Missile", "Bomb"};

void SetActive(const engine::Ref<engine::GameObject>& object, bool on) {
  if (object) object->SetActive(on);
}

}  // namespace

void Recycled_LuckySpinUI::Start() {
  PlayerPersistentData* store = PlayerPersistentData::instance();
  if (!store) return;
  store->SetSpin(0);
  const long long elapsed = LocalClock::SecondsSince(store->DailySpin());
  // Negative when the last spin came before launch: 3600 s ago, seen 5 s after launch, gives
  // -3595, and secondsLeft then finds 86400 - 3600 = 82800 s.
  lastTimeFreeSpin =
      static_cast<float>(engine::Time::unscaledTime() - static_cast<double>(elapsed));
  StartCoroutine(CountTime());
  if (const int left = secondsLeft(); left > 0) ScheduleReminder(left);
}

int Recycled_LuckySpinUI::secondsLeft() const {
  return wheel_spin::FreeSpinSecondsLeft(engine::Time::unscaledTime() - lastTimeFreeSpin,
                                         rewardDuration);
}

void Recycled_LuckySpinUI::ScheduleReminder(int seconds) const {
  engine::LocalNotification reminder;
  reminder.title = "Lucky Spin";
  reminder.text = "Your Lucky Spin is ready!";
  reminder.delay = std::chrono::seconds(seconds);
  reminder.largeIcon = "app_icon";
  reminder.smallIcon = "small_icon_event";
  reminder.smallIconColor = {0.0f, 0.6f, 1.0f, 1.0f};
  engine::Notifications::Schedule(reminder);
}

// A waiting free spin is tested first, so its button shows even during an ad spin; SpinNormal
// still refuses the press while `spinning`. The ad button is only hidden here; SpinWheel shows it
// again at the end.
void Recycled_LuckySpinUI::Update() {
  const PlayerPersistentData* store = PlayerPersistentData::instance();
  const bool spinLeft = store && store->Spin() > 0;
  if (spinLeft) {
    SetActive(NonespinButton, false);
    SetActive(spinButton, true);
  } else if (spinning) {
    SetActive(NonespinButton, false);
    SetActive(spinButton, false);
    SetActive(watchAdsButton, false);
  } else {
    SetActive(NonespinButton, true);
    SetActive(spinButton, false);
    if (imgNoneSpinButton) imgNoneSpinButton->raycastTarget = false;
  }
}

void Recycled_LuckySpinUI::ShowPanel() {
  const PlayerPersistentData* store = PlayerPersistentData::instance();
  if (lbSpinleft)
    lbSpinleft->text =
        engine::TextLanguage::Translate("Spins left: ") + std::to_string(store ? store->Spin() : 0);
  for (const auto& light : anhSang) SetActive(light, false);
  SetActive(PanelSpin, true);
  SetActive(panelMenu, false);
}

void Recycled_LuckySpinUI::HidePanel() {
  if (spinning) return;  // the back button is hidden during a spin
  SetActive(PanelSpin, false);
  SetActive(panelMenu, true);
}

engine::Routine Recycled_LuckySpinUI::CountTime() {
  while (true) {
    ShowTime();
    co_await engine::WaitForSecondsRealtime{0.1f};
  }
}

void Recycled_LuckySpinUI::SetButtonReady(bool ready) {
  if (sprButton) {
    const ColorStorage* colours = ColorStorage::Instance();
    sprButton->color = ready || !colours ? engine::Color::white() : colours->grayButtonColor;
  }
  if (buttonAnim) buttonAnim->SetEnabled(ready);
  SetActive(noticeObj, ready);
}

void Recycled_LuckySpinUI::ShowTime() {
  const int left = secondsLeft();
  if (lbTime)
    lbTime->text = wheel_spin::CountdownText(left, engine::TextLanguage::Translate("Ready"),
                                             engine::TextLanguage::Translate("Free in "));
  if (left > 0) return;
  SetButtonReady(true);
  // Sets rather than adds, so the repeated ticks never pile up more than one free spin.
  if (PlayerPersistentData* store = PlayerPersistentData::instance()) store->SetSpin(1);
}

// The three writes belong together: the stored moment carries the wait over a restart, the zero
// spends the spin, and the new lastTimeFreeSpin stops the next ShowTime from granting it again.
void Recycled_LuckySpinUI::SpinNormal() {
  PlayerPersistentData* store = PlayerPersistentData::instance();
  if (!store || store->Spin() <= 0 || spinning) return;
  store->SetDailySpin(LocalClock::LocalNow());
  store->SetSpin(0);
  lastTimeFreeSpin = engine::Time::unscaledTime();
  StartSpin();
}

void Recycled_LuckySpinUI::SpinWatchAds() {
  VelmoBridge* facade = VelmoBridge::instance();
  if (!facade) return;
  const engine::Ref<Recycled_LuckySpinUI> self = this;
  // The component may be gone or another spin may have begun by the time the ad ends, so the
  // callback holds a Ref and checks both before it spins.
  facade->ShowRewarded([self] {
    AudioManager& audio = AudioManager::Instance();
    audio.PlayAudioEffect(audio.getReward, 1.0f);
    if (!self || self->spinning) return;
    if (VelmoBridge* bridge = VelmoBridge::instance())
      bridge->LogEvent("watch_get_bonus_lucky_spin");
    self->StartSpin();
  });
}

void Recycled_LuckySpinUI::StartSpin() {
  SetActive(backButton, false);
  SetActive(watchAdsButton, false);
  SetButtonReady(false);
  if (spinning || prizeSeed.empty() || maxSeed <= 0) return;
  // Range leaves out its upper end, so r stays within the 0 to maxSeed - 1 that SegmentFor
  // expects.
  const int r = engine::Random::Range(0, maxSeed);
  StartCoroutine(SpinWheel(wheel_spin::SegmentFor(prizeSeed, r)));
}

// Measured from where the wheel stands now, so it must be asked only after the whole turns, as
// wheel_spin::Turn does. Without a marker or a wheel the prize is taken to lie straight up.
float Recycled_LuckySpinUI::StoppingAngle() const {
  glm::vec2 toPrize{0.0f, 1.0f};
  if (PrizePosition && Wheel) {
    const engine::Transform* segment = PrizePosition->parent();
    const glm::vec3 from = (segment ? *segment : *PrizePosition).position() - Wheel->position();
    toPrize = {from.x, from.y};
  }
  return wheel_spin::StoppingAngle(toPrize, {toPointerDirection.x, toPointerDirection.y},
                                   engine::Random::Range(-5, 5));
}

engine::Routine Recycled_LuckySpinUI::SpinWheel(int prizeID) {
  spinning = true;
  drawn_ = prizeID;
  if (static_cast<std::size_t>(prizeID) < prizePosition.size())
    PrizePosition = prizePosition[static_cast<std::size_t>(prizeID)];
  baseSpeed = spinSpeed = engine::Random::Range(700.0f, 1000.0f);
  auto motion = std::make_shared<wheel_spin::Motion>(baseSpeed, engine::Random::Range(4, 6));
  phase = motion->phase();
  for (const auto& light : anhSang) SetActive(light, false);
  SetActive(takeReward, false);
  // Made apart from the co_await: the compiler mishandles temporaries inside one.
  engine::Routine turn = wheel_spin::Turn(
      Wheel, motion, [this] { return StoppingAngle(); },
      [this, motion] {
        spinSpeed = motion->speed();
        phase = motion->phase();
      });
  co_await std::move(turn);
  TakePrize(prizeID);
  spinning = false;
  SetActive(backButton, true);
  SetActive(watchAdsButton, true);
}

void Recycled_LuckySpinUI::TakePrize(int id) {
  if (id < 0 || static_cast<std::size_t>(id) >= prizeAmount.size()) return;
  if (static_cast<std::size_t>(id) < anhSang.size())
    SetActive(anhSang[static_cast<std::size_t>(id)], true);
  PlayerPersistentData* store = PlayerPersistentData::instance();
  const int prize = prizeAmount[static_cast<std::size_t>(id)];
  const std::string heading = engine::TextLanguage::Translate("Spin Reward");
  // Kits are stored at once and the popup only shows them; coins wait for the popup when there is
  // one.
  if (const int kit = wheel_spin::KitIndex(prize); kit >= 0) {
    if (store) store->GainKit(DailyPrize::KitKey(kit), kKitPrize);
    if (claimData)
      claimData->KitItemLoad(
          heading, engine::TextLanguage::Translate(kKitNames[kit]),
          static_cast<std::size_t>(kit) < kitSprite.size() ? kitSprite[kit] : nullptr);
  } else if (claimData) {
    // Paid once: by the claim button, or when the popup closes without it.
    auto paid = std::make_shared<bool>(false);
    // std::exchange sets the flag and returns its old value: the first call gets false and pays, a
    // second gets true and leaves. The store is looked up at payment, as the claim comes later.
    auto pay = [paid, prize] {
      if (std::exchange(*paid, true)) return;
      if (PlayerPersistentData* s = PlayerPersistentData::instance()) s->SetCoin(s->Coin() + prize);
    };
    claimData->LoadCoinBonus(heading, prize, pay);
    if (panelPrize) {
      // The handler needs its own subscription id, but Subscribe returns it only after the handler
      // is built; the shared box is filled in afterwards. Unsubscribing at the first close keeps
      // handlers of old prizes from gathering on the popup.
      auto subscription = std::make_shared<engine::SubscriptionId>();
      const engine::Ref<UIScene> popup = panelPrize;
      *subscription = panelPrize->closedEvent.Subscribe(*this, [popup, subscription, pay] {
        if (popup) popup->closedEvent.Unsubscribe(*subscription);
        pay();
      });
    }
  } else if (store) {
    // There is no popup data to claim from, so the coins are paid right away.
    store->SetCoin(store->Coin() + prize);
  }
  if (panelPrize) PopUpEvent::Instance().OnOpenClick(*panelPrize);
}

void Recycled_LuckySpinUI::HidePanelPrize() {
  if (panelPrize) PopUpEvent::Instance().OnExitClick(*panelPrize);
}
