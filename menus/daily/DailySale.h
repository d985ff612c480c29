#pragma once

#include <array>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "foundation/wiring/Singleton.h"
#include "menus/daily/DailyDeals.h"

// The daily sale popup of the menu: the day's four offers (the deal the daily reward drew),
// each taken once a day, and the time left until midnight. Set canDestroyOnLoad: it goes
// with its scene.
class DailySale : public Singleton<DailySale> {
 public:
  // The cell template of each content kind: Coin, Item, AllItem, and ItemAndCoin (which
  // also serves Energy).
  enum Template { kCoinCell, kItemCell, kAllItemCell, kItemAndCoinCell, kTemplates };

  // Set on the scene.
  std::shared_ptr<ScriptableObjectDailyDeal> scriptableObjectDailyDeal;
  std::array<engine::Prefab, kTemplates> cellTemplates;
  std::array<engine::Ref<engine::Transform>, DataDailySale::kOffers> contents;
  engine::Ref<engine::Transform> popup;
  engine::Ref<engine::Transform> backBtn;
  engine::Ref<engine::GameObject> ui;
  engine::Ref<engine::Text> timeCountDown, timeCountDownHome;
  bool isFirstShow = true;

  // Starts the midnight countdown.
  void Start() override;
  // Opens the popup, building the cells on the first opening in the scene.
  void Show();
  void Hide();

  // The cell template for an offer's kind.
  static Template TemplateFor(eTypeDailySale kind);

 private:
  engine::Routine CountDown();
  void BuildCells();
};
