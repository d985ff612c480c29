/*
 * Builds the mission widget of a run and wires it to a MissionProgress component. The component
 * sits on a holder of its own, while what the player sees hangs under a separate panel that starts
 * inactive. The code loads the mission data and the icon lists first, then creates the parts and
 * stores each one in the component's fields. Taps on the task icon and the gift go back to the
 * component. The bubble and the tap blocker also start hidden.
 */
#include "content/screens/run/MissionWidget.h"

#include "content/screens/UiParts.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/render/Art.h"
#include "foundation/widgets/AnimatedButton.h"
#include "menus/daily/MissionProgress.h"

using namespace ui_parts;

namespace {

constexpr glm::vec2 kPanel{420.0f, 170.0f};
constexpr engine::Color kBarBack{0.1f, 0.07f, 0.25f, 1.0f};
constexpr engine::Color kBarFill{0.49f, 0.88f, 0.35f, 1.0f};
constexpr engine::Color kDark{0.17f, 0.13f, 0.4f, 1.0f};

std::shared_ptr<engine::Sprite> Icon(const char* art) {
  return engine::Art::LoadSprite(art, 90, 90, 100.0f);
}

}  // namespace

MissionProgress& BuildMissionWidget(engine::Transform& canvas) {
  engine::BuildScope scope;
  // The component's object is a sibling of the panel, not its parent, so hiding the panel leaves
  // MissionProgress on an active object.
  engine::GameObject& holder = *engine::GameObject::Create("MissionProgress", &canvas);
  holder.AddComponent<engine::RectTransform>();
  auto& mission = holder.AddComponent<MissionProgress>();
  mission.canDestroyOnLoad = true;
  mission.objectMission =
      engine::Resources::Load<ScriptableObjectMission>("SO/ScriptableObjectMission");
  mission.taskIcon = {Icon("ui/daily/bone"), Icon("ui/daily/vehicle_break"), Icon("ui/daily/flip")};
  // The first four icons follow the same order as bonusArt below (coin, pinwheel, missile, bomb);
  // keep the two lists in step. The gift box comes only here, as the fifth.
  mission.bonusIcon = {engine::Art::LoadSprite("ui/coin", 70, 70, 100.0f),
                       engine::Art::LoadSprite("kits/pinwheel", 70, 70, 100.0f),
                       engine::Art::LoadSprite("kits/missile", 70, 70, 100.0f),
                       engine::Art::LoadSprite("kits/bomb", 70, 70, 100.0f),
                       engine::Art::LoadSprite("ui/daily/gift_box", 70, 70, 100.0f)};

  engine::Image& panel =
      Picture("Panel", canvas, "ui/daily/mission_panel", {20.0f, -300.0f}, kPanel, {0.0f, 1.0f});
  engine::Transform& p = panel.transform();
  mission.ui = &panel.gameObject();
  // Both tap handlers below share this Ref and test it, so a tap does nothing once the component
  // is gone.
  const engine::Ref<MissionProgress> target = mission;
  AnimatedButton& task = Button("Task", p, "ui/daily/bone", {-150.0f, 14.0f}, {90.0f, 90.0f});
  task.onClick().Subscribe(task, [target] {
    if (target) target->PressedTaskIcon();
  });
  mission.iconTask = task.gameObject().GetComponent<engine::Image>();
  engine::Image& back = Picture("Bar", p, "ui/bar_frame", {30.0f, 30.0f}, {230.0f, 40.0f});
  back.color = kBarBack;
  back.raycastTarget = false;
  // The fill is 222 by 32 inside a 230 by 40 frame, which leaves a rim of 4 units on every side.
  engine::Image& fill =
      Picture("Fill", back.transform(), "ui/bar_fill", {0.0f, 0.0f}, {222.0f, 32.0f});
  // A filled image is cut to its fill amount instead of being resized: 0 shows nothing, 0.5 shows
  // half of the 222 units. The bar starts empty.
  fill.type = engine::Image::Type::Filled;
  fill.fillMethod = engine::Image::FillMethod::Horizontal;
  fill.color = kBarFill;
  fill.raycastTarget = false;
  fill.SetFillAmount(0.0f);
  mission.progress = fill;
  mission.progressTxt = Label("Progress", back.transform(), {}, 28, {0.0f, 0.0f}, {220.0f, 36.0f});
  AnimatedButton& gift = Button("Gift", p, "ui/daily/gift_box", {170.0f, 24.0f}, {80.0f, 80.0f});
  gift.onClick().Subscribe(gift, [target] {
    if (target) target->PressGiftBoxIcon();
  });
  mission.iconBonus =
      Picture("Bonus", gift.transform(), "ui/coin", {-12.5f, -14.5f}, {70.0f, 70.0f});
  // The bonus picture lies over the gift button, so it must let taps through to the button
  // beneath.
  mission.iconBonus->raycastTarget = false;
  mission.bonusTxt =
      Label("BonusAmount", gift.transform(), {}, 28, {10.0f, -40.0f}, {110.0f, 36.0f},
            engine::TextAnchor::MiddleCenter, {1.0f, 0.86f, 0.3f, 1.0f});
  mission.timeCountDownTxt = Label("Time", p, {}, 30, {30.0f, -44.0f}, {300.0f, 44.0f});

  engine::Image& bubble =
      Picture("Notice", p, "ui/daily/bubble", {40.0f, -150.0f}, {360.0f, 150.0f});
  bubble.raycastTarget = false;
  mission.noticeObj = &bubble.gameObject();
  mission.taskNoticeObj = Label("Task", bubble.transform(), {}, 40, {0.0f, 12.0f}, {320.0f, 80.0f},
                                engine::TextAnchor::MiddleCenter, kDark);
  // The gifts row sits at the same spot in the bubble as the task text above; the two are
  // alternatives, each with its own field so that it can be switched separately.
  engine::RectTransform& gifts = Node("Gifts", bubble.transform(), {0.0f, 12.0f}, {320.0f, 90.0f});
  const char* const bonusArt[] = {"ui/coin", "kits/pinwheel", "kits/missile", "kits/bomb"};
  // Subtracting 1.5 centres the four pictures: kinds 0 to 3 land at x -114, -38, 38 and 114. With
  // a width of 70 and a step of 76, gaps of 6 remain.
  for (int kind = 0; kind < 4; ++kind)
    Picture("Bonus" + std::to_string(kind), gifts.transform(), bonusArt[kind],
            {(static_cast<float>(kind) - 1.5f) * 76.0f, 0.0f}, {70.0f, 70.0f})
        .raycastTarget = false;
  mission.taskGiftObj = &gifts.gameObject();
  bubble.gameObject().SetActive(false);
  // Fully transparent but a raycast target: while active it catches taps without being seen.
  engine::Image& block = Dim("Block", p, engine::Color::clear());
  block.raycastTarget = true;
  block.gameObject().SetActive(false);
  mission.blockObj = &block.gameObject();
  // Shown once the player has finished more than one level.
  panel.gameObject().SetActive(false);
  return mission;
}
