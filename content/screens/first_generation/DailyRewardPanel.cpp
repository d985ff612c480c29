/*
 * Builds the daily reward dialog: six day cells in two rows of three, two collect buttons and the
 * menu button that opens it. A DailyRewardUI component made here owns the logic; it receives the
 * panel, the rewards and the cells, and the callbacks lead back to it.
 */
#include "content/screens/UiParts.h"
#include "content/screens/first_generation/FirstGenerationPanels.h"
#include "content/screens/first_generation/KitParts.h"
#include "engine/core/GameObject.h"
#include "first_generation_ui/menu/MenuMultilang.h"
#include "first_generation_ui/menu/MenuUIController.h"
#include "first_generation_ui/rewards/DailyRewardUI.h"
#include "first_generation_ui/rewards/LoginItem.h"
#include "foundation/widgets/AnimatedButton.h"

using namespace ui_parts;

namespace {

constexpr glm::vec2 kPanel{940.0f, 1200.0f};
constexpr glm::vec2 kDay{250.0f, 250.0f};
// The array's size comes from kDays. A smaller kDays stops this from compiling, while a larger one
// would silently fill the extra days with 0.
constexpr int kRewards[DailyRewardUI::kDays] = {200, 300, 500, 800, 1200, 2000};

}  // namespace

void BuildDailyRewardPanel(FirstGenerationMenu& menu) {
  // Lives on an object of its own, not on the panel, so hiding the panel doesn't deactivate it.
  auto& daily = engine::GameObject::Create("DailyRewardUI")->AddComponent<DailyRewardUI>();
  const engine::Ref<DailyRewardUI> target(daily);
  engine::RectTransform& panel =
      BuildKitDialog(menu, "DailyRewardPanel", "dailyloginreward", kPanel, [target] {
        if (target) target->HideDailyPanel();
      });
  daily.loginRewardPanel = &panel.gameObject();
  menu.controller->menuLang->lbtitledaily = DialogTitle(panel);
  engine::Transform& body = DialogBody(panel);
  daily.listReward.assign(std::begin(kRewards), std::end(kRewards));
  for (int i = 0; i < DailyRewardUI::kDays; ++i) {
    // i % 3 picks the column and i / 3 the row. For i = 4 that is column 1, row 1: x = 0 and y =
    // 300 - 290 = 10. The spacing leaves 30 units between columns and 40 between rows.
    const glm::vec2 at{(static_cast<float>(i % 3) - 1.0f) * (kDay.x + 30.0f),
                       300.0f - static_cast<float>(i / 3) * (kDay.y + 40.0f)};
    engine::RectTransform& cell = Node("Day" + std::to_string(i + 1), body, at, kDay);
    auto& day = cell.gameObject().AddComponent<LoginItem>();
    day.menu = daily;
    const engine::Ref<LoginItem> self(day);
    // The whole cell is the button, so its labels are laid over it afterwards.
    AnimatedButton& button =
        KitButton("Back", cell.transform(), "btn_xam", {0.0f, 0.0f}, kDay, {}, [self] {
          if (self) self->ClickItem();
        });
    day.sprName = *button.gameObject().GetComponent<KitSprite>();
    day.lbDay = Label("Day", cell.transform(), {}, 44, {0.0f, 60.0f}, {220.0f, 70.0f});
    day.lbCoin = Label("Coins", cell.transform(), {}, 52, {0.0f, -40.0f}, {220.0f, 80.0f},
                       engine::TextAnchor::MiddleCenter, {1.0f, 0.86f, 0.3f, 1.0f});
    // Cells are added in day order, so a cell and its reward share an index.
    daily.listLoginItem.emplace_back(day);
  }
  KitButton("Collect", body, "btn_xanh", {-200.0f, -400.0f}, {330.0f, 120.0f}, "Claim", [target] {
    if (target) target->CollectReward();
  });
  KitButton("CollectX2", body, "btn_xanh_duong", {200.0f, -400.0f}, {330.0f, 120.0f}, "x2",
            [target] {
              if (target) target->CollectX2Reward();
            });
  AddMenuButton(menu, "Gift", "dailyloginreward", [target] {
    if (target) target->OpenGift();
  });
}
