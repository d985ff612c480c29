/*
 * Runs the end of a run as one timed sequence: show resets the screen, fixes the coins and starts
 * a coroutine that counts the rows up, pays, then reveals the offers and last the buttons.
 * coinEarnedAmount carries the amount through these steps: uncapped for the coin row, capped at
 * the payment, then read again by the double offer. paid_ marks that the payment is over, which
 * X2Coin requires. The level and the player data are looked up afresh where they are needed, and
 * either may be absent.
 */
#include "first_generation_ui/run/EndgameUIController.h"

#include <algorithm>
#include <limits>
#include <string>

#include "engine/core/Random.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "first_generation_ui/run/FirstGenerationCoins.h"
#include "foundation/catalogue/items/ShopType.h"
#include "foundation/save/PlayerPersistentData.h"
#include "foundation/wiring/CoinShopDoor.h"
#include "foundation/wiring/Seam.h"
#include "gameplay/props/Level.h"
#include "gameplay/run/GameController.h"

namespace {

constexpr float kButtonsDelay = 0.15f;  // game seconds from the payment to the offers
constexpr float kOffersDelay = 0.1f;    // game seconds from the offers to the buttons
constexpr int kLeastForDouble = 100;    // the double button shows above this many coins

void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

void SetText(const engine::Ref<TextLabel>& label, const std::string& text) {
  if (label) label->SetText(text);
}

const Level* CurrentLevel() {
  const GameController* run = GameController::instance();
  return run ? run->currentLevel() : nullptr;
}

// Adds in 64 bits and clamps before narrowing: 2,147,483,000 coins plus 3,500 become
// 2,147,483,647, where an int sum would overflow.
void AddCoins(PlayerPersistentData& store, int amount) {
  const std::int64_t sum = static_cast<std::int64_t>(store.Coin()) + amount;
  store.SetCoin(static_cast<int>(std::min<std::int64_t>(sum, std::numeric_limits<int>::max())));
}

// Uses the same LEVEL key that UnlockLevel stores, so a level bought there counts as owned here.
// Without player data nothing is owned.
bool OwnsLevel(const Level& level) {
  const PlayerPersistentData* store = PlayerPersistentData::instance();
  return store && store->hasShopItem(ItemKey(SHOP_TYPE::LEVEL, level.levelID), level.levelID);
}

// Enables the tween first, since ShowOffers may have disabled it, and rewinds it so that it plays
// from its beginning and not from where it last stood.
void Replay(KitTweener* tween) {
  if (!tween) return;
  tween->SetEnabled(true);
  tween->ResetToBeginning();
  tween->PlayForward();
}

}  // namespace

void EndgameUIController::show(std::int64_t totalscore, std::int64_t damagescore,
                               std::int64_t airscore, std::int64_t flipscore,
                               std::int64_t bonescore, std::int64_t vehiclescore,
                               std::int64_t dismemberscore) {
  // Clears what the previous run left on show; these objects come back only through ShowOffers and
  // ShowButtons, after the payment.
  for (const auto* hidden :
       {&replayButton, &tomenuButton, &buttonUnlock, &buttonAdsTryMore, &x2Group})
    SetShown(*hidden, false);
  if (TweenAlpha* badge = highScoreBonus.get()) badge->gameObject().SetActive(false);
  const Level* level = CurrentLevel();
  if (level) SetText(lbLevelPrice, std::to_string(level->price));

  PlayerPersistentData* store = PlayerPersistentData::instance();
  // Must come before Earned, which takes the result for the new-best bonus. Without player data or
  // a level it stays false and no best is stored.
  bestScore = store && level && store->setBestScore(level->levelID, totalscore);
  // At the default 30 points per coin a total of 60,000 gives 2,000 coins before any new-best
  // bonus. The upper end of Range is exclusive, so the extra is 11 to 999.
  const std::int64_t coins = first_generation_coins::Earned(
      totalscore, bestScore, coinExchangeRate, {scoreCeilValue, highScoreExchangeRate},
      [] { return engine::Random::Range(11, 1000); });
  // Guards only the narrowing to int. The payment cap waits until the count-up is over, so the
  // coin row can climb higher than what is paid.
  coinEarnedAmount =
      static_cast<int>(std::min<std::int64_t>(coins, std::numeric_limits<int>::max()));

  for (const auto* label : {&damage, &air, &flip, &bone, &vehicle, &dismember, &coin})
    SetText(*label, "0");
  // An earlier sequence has to end before a new one starts: two running together would both pay
  // from the one coinEarnedAmount.
  StopAllCoroutines();
  paid_ = false;
  cRunAnimated = StartCoroutine(animateLabels({{damage, damagescore},
                                               {air, airscore},
                                               {flip, flipscore},
                                               {bone, bonescore},
                                               {vehicle, vehiclescore},
                                               {dismember, dismemberscore},
                                               {coin, coinEarnedAmount}}));
}

// Takes the rows by value because the coroutine outlives the call in show that built them.
// Stopping it at a wait leaves the later steps undone.
engine::Routine EndgameUIController::animateLabels(std::vector<EndgameRow> rows) {
  co_await CountUpRows(std::move(rows), timeRun);
  // The capped amount is written back so that the double offer shows and pays the same sum: 4,200
  // earned coins become 3,500 here.
  coinEarnedAmount = first_generation_coins::Paid(coinEarnedAmount);
  if (PlayerPersistentData* store = PlayerPersistentData::instance())
    AddCoins(*store, coinEarnedAmount);
  // Set after the payment, and also when there is no player data to pay into, so the screen still
  // counts as finished.
  paid_ = true;
  co_await engine::WaitForSeconds{kButtonsDelay};
  ShowOffers();
  co_await engine::WaitForSeconds{kOffersDelay};
  ShowButtons();
}

void EndgameUIController::ShowOffers() {
  // The limit itself gets no offer: 100 coins hide the group, 101 show it.
  if (coinEarnedAmount > kLeastForDouble) {
    SetText(moreCoin, "+" + std::to_string(coinEarnedAmount));
    SetShown(x2Group, true);
    Replay(x2Button.get());
  } else {
    SetShown(x2Group, false);
  }
  if (TweenAlpha* badge = highScoreBonus.get()) {
    badge->gameObject().SetActive(bestScore);
    if (bestScore)
      Replay(badge);
    else
      badge->SetEnabled(false);
  }
}

// An owned level gets the replay button, any other the buy and retry buttons. A missing level
// counts as not owned.
void EndgameUIController::ShowButtons() {
  SetShown(tomenuButton, true);
  const Level* level = CurrentLevel();
  const bool owned = level && OwnsLevel(*level);
  SetShown(replayButton, owned);
  SetShown(buttonUnlock, !owned);
  SetShown(buttonAdsTryMore, !owned);
  engine::GameObject* grid = grdButton.get();
  auto* rect = grid ? grid->GetComponent<engine::RectTransform>() : nullptr;
  auto* layout = grid ? grid->GetComponent<engine::LayoutGroup>() : nullptr;
  // Applied last, once it is settled which buttons show.
  if (rect && layout) layout->Apply(*rect);
}

// Waiting for paid_ means the amount is already capped when it is added again. Between the payment
// and the offer the group is still hidden, so a call then does nothing.
void EndgameUIController::X2Coin() {
  // Once per shown offer: the button hides with the payment.
  if (!paid_ || (x2Group && !x2Group->activeSelf())) return;
  if (PlayerPersistentData* store = PlayerPersistentData::instance())
    AddCoins(*store, coinEarnedAmount);
  SetShown(x2Group, false);
}

void EndgameUIController::UnlockLevel() {
  const Level* level = CurrentLevel();
  PlayerPersistentData* store = PlayerPersistentData::instance();
  // The ownership check keeps a repeated tap from paying for the level twice.
  if (!level || !store || OwnsLevel(*level)) return;
  if (!Seam<CoinShopDoor>::current().CheckEnoughCoin(level->price)) return;
  // Both the coin shop door and the store must agree before the level is unlocked; a refusal by
  // either leaves the buttons as they are.
  if (!store->checkBuy(level->price)) return;
  store->unlockItem(ItemKey(SHOP_TYPE::LEVEL, level->levelID));
  SetShown(buttonUnlock, false);
  SetShown(replayButton, true);
}

void EndgameUIController::WatchAdTryOnceMore() {
  if (GameController* run = GameController::instance()) run->resetSimulate();
}
