/*
 * Builds the achievements screen and the menu button that leads to it. No cell is created here:
 * the screen leaves the hub an empty grid and a template whose builder is BuildCell, and a click
 * on the button has the hub fill the list before the screen opens. Taps inside the cells are
 * handled by one Achievement_GridItemEvent on the grid, which is given the popup, the level list,
 * this screen and the hub.
 */
#include "content/screens/menu/AchievementsScreen.h"

#include <string>

#include "content/screens/UiParts.h"
#include "content/screens/menu/MenuScreenFrame.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Slider.h"
#include "foundation/catalogue/GameData.h"
#include "foundation/screens/UIScene.h"
#include "foundation/screens/UISceneEvent.h"
#include "foundation/widgets/AnimatedButton.h"
#include "menus/Recycled_MenuUIController.h"
#include "menus/achievements/Achievement_GridItemEvent.h"
#include "menus/achievements/Recycled_AchievementItem.h"

using namespace ui_parts;

namespace {

// The scroll height below is computed from this size and the spacing, so cells of another size
// would make the list too long or too short.
constexpr glm::vec2 kCellSize{960.0f, 240.0f};
constexpr float kCellSpacing = 30.0f;
constexpr engine::Color kYellow{1.0f, 0.86f, 0.3f, 1.0f};
constexpr engine::Color kGreen{0.5f, 0.92f, 0.4f, 1.0f};

// A cell part the list's click handler hears: a picture that takes touches, with a tag.
engine::Image& Tapped(std::string name, engine::Transform& cell, std::string_view art,
                      glm::vec2 position, glm::vec2 size, std::string tag, std::string captionKey) {
  engine::Image& image = Picture(std::move(name), cell, art, position, size);
  image.raycastTarget = true;
  image.gameObject().SetTag(std::move(tag));
  // The caption box is inset from the picture: a 240 by 90 button gets a 210 by 70 label.
  Label("Caption", image.transform(), {}, 40, {0.0f, 4.0f}, size - glm::vec2(30.0f, 20.0f))
      .localizationKey = std::move(captionKey);
  return image;
}

// Runs once for each cell made from the template, so it sets up only the fixed parts and stores
// them in the item's fields. Texts without a localization key stay empty here.
void BuildCell(engine::GameObject& root) {
  engine::Transform& cell = root.transform();
  root.AddComponent<engine::RectTransform>().SetSizeDelta(kCellSize);
  auto& item = root.AddComponent<Recycled_AchievementItem>();
  // This has to stay the first child: it lies behind the other parts, and it puts the claimed
  // label at the second place.
  Picture("Back", cell, "ui/menu/achievement_cell", {0.0f, 0.0f}, kCellSize).raycastTarget = false;
  // The claimed label is the cell's second child.
  engine::Text& claimed = Label("Claimed", cell, {}, 44, {340.0f, -40.0f}, {240.0f, 90.0f},
                                engine::TextAnchor::MiddleCenter, kGreen);
  claimed.localizationKey = "Claimed";
  item.lbClaimed = &claimed.gameObject();
  engine::Image& picture =
      Picture("Picture", cell, "achievements/score", {-375.0f, 0.0f}, {170.0f, 170.0f});
  picture.raycastTarget = false;
  item.ImgAchie = picture;
  item.lbDesc = Label("Description", cell, {}, 40, {-20.0f, 55.0f}, {520.0f, 100.0f},
                      engine::TextAnchor::MiddleLeft);

  // The progress bar is nested as track, fill area and fill, with the slider on the track. The
  // slider is not interactable, so it displays progress without letting the player drag it.
  engine::Image& track =
      Picture("Progress", cell, "ui/menu/progress_track", {-70.0f, -55.0f}, {420.0f, 44.0f});
  track.raycastTarget = false;
  engine::RectTransform& area = FullNode("FillArea", track.transform());
  engine::Image& fill = Picture("Fill", area.transform(), "ui/menu/progress_fill", {0.0f, 0.0f},
                                {420.0f, 44.0f}, {0.0f, 0.5f});
  fill.raycastTarget = false;
  auto& slider = track.gameObject().AddComponent<engine::Slider>();
  slider.fillRect = fill.rectTransform();
  slider.SetInteractable(false);
  item.WorkSlider = slider;
  // The amount is added to the track after the fill area, so the text lies over the fill.
  item.workProgress = Label("Amount", track.transform(), {}, 30, {0.0f, 0.0f}, {400.0f, 44.0f});

  engine::Image& coin = Picture("Coin", cell, "ui/coin", {290.0f, 60.0f}, {56.0f, 56.0f});
  coin.raycastTarget = false;
  item.lbPrize = Label("Prize", cell, {}, 42, {390.0f, 60.0f}, {150.0f, 60.0f},
                       engine::TextAnchor::MiddleLeft, kYellow);

  // Claim, GoTo and the claimed label share the spot at 340, -40, so no more than one of them
  // should be active at a time. The item holds all three objects, and none is switched off here.
  engine::Image& claim = Tapped("Claim", cell, "ui/button_green", {340.0f, -40.0f}, {240.0f, 90.0f},
                                "FirstItem", "Claim");
  item.achiButton = &claim.gameObject();
  // Both fields refer to the one claim picture, so a change made through either shows on the same
  // button.
  item.buttonCol = claim;
  item.buttonImg = claim;
  engine::Image& goTo = Tapped("GoTo", cell, "ui/button_yellow", {340.0f, -40.0f}, {240.0f, 90.0f},
                               "FirstBtnAchi", "Go to");
  item.GotoButton = &goTo.gameObject();
}

}  // namespace

UIScene& BuildAchievementsScreen(engine::Transform& canvas, Recycled_MenuUIController& hub,
                                 UIScene& rewardPopup, UIScene& levelList, float bannerRoom) {
  engine::BuildScope scope;
  const auto [root, screen, content] = StartMenuScreen(canvas, "AchievementsScreen");

  engine::RectTransform& viewport = MenuListViewport(content, bannerRoom);
  const GameData* catalogue = GameData::instance();
  // Without a catalogue the count is zero and the list is just one spacing, 30, high.
  const auto cells = catalogue ? static_cast<float>(catalogue->achievementPool.size()) : 0.0f;
  // Each cell takes its height plus one gap, and the extra spacing is the top padding. Ten
  // achievements give 30 + 10 * 270 = 2730, which leaves 30 free below the last cell.
  const float height = kCellSpacing + cells * (kCellSize.y + kCellSpacing);
  engine::RectTransform& grid = ScrolledList("AchievementGrid", viewport, height);
  auto& layout = grid.gameObject().AddComponent<engine::VerticalLayoutGroup>();
  layout.spacing = kCellSpacing;
  layout.padding.top = kCellSpacing;
  layout.childAlignment = engine::TextAnchor::UpperCenter;
  // With forced expansion off, spare room in the grid is not shared out among the cells.
  layout.childForceExpandWidth = false;
  layout.childForceExpandHeight = false;
  auto& clicks = grid.gameObject().AddComponent<Achievement_GridItemEvent>();
  clicks.claimPopUp = rewardPopup;
  clicks.InfoMap = levelList;
  clicks.MissionScene = screen;
  clicks.menuUIController = hub;
  hub.gridAchie = &grid.transform();
  hub.achieItemTemplate = engine::Prefab{"AchievementCell", BuildCell};

  FinishMenuScreen(screen, root, content, "Achievements", bannerRoom);
  return screen;
}

AnimatedButton& BuildAchievementsButton(engine::Transform& bar, Recycled_MenuUIController& hub,
                                        UIScene& screen, glm::vec2 size) {
  AnimatedButton& button = Button("Achievements", bar, "ui/menu/achievements", {0.0f, 0.0f}, size);
  engine::Image& dot = Picture("AchievementNotice", button.transform(), "ui/menu/dot",
                               {52.0f, 52.0f}, {48.0f, 48.0f});
  dot.raycastTarget = false;
  // The badge starts hidden; the hub gets the object so that it can switch it on.
  dot.gameObject().SetActive(false);
  hub.noticeAchive = &dot.gameObject();
  const engine::Ref<Recycled_MenuUIController> target = hub;
  const engine::Ref<UIScene> shown = screen;
  // If either the hub or the screen is gone, the click does nothing at all, so an unfilled list is
  // not opened.
  button.onClick().Subscribe(button, [target, shown] {
    if (!target || !shown) return;
    target->ShowAchie();
    UISceneEvent::Instance().OnOpenClick(*shown);
  });
  return button;
}
