/*
 * Fills an offer cell, takes the payment and hands over the prize. Each kind's Init calls the base
 * one, which stores the offer and sets the lock, and then writes its own amounts. A press goes
 * through a rewarded ad or a coin payment, and both paths end in Collect. Whether an offer is
 * taken is read from the store and not kept in the cell, so a newly built cell shows the right
 * lock.
 */
#include "menus/daily/DailySaleChildUI.h"

#include "foundation/feedback/AudioManager.h"
#include "foundation/save/PlayerPersistentData.h"
#include "foundation/wiring/CoinShopDoor.h"
#include "foundation/wiring/Seam.h"
#include "services/VelmoBridge.h"

namespace {

void SetText(const engine::Ref<engine::Text>& label, const std::string& text) {
  if (label) label->text = text;
}

std::string Times(int amount) {
  return "x" + std::to_string(amount);
}

}  // namespace

bool DailySaleChildUI::taken() const {
  const PlayerPersistentData* store = PlayerPersistentData::instance();
  // Without a store, or with an ID outside the list, the offer counts as taken, which blocks
  // buying. The range tests must stand before the lookup they guard.
  return !store || ID < 0 || ID >= static_cast<int>(store->dailyDealBought.size()) ||
         store->dailyDealBought[static_cast<std::size_t>(ID)] != 0;
}

void DailySaleChildUI::Init(int id, const InfoSale& info) {
  ID = id;
  dataDailySale = info;
  // The button's index is the value of eTypeSale: a coin offer shows button 0 and hides button 1.
  for (std::size_t kind = 0; kind < buyBtn.size(); ++kind)
    if (buyBtn[kind]) buyBtn[kind]->SetActive(kind == static_cast<std::size_t>(info.eTypeSale));
  if (info.eTypeSale == eTypeSale::Coin) SetText(coinTxt, info.price);
  if (lockObj) lockObj->SetActive(taken());
}

void DailySaleChildUI::PressedBuyBtn() {
  if (taken()) return;
  if (dataDailySale.eTypeSale == eTypeSale::RewardAds) {
    VelmoBridge* facade = VelmoBridge::instance();
    if (!facade) return;
    // The ad may finish after the cell is gone, so the callback holds a Ref and tests it before
    // use.
    const engine::Ref<DailySaleChildUI> self = this;
    facade->ShowRewarded([self] {
      // Bought meanwhile (a second press, another ad): not granted twice.
      if (self && !self->taken()) self->Collect();
    });
    return;
  }
  const std::optional<int> price = dataDailySale.CoinPrice();
  PlayerPersistentData* store = PlayerPersistentData::instance();
  if (!price || !store) return;
  // An unreadable price has already ended the press, and both this check and checkBuy must succeed
  // before anything is granted.
  if (!Seam<CoinShopDoor>::current().CheckEnoughCoin(*price)) return;
  if (!store->checkBuy(*price)) return;
  Collect();
}

// It does not ask taken() itself, so a second call would grant again; callers test that first.
void DailySaleChildUI::Collect() {
  PlayerPersistentData* store = PlayerPersistentData::instance();
  if (!store || ID < 0 || ID >= static_cast<int>(store->dailyDealBought.size())) return;
  dataDailySale.Prize().GrantTo(*store);
  AudioManager& audio = AudioManager::Instance();
  audio.PlayAudioEffect(audio.getReward, 1.0f);
  if (lockObj) lockObj->SetActive(true);
  // The flag is set before SaveDailyDeal so that the save can include it.
  store->dailyDealBought[static_cast<std::size_t>(ID)] = 1;
  store->SaveDailyDeal();
}

void DailySaleChildCoin::Init(int id, const InfoSale& info) {
  DailySaleChildUI::Init(id, info);
  SetText(coinAmountTxt, std::to_string(info.Amount(0)));
}

void DailySaleChildItem::Init(int id, const InfoSale& info) {
  DailySaleChildUI::Init(id, info);
  const int kit = info.ItemKit();
  // With no kit amount of 1 or more, the template's own text and picture stay.
  if (kit < 0) return;
  SetText(amountTxt, Times(info.Amount(static_cast<std::size_t>(kit))));
  if (spriteIcon && icon[static_cast<std::size_t>(kit)]) {
    spriteIcon->sprite = icon[static_cast<std::size_t>(kit)];
    // The native size comes from the sprite, so this has to follow the assignment.
    spriteIcon->SetNativeSize();
  }
}

void DailySaleChildAllItem::Init(int id, const InfoSale& info) {
  DailySaleChildUI::Init(id, info);
  for (std::size_t i = 0; i < itemAmountTxts.size(); ++i)
    SetText(itemAmountTxts[i], Times(info.Amount(i)));
}

void DailySaleChildItemAndCoin::Init(int id, const InfoSale& info) {
  DailySaleChildUI::Init(id, info);
  for (std::size_t i = 0; i < amountTxt.size(); ++i) {
    const int amount = info.Amount(i);
    // The fourth amount is coins and has no "x": {1, 2, 3, 500} reads x1, x2, x3 and 500. Missing
    // amounts show as 0.
    SetText(amountTxt[i], i == 3 ? std::to_string(amount) : Times(amount));
  }
}
