/*
 * Runs the sale popup: its countdown, its offer cells and its opening and closing. Start launches
 * a loop that writes both time labels, whether or not the popup is open. Show builds the cells
 * while isFirstShow is set, and BuildCells clears that flag only after finding a deal, so an
 * opening without one tries again next time. Each offer's kind picks a template, and the new cell
 * receives its index and offer through Init.
 */
#include "menus/daily/DailySale.h"

#include <chrono>

#include "engine/core/Log.h"
#include "foundation/save/PlayerPersistentData.h"
#include "foundation/save/codec/LocalClock.h"
#include "foundation/widgets/TimeProcess.h"
#include "menus/daily/DailySaleChildUI.h"
#include "menus/daily/PopupScale.h"

namespace {

constexpr float kCellScale = 0.7f;

long long EpochSeconds(std::chrono::system_clock::time_point moment) {
  return std::chrono::duration_cast<std::chrono::seconds>(moment.time_since_epoch()).count();
}

}  // namespace

DailySale::Template DailySale::TemplateFor(eTypeDailySale kind) {
  switch (kind) {
    case eTypeDailySale::Coin:
      return kCoinCell;
    case eTypeDailySale::Item:
      return kItemCell;
    case eTypeDailySale::AllItem:
      return kAllItemCell;
    case eTypeDailySale::ItemAndCoin:
    case eTypeDailySale::Energy:
      break;
  }
  return kItemAndCoinCell;
}

void DailySale::Start() {
  StartCoroutine(CountDown());
}

engine::Routine DailySale::CountDown() {
  while (true) {
    const PlayerPersistentData* store = PlayerPersistentData::instance();
    // The end is counted from the store's day, not the clock's, so after midnight the text stays
    // at "00:00:00" until store->today moves on.
    const LocalDateTime today = store ? store->today : LocalClock::LocalNow().date();
    const long long left =
        SecondsToMidnight(EpochSeconds(today.ToTimePoint()), EpochSeconds(LocalClock::Now()));
    const std::string text =
        left <= 0 ? "00:00:00" : TimeProcess::ConvertSecondToHour(static_cast<double>(left));
    for (const auto& label : {timeCountDown, timeCountDownHome})
      if (label) label->text = text;
    // Waiting in real time keeps the countdown going while game time is paused.
    co_await engine::WaitForSecondsRealtime{1.0f};
  }
}

void DailySale::BuildCells() {
  const PlayerPersistentData* store = PlayerPersistentData::instance();
  const DataDailySale* deal = scriptableObjectDailyDeal && store
                                  ? scriptableObjectDailyDeal->Deal(store->DailyDeal())
                                  : nullptr;
  if (!deal) {
    engine::Log::Warning("daily sale: no deal to show");
    return;
  }
  for (std::size_t id = 0; id < contents.size(); ++id) {
    const InfoSale& info = deal->infoSales[id];
    const engine::Prefab& cell = cellTemplates[TemplateFor(info.eTypeDailySale)];
    // A missing slot or template leaves out just this offer; the others keep their own index.
    if (!contents[id] || !cell) continue;
    engine::GameObject* object = engine::Instantiate(cell, contents[id].get());
    if (!object) continue;
    object->transform().SetLocalScale(glm::vec3(kCellScale));
    // The index passed as id is also the place of the offer's bought flag in the store, so it must
    // follow the order of infoSales.
    if (auto* child = object->GetComponent<DailySaleChildUI>())
      child->Init(static_cast<int>(id), info);
  }
  isFirstShow = false;
}

void DailySale::Show() {
  if (isFirstShow) BuildCells();
  if (ui) ui->SetActive(true);
  if (!popup) return;
  // The back button stays hidden until the popup has finished growing, then scales in itself.
  if (backBtn) backBtn->gameObject().SetActive(false);
  // The callback captures this Ref and not the DailySale, so it needs nothing from the popup
  // object when it runs half a second later.
  const engine::Ref<engine::Transform> back = backBtn;
  PopupScaleIn(*popup, 0.5f, [back] {
    if (!back) return;
    back->gameObject().SetActive(true);
    PopupScaleIn(*back, 0.2f);
  });
}

void DailySale::Hide() {
  if (!popup) {
    if (ui) ui->SetActive(false);
    return;
  }
  const engine::Ref<engine::GameObject> whole = ui;
  // The whole object is switched off only when the shrinking ends; doing it at once would hide the
  // animation.
  PopupScaleOut(*popup, 0.5f, [whole] {
    if (whole) whole->SetActive(false);
  });
}
