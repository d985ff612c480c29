/*
 * Forwards the run screens' requests to whichever subsystem answers them. Ad and analytics calls
 * look up the bridge each time and tolerate its absence, while the coin shop, custom map and
 * versus calls go through a seam, whose current() yields a reference and so needs no null test.
 * The only state kept here is the kit already charged to the stock.
 */
#include "gameplay/screens/RunScreenDoors.h"

#include "engine/core/Log.h"
#include "foundation/catalogue/items/ShopType.h"
#include "foundation/lists/KitItem.h"
#include "foundation/scenes/SceneLoadFollowUps.h"
#include "foundation/wiring/CoinShopDoor.h"
#include "foundation/wiring/Seam.h"
#include "foundation/wiring/ServiceSlot.h"
#include "foundation/wiring/VersusStage.h"
#include "gameplay/kits/Kit.h"
#include "gameplay/run/GameController.h"
#include "gameplay/screens/NoticeNewMap.h"
#include "gameplay/screens/PanelMission.h"
#include "services/VelmoBridge.h"

void RunScreenDoors::ShowInterstitial() {
  if (VelmoBridge* facade = VelmoBridge::instance()) facade->ShowInterstitial();
}

// Without a bridge the callback is dropped after the warning, so a caller must not wait for it to
// continue.
void RunScreenDoors::ShowRewarded(std::function<void()> onCompleted) {
  if (VelmoBridge* facade = VelmoBridge::instance())
    facade->ShowRewarded(std::move(onCompleted));
  else
    engine::Log::Warning("no ad service: the rewarded ad is not shown");
}

void RunScreenDoors::ShowBannerAds() {
  if (VelmoBridge* facade = VelmoBridge::instance()) facade->ShowBannerAds();
}

void RunScreenDoors::HideBanner() {
  if (VelmoBridge* facade = VelmoBridge::instance()) facade->HideBanner();
}

void RunScreenDoors::LogEvent(const std::string& name) {
  if (VelmoBridge* facade = VelmoBridge::instance()) facade->LogEvent(name);
}

bool RunScreenDoors::CheckEnoughCoin(int price) {
  return Seam<CoinShopDoor>::current().CheckEnoughCoin(price);
}

void RunScreenDoors::ShowShopOpenButton(bool shown) {
  Seam<CoinShopDoor>::current().ShowShopOpenButton(shown);
}

void RunScreenDoors::ConsumeChosenKit(const GameController& run) {
  Kit* kit = run.currentKit();
  // The carried kit itself is the marker: a second call with the same kit stops here, while a
  // different kit is charged again. An id below 0 returns before the marker is set, so that kit
  // can still be charged later.
  if (!kit || run.spawner.lastKitID < 0 || stockTaken_.get() == kit) return;
  stockTaken_ = kit;
  KitItem::ConsumeItem(ItemKey(SHOP_TYPE::KIT, run.spawner.lastKitID));
}

bool RunScreenDoors::isCustomMap() const {
  return Seam<SceneLoadFollowUps>::current().playingCustomMap();
}

void RunScreenDoors::CancelMissionNotices() {
  if (PanelMission::Instance) PanelMission::Instance->Cancel();
  if (NoticeNewMap* notice = ServiceSlot<NoticeNewMap>::registered()) notice->Cancel();
}

void RunScreenDoors::LaunchVersus(float power) {
  Seam<VersusStage>::current().LaunchDoll(power);
}
