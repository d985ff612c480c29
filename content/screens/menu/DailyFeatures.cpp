/*
 * Puts the row of daily buttons on the home screen and builds the panels they open on the canvas.
 * The gift and sale clicks are wired here through Refs, while the wheel and online bonus buttons
 * are passed to their own builders. The build order matters at both ends: the wheel goes before
 * the daily reward, and the reward popup is raised after everything else.
 */
#include "content/screens/menu/DailyFeatures.h"

#include "content/screens/UiParts.h"
#include "content/screens/menu/DailyRewardPanel.h"
#include "content/screens/menu/DailySalePopup.h"
#include "content/screens/menu/EnergyScreens.h"
#include "content/screens/menu/LuckyWheelPanel.h"
#include "content/screens/menu/OnlineBonusScreens.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/LayoutGroup.h"
#include "foundation/screens/ClaimPopUp_DataLoad.h"
#include "foundation/screens/UIScene.h"
#include "foundation/screens/UISceneEvent.h"
#include "foundation/widgets/AnimatedButton.h"
#include "menus/daily/DailySale.h"
#include "menus/daily/Recycled_DailyRewardUI.h"

using namespace ui_parts;

namespace {

constexpr glm::vec2 kRoundButton{150.0f, 150.0f};

engine::RectTransform& BuildRow(engine::Transform& home) {
  // Four buttons of 150 with three gaps of 60 take 780, which fits the row's width of 1000. The
  // layout places them, so their own positions are left at zero.
  engine::RectTransform& row = Node("DailyRow", home, {0.0f, -600.0f}, {1000.0f, 190.0f});
  auto& layout = row.gameObject().AddComponent<engine::HorizontalLayoutGroup>();
  layout.spacing = 60.0f;
  layout.childAlignment = engine::TextAnchor::MiddleCenter;
  layout.childForceExpandWidth = false;
  layout.childForceExpandHeight = false;
  return row;
}

}  // namespace

void BuildDailyFeatures(engine::Transform& canvas, engine::Transform& home, UIScene& rewardPopup,
                        UISceneEvent& bars) {
  engine::BuildScope scope;
  engine::RectTransform& row = BuildRow(home);
  AnimatedButton& gift =
      Button("DailyReward", row.transform(), "ui/daily/gift", {0.0f, 0.0f}, kRoundButton);
  AnimatedButton& wheelButton =
      Button("LuckySpin", row.transform(), "ui/daily/wheel_button", {0.0f, 0.0f}, kRoundButton);
  AnimatedButton& saleButton =
      Button("DailySale", row.transform(), "ui/daily/sale", {0.0f, 0.0f}, kRoundButton);
  engine::Image& salePlate = Picture("Time", saleButton.transform(), "ui/menu/amount_plate",
                                     {0.0f, -78.0f}, {190.0f, 54.0f});
  // The plate hangs over the button's lower edge and must let touches through to it.
  salePlate.raycastTarget = false;
  engine::Text& saleTime =
      Label("Text", salePlate.transform(), {}, 30, {0.0f, 0.0f}, {180.0f, 50.0f});
  AnimatedButton& onlineButton =
      Button("OnlineBonus", row.transform(), "ui/daily/online", {0.0f, 0.0f}, kRoundButton);

  // The wheel comes first, so its start (which sets the free spins from its own timer) runs
  // before the daily reward's new-day check that grants one.
  auto* claim = rewardPopup.gameObject().GetComponent<ClaimPopUp_DataLoad>();
  // When the reward popup has no ClaimPopUp_DataLoad, the wheel's panel is left out and the other
  // features are still built.
  if (claim) BuildLuckyWheelPanel(canvas, wheelButton, bars.gameObject(), *claim, rewardPopup);
  Recycled_DailyRewardUI& daily = BuildDailyRewardPanel(canvas);
  const engine::Ref<Recycled_DailyRewardUI> dailyTarget = daily;
  gift.onClick().Subscribe(gift, [dailyTarget] {
    if (dailyTarget) dailyTarget->OpenGift();
  });
  // The sale gets the text on the row's button, so the countdown can be shown there while the
  // popup is closed.
  DailySale& sale = BuildDailySalePopup(canvas, saleTime.transform());
  const engine::Ref<DailySale> saleTarget = sale;
  saleButton.onClick().Subscribe(saleButton, [saleTarget] {
    if (saleTarget) saleTarget->Show();
  });
  BuildOnlineBonusScreens(canvas, onlineButton);
  BuildEnergyScreens(canvas, home);
  // This must stay last: a panel added to the canvas afterwards would lie over the reward popup
  // and cover the prizes shown in it.
  rewardPopup.transform().SetAsLastSibling();
}
