/*
 * Assembles the daily reward panel from UI parts and hands them to two components: a UIScene on
 * the panel's root, which gets the back button and the parts that pop in, and a
 * Recycled_DailyRewardUI on a separate object, which gets the prize table, the days and the claim
 * buttons. The table is loaded first, because each day draws its prize from it while being built.
 * The buttons hold no logic and pass their taps to the reward component. Rest comes last, once
 * both components hold their parts.
 */
#include "content/screens/menu/DailyRewardPanel.h"

#include "content/screens/UiParts.h"
#include "content/screens/menu/DailyPrizeView.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "foundation/screens/UIScene.h"
#include "foundation/widgets/AnimatedButton.h"
#include "menus/daily/CountdownText.h"
#include "menus/daily/Recycled_DailyRewardUI.h"

using namespace ui_parts;

namespace {

constexpr engine::Color kDim{0.03f, 0.02f, 0.1f, 0.78f};
constexpr glm::vec2 kDay{220.0f, 260.0f};

// Where day i sits: four on the first row, three below.
glm::vec2 DayPosition(int i) {
  const bool first = i < 4;
  const int column = first ? i : i - 4;
  // Both rows are centred on x = 0 with a step of 220 + 14 = 234: days 0 to 3 stand at -351, -117,
  // 117 and 351, days 4 to 6 at -234, 0 and 234. An eighth day would land at 468 and stick out of
  // the 1000-wide strip.
  const float x = (static_cast<float>(column) - (first ? 1.5f : 1.0f)) * (kDay.x + 14.0f);
  return {x, first ? 200.0f : -90.0f};
}

// A day: children 0 (coming), 1 (today) and 2 (claimed), each drawn whole.
engine::GameObject& BuildDay(engine::Transform& strip, int i, const DailyPrize& prize) {
  engine::RectTransform& day = Node("Day" + std::to_string(i), strip, DayPosition(i), kDay);
  const char* const looks[] = {"ui/daily/day", "ui/daily/day_today", "ui/daily/day_claimed"};
  for (int look = 0; look < 3; ++look) {
    engine::Image& face = Picture(look == 0   ? "Coming"
                                  : look == 1 ? "Today"
                                              : "Claimed",
                                  day.transform(), "ui/daily/day", {0.0f, 0.0f}, kDay);
    face.raycastTarget = false;
    engine::Text& title = Label("Title", face.transform(), {}, 38, {0.0f, 100.0f}, {200.0f, 50.0f});
    // Today's card reads "today" alone, so its number stays empty; the others count from one, so
    // index 0 shows 1.
    title.localizationKey = look == 1 ? "today" : "day";
    Label("Number", face.transform(), look == 1 ? std::string() : std::to_string(i + 1), 38,
          {62.0f, 100.0f}, {60.0f, 50.0f});
    // The fifth day's pictures are smaller: 96 * 0.62 is about 60 units, against about 82 on the
    // other days.
    BuildDailyPrizeView(face.transform(), prize, -10.0f, i == 4 ? 0.62f : 0.85f);
    // Added after the prize, so the today or claimed art is drawn over it.
    if (look > 0)
      Picture("Mark", face.transform(), looks[look], {0.0f, 0.0f}, kDay).raycastTarget = false;
    // The three looks cover the same area, so a change of look must also switch the old one off.
    face.gameObject().SetActive(look == 0);
  }
  return day.gameObject();
}

}  // namespace

Recycled_DailyRewardUI& BuildDailyRewardPanel(engine::Transform& canvas) {
  engine::BuildScope scope;
  engine::RectTransform& root = FullNode("DailyRewardPanel", canvas);
  auto& screen = root.gameObject().AddComponent<UIScene>();
  // On an object of its own, which stays active while the panel rests closed.
  auto& daily =
      engine::GameObject::Create("DailyReward", &canvas)->AddComponent<Recycled_DailyRewardUI>();
  daily.rewards = daily_cycle::LoadRewardTable();
  Dim("Mask", root.transform(), kDim).raycastTarget = true;
  engine::Image& panel =
      Picture("Panel", root.transform(), "ui/panel", {0.0f, 0.0f}, {1040.0f, 1040.0f});
  engine::Transform& body = panel.transform();
  Label("Heading", body, {}, 72, {0.0f, 430.0f}, {800.0f, 110.0f}).localizationKey = "Daily Reward";

  engine::RectTransform& strip = Node("Days", body, {0.0f, 0.0f}, {1000.0f, 700.0f});
  for (int i = 0; i < daily_cycle::kDays; ++i)
    daily.dayReward.push_back(
        &BuildDay(strip.transform(), i, daily.rewards[static_cast<std::size_t>(i)].plain));
  daily.listLoginItem = &strip.transform();

  AnimatedButton& claim =
      Button("Claim", body, "ui/button_green", {-230.0f, -380.0f}, {420.0f, 140.0f}, "Claim");
  AnimatedButton& claimX2 =
      Button("ClaimX2", body, "ui/button_yellow", {230.0f, -380.0f}, {420.0f, 140.0f}, "Claim x2");
  Picture("Video", claimX2.transform(), "ui/menu/video_button", {-172.0f, 0.0f}, {56.0f, 56.0f})
      .raycastTarget = false;
  AnimatedButton& close = Button("Close", body, "ui/close", {450.0f, 450.0f}, {120.0f, 120.0f});
  Label("NextDay", body, {}, 36, {-220.0f, -470.0f}, {420.0f, 56.0f},
        engine::TextAnchor::MiddleRight)
      .localizationKey = "Next reward in";
  auto& nextDay = body.gameObject().AddComponent<CountdownText>();
  // The caption is right-aligned and ends at x = -10, the time is left-aligned and starts at x =
  // 0, so the two read as one line whatever their lengths.
  nextDay.timerText = Label("NextDayTime", body, {}, 36, {120.0f, -470.0f}, {240.0f, 56.0f},
                            engine::TextAnchor::MiddleLeft, {1.0f, 0.86f, 0.3f, 1.0f});
  daily.claimBtn = &claim.gameObject();
  daily.claimAdsBtn = &claimX2.gameObject();
  daily.loginRewardPanel = screen;
  screen.backButton = close;
  screen.poppedList = {&claim.transform(), &claimX2.transform()};
  const engine::Ref<Recycled_DailyRewardUI> target = daily;
  claim.onClick().Subscribe(claim, [target] {
    if (target) target->CollectReward();
  });
  claimX2.onClick().Subscribe(claimX2, [target] {
    if (target) target->CollectX2Reward();
  });
  close.onClick().Subscribe(close, [target] {
    if (target) target->HideDailyPanel();
  });
  Rest(screen);
  return daily;
}
