/*
 * Runs a prize wheel whose result is drawn before it turns. StartSpin picks a segment from
 * prizeSeed, SpinWheel aims the wheel at that segment's position and waits for the turn to end,
 * and TakePrize then reveals and pays the prize. spinning stays set over that whole course, which
 * keeps a second spin from starting and the panel from closing. Apart from this, the coroutine
 * begun in Start checks the free-spin wait at each step, measured in unscaled time.
 */
#include "first_generation_ui/rewards/LuckySpinUI.h"

#include <fmt/format.h>

#include <memory>
#include <utility>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/ui/TextLanguage.h"
#include "first_generation_ui/kit/KitTweener.h"
#include "first_generation_ui/rewards/WheelPrize.h"
#include "foundation/catalogue/GameData.h"
#include "foundation/save/PlayerPersistentData.h"
#include "menus/daily/WheelSpin.h"
#include "menus/daily/WheelTurn.h"

namespace {

constexpr engine::Color kCountingColour{0.1804f, 0.2275f, 0.3216f, 1.0f};
constexpr const char* kItemFamilies[] = {"doll", "vehicle", "prop", "kit"};  // codes -1 to -4

void SetActive(const engine::Ref<engine::GameObject>& object, bool on) {
  if (object) object->SetActive(on);
}

// The tweener on a label's object.
KitTweener* TweenOf(const engine::Ref<engine::Text>& label) {
  return label ? label->gameObject().GetComponent<KitTweener>() : nullptr;
}

void Replay(const engine::Ref<engine::Text>& label) {
  if (KitTweener* tween = TweenOf(label)) {
    // The reset comes first because PlayForward goes on from the progress reached; a finished
    // tween would otherwise show no motion.
    tween->ResetToBeginning();
    tween->PlayForward();
  }
}

}  // namespace

void LuckySpinUI::Start() {
  StartCoroutine(CountTime());
}

engine::Routine LuckySpinUI::CountTime() {
  while (true) {
    ShowTime();
    co_await engine::WaitForSecondsRealtime{kCountdownStep};
  }
}

int LuckySpinUI::secondsLeft() const {
  return wheel_spin::FreeSpinSecondsLeft(engine::Time::unscaledTime() - lastTimeFreeSpin,
                                         rewardDuration);
}

void LuckySpinUI::ShowTime() {
  const int left = secondsLeft();
  if (left > 0) {
    if (KitTweener* tween = TweenOf(lbReady)) tween->ResetToBeginning();
    if (lbReady) {
      lbReady->text = engine::TextLanguage::Translate("Free Spin in:");
      lbReady->color = kCountingColour;
    }
    // Both parts are padded to two digits: 125 seconds give 125 / 60 = 2 and 125 % 60 = 5, shown
    // as "02:05".
    if (lbTime) lbTime->text = fmt::format("{:02}:{:02}", left / 60, left % 60);
    if (lbTime2) {
      lbTime2->text.clear();
      lbTime2->color = engine::Color::white();
    }
    if (sprButton) sprButton->SetSprite("btn_xam");
    if (FreeSpinButtonBox) FreeSpinButtonBox->raycastTarget = false;
    isCounting = true;
  } else if (isCounting) {
    // Runs once, at the step where the wait ends; isCounting then keeps later steps from
    // restarting the labels' tweens.
    for (const auto* label : {&lbReady, &lbTime2})
      if (*label) {
        (*label)->text = engine::TextLanguage::Translate("Free Spin is READY!");
        Replay(*label);
      }
    if (lbTime) lbTime->text = engine::TextLanguage::Translate("Now");
    if (sprButton) sprButton->SetSprite("btn_xanh");
    if (FreeSpinButtonBox) FreeSpinButtonBox->raycastTarget = true;
    isCounting = false;
  }
}

void LuckySpinUI::ShowPanel() {
  const PlayerPersistentData* store = PlayerPersistentData::instance();
  if (lbSpinleft)
    lbSpinleft->text =
        engine::TextLanguage::Translate("Spins left: ") + std::to_string(store ? store->Spin() : 0);
  for (const auto& light : anhSang) SetActive(light, false);
  SetActive(PanelSpin, true);
  SetActive(panelMenu, false);
}

void LuckySpinUI::HidePanel() {
  if (spinning) return;
  SetActive(PanelSpin, false);
  SetActive(panelMenu, true);
}

void LuckySpinUI::FreeSpinNow() {
  if (spinning) return;
  // Restarts the wait; the button's look and touches follow at the next ShowTime, not here.
  lastTimeFreeSpin = engine::Time::unscaledTime();
  StartSpin();
}

void LuckySpinUI::SpinNormal() {
  PlayerPersistentData* store = PlayerPersistentData::instance();
  if (!store || store->Spin() <= 0 || spinning) return;
  store->SetSpin(store->Spin() - 1);
  if (lbSpinleft)
    lbSpinleft->text =
        engine::TextLanguage::Translate("Spins left: ") + std::to_string(store->Spin());
  StartSpin();
}

void LuckySpinUI::WatchVideoFreeSpin() {
  // Takes no stored spin and leaves the free-spin wait alone; StartSpin itself refuses while the
  // wheel turns.
  StartSpin();
}

void LuckySpinUI::StartSpin() {
  if (spinning || prizeSeed.empty() || maxSeed <= 0) return;
  const int r = engine::Random::Range(0, maxSeed);
  StartCoroutine(SpinWheel(wheel_spin::SegmentFor(prizeSeed, r)));
}

float LuckySpinUI::StoppingAngle() const {
  // Straight up stands in when the prize position or the wheel is not set; otherwise this is the
  // direction from the wheel to the prize, in x and y only.
  glm::vec2 toPrize{0.0f, 1.0f};
  if (PrizePosition && Wheel) {
    const glm::vec3 from = PrizePosition->position() - Wheel->position();
    toPrize = {from.x, from.y};
  }
  return wheel_spin::StoppingAngle(toPrize, {toPointerDirection.x, toPointerDirection.y},
                                   engine::Random::Range(-5, 5));
}

engine::Routine LuckySpinUI::SpinWheel(int prizeID) {
  spinning = true;
  drawn_ = prizeID;
  if (static_cast<std::size_t>(prizeID) < prizePosition.size())
    PrizePosition = prizePosition[static_cast<std::size_t>(prizeID)];
  baseSpeed = spinSpeed = engine::Random::Range(700.0f, 1000.0f);
  // The motion is shared by this coroutine, the turn and the callback that copies its speed and
  // phase into the fields.
  auto motion = std::make_shared<wheel_spin::Motion>(baseSpeed, engine::Random::Range(6, 8));
  phase = motion->phase();
  // Made apart from the co_await: the compiler mishandles temporaries inside one.
  engine::Routine turn = wheel_spin::Turn(
      Wheel, motion, [this] { return StoppingAngle(); },
      [this, motion] {
        spinSpeed = motion->speed();
        phase = motion->phase();
      });
  co_await std::move(turn);
  // Paid only after the turn has ended. spinning drops last, so HidePanel refuses until the prize
  // is on show.
  TakePrize(prizeID);
  spinning = false;
}

void LuckySpinUI::TakePrize(int id) {
  if (id < 0 || static_cast<std::size_t>(id) >= prizeAmount.size()) return;
  for (std::size_t i = 0; i < anhSang.size(); ++i) SetActive(anhSang[i], static_cast<int>(i) == id);
  const int code = prizeAmount[static_cast<std::size_t>(id)];
  // The sign of the code picks the group: negative for an item, positive for coins. A code of 0
  // hides both and pays nothing, though the prize panel still opens.
  SetActive(groupItem, code < 0);
  SetActive(groupCoin, code > 0);
  PlayerPersistentData* store = PlayerPersistentData::instance();
  const GameData* catalogue = GameData::instance();
  if (store && catalogue && code != 0) {
    const wheel_prize::Prize prize = wheel_prize::Draw(code, *catalogue, *store);
    if (prize.item()) {
      if (lbName) lbName->text = prize.itemName;
      if (sprIcon) {
        // Codes -1 to -4 map to indexes 0 to 3, so code -3 with item 5 gives index 2 and the
        // sprite "prop5".
        sprIcon->SetSprite(kItemFamilies[-code - 1] + std::to_string(prize.itemId));
        sprIcon->MakePixelPerfect();
      }
      store->unlockItem(prize.key());
    } else if (prize.coins > 0) {
      if (lbNumCoin) lbNumCoin->text = "+" + std::to_string(prize.coins);
      store->SetCoin(store->Coin() + prize.coins);
      // A negative code can also end in coins, so the groups chosen from its sign are switched
      // over here.
      SetActive(groupCoin, true);
      SetActive(groupItem, false);
    }
  }
  SetActive(panelPrize, true);
}

void LuckySpinUI::HidePanelPrize() {
  SetActive(panelPrize, false);
}
