/*
 * Builds the level list screen and describes the card that fills it. The screen builder makes the
 * frame first, then a viewport and a two-column grid tall enough for the given number of levels,
 * and finishes the frame last, which puts the screen to rest. It makes no cards itself: it hands
 * the grid back through an out parameter, and the card prefab is a separate entry point whose
 * builder wires pictures and labels into the item component.
 */
#include "content/screens/menu/LevelListScreen.h"

#include "content/screens/UiParts.h"
#include "content/screens/menu/MenuScreenFrame.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Art.h"
#include "foundation/screens/UIScene.h"
#include "foundation/screens/UISceneEvent.h"
#include "foundation/widgets/AnimatedButton.h"
#include "menus/CheckInterNet.h"
#include "menus/LevelArt.h"
#include "menus/LevelGridEvents.h"
#include "menus/Recycled_LevelItemUI.h"
#include "menus/Recycled_MenuUIController.h"

using namespace ui_parts;

namespace {

constexpr glm::vec2 kCardSize{460.0f, 560.0f};  // a card as it shows in the list
constexpr glm::vec2 kCardSpacing{60.0f, 50.0f};
// Kept free above the first row and again below the last one, which is why the height sum counts
// it twice.
constexpr float kGridTop = 30.0f;
// Card parts are authored at the list's scale: 1 / 0.3 units per shown unit.
constexpr float kAuthor = 1.0f / Recycled_MenuUIController::kCardScale;
constexpr engine::Color kYellow{1.0f, 0.86f, 0.3f, 1.0f};
constexpr engine::Color kPale{0.85f, 0.83f, 0.95f, 1.0f};

// A picture of a card part drawn from art rasterised at its shown size.
engine::Image& CardPicture(std::string name, engine::Transform& parent, std::string_view art,
                           glm::vec2 position, glm::vec2 size) {
  // Position and size grow by kAuthor while the sprite below keeps the shown size. The 460 x 560
  // body gets a rect of about 1533 x 1867 but art of 460 x 560 pixels, so no detail is rasterised
  // that the card scale would throw away.
  engine::RectTransform& rect = Node(std::move(name), parent, position * kAuthor, size * kAuthor);
  auto& image = rect.gameObject().AddComponent<engine::Image>();
  image.sprite =
      engine::Art::LoadSprite(art, static_cast<int>(size.x), static_cast<int>(size.y), 100.0f);
  // Off by default so that decoration does not swallow taps; the body and the video button turn it
  // back on.
  image.raycastTarget = false;
  return image;
}

// Takes its font size in shown units like the rest of the card. The scaled size is cut to a whole
// number: 44 becomes 146, not 146.67.
engine::Text& CardLabel(std::string name, engine::Transform& parent, int fontSize,
                        glm::vec2 position, glm::vec2 size,
                        engine::Color color = engine::Color::white()) {
  return Label(std::move(name), parent, {},
               static_cast<int>(static_cast<float>(fontSize) * kAuthor), position * kAuthor,
               size * kAuthor, engine::TextAnchor::MiddleCenter, color);
}

// A card comes out in its locked look, with the padlock and locker active and the glow, video and
// play parts switched off. Whatever fills the card has to switch these parts to match its level.
void BuildCard(engine::GameObject& root) {
  engine::Transform& card = root.transform();
  auto& rect = root.AddComponent<engine::RectTransform>();
  // The root keeps the unscaled size, the same one the grid receives for its cells; only the parts
  // below it are enlarged by kAuthor.
  rect.SetSizeDelta(kCardSize);
  auto& item = root.AddComponent<Recycled_LevelItemUI>();

  // Made before the body and 40 units larger each way, so a rim of 20 shows around the card.
  engine::Image& glow =
      CardPicture("Glow", card, "ui/menu/card_glow", {0.0f, 0.0f}, {500.0f, 600.0f});
  item.ImgEffect = glow;
  glow.gameObject().SetActive(false);
  engine::Image& body = CardPicture("Body", card, "ui/menu/card", {0.0f, 0.0f}, kCardSize);
  // The body takes the taps for the whole card, and its tag tells them apart from taps on the
  // video button, tagged SecondItem.
  body.raycastTarget = true;
  body.gameObject().SetTag("FirstItem");

  // A long name shrinks to keep clear of the card's edges.
  engine::Text& name = CardLabel("Name", card, 44, {0.0f, 232.0f}, {380.0f, 64.0f});
  name.wrap = false;
  name.resizeTextForBestFit = true;
  name.resizeTextMaxSize = name.fontSize;
  // Integer arithmetic on the already scaled size: 146 * 3 / 5 gives 87, so the name may shrink to
  // about three fifths and no further.
  name.resizeTextMinSize = name.fontSize * 3 / 5;
  item.labelName = name;
  engine::Image& picture = CardPicture(
      "Picture", card, "ui/menu/level_any", {0.0f, 62.0f},
      {static_cast<float>(LevelArt::kIconWidth), static_cast<float>(LevelArt::kIconHeight)});
  item.sprItem = picture;
  // Both fields refer to one image, so a sprite or colour set through either of them shows in the
  // other.
  item.ImgMapController = picture;
  item.PaneNoEffect =
      CardPicture("Frame", card, "ui/menu/card_frame", {0.0f, 62.0f}, {420.0f, 280.0f});
  item.lockMap =
      &CardPicture("LockMap", card, "ui/menu/lock", {0.0f, 62.0f}, {110.0f, 128.0f}).gameObject();
  item.descriptionMapLevel =
      CardLabel("Difficulty", card, 34, {0.0f, -98.0f}, {420.0f, 48.0f}, kYellow);
  item.description = CardLabel("Description", card, 28, {0.0f, -152.0f}, {420.0f, 64.0f}, kPale);

  // Price, video button and plate hang under this one node, so hiding it clears them together. The
  // padlock over the picture is outside it and has to be switched separately.
  engine::RectTransform& locker = FullNode("Locker", card);
  item.locker = &locker.gameObject();
  // The lock over the picture is the card's one padlock; the locker's own image is the plate
  // its price and video buttons sit on.
  item.ImgLocker = CardPicture("LockPlate", locker.transform(), "ui/menu/amount_plate",
                               {15.0f, -226.0f}, {430.0f, 92.0f});
  engine::Image& badge = CardPicture("Price", locker.transform(), "ui/menu/price_badge",
                                     {-92.0f, -226.0f}, {240.0f, 72.0f});
  item.sprPrice = badge;
  item.labelPrice =
      CardLabel("PriceText", badge.transform(), 40, {22.0f, 2.0f}, {150.0f, 60.0f}, kYellow);
  engine::Image& video = CardPicture("Video", locker.transform(), "ui/menu/video_button",
                                     {122.0f, -226.0f}, {180.0f, 72.0f});
  video.raycastTarget = true;
  video.gameObject().SetTag("SecondItem");
  item.videoButton = &video.gameObject();
  video.gameObject().SetActive(false);
  item.MapTotalAds = CardLabel("AdsCount", video.transform(), 32, {28.0f, 2.0f}, {96.0f, 56.0f});

  // Lies at the same height as the locker's plate, so the two are meant to show in turn. It keeps
  // raycasts off, which leaves its taps to the body behind it.
  engine::Image& play =
      CardPicture("Play", card, "ui/button_green", {0.0f, -226.0f}, {300.0f, 84.0f});
  item.playButton = &play.gameObject();
  CardLabel("Caption", play.transform(), 40, {0.0f, 4.0f}, {260.0f, 70.0f}).localizationKey =
      "Play";
  play.gameObject().SetActive(false);
}

}  // namespace

engine::Prefab LevelCardPrefab() {
  return {"LevelCard", BuildCard};
}

UIScene& BuildLevelListScreen(engine::Transform& canvas, engine::Transform*& grid, int levelCount,
                              float bannerRoom) {
  engine::BuildScope scope;
  const auto [root, screen, content] = StartMenuScreen(canvas, "LevelList");
  root.gameObject().AddComponent<CheckInterNet>();

  engine::RectTransform& viewport = MenuListViewport(content, bannerRoom);
  // Rounds up so that an odd last card still gets a row: 7 levels give 4 rows and a height of 60 +
  // 4 * 610 = 2500. With no levels only the two margins remain.
  const int rows = (levelCount + 1) / 2;
  const float height = kGridTop * 2.0f + static_cast<float>(rows) * (kCardSize.y + kCardSpacing.y);
  engine::RectTransform& gridRect = ScrolledList("LevelGrid", viewport, height);
  ColumnGrid(gridRect, kCardSize, kCardSpacing, 2, kGridTop);
  gridRect.gameObject().AddComponent<ChooseMap_GridItemEvent>();
  // The caller's pointer is set only here, so it must not be read before this function returns.
  grid = &gridRect.transform();

  FinishMenuScreen(screen, root, content, "Choose a level", bannerRoom);
  return screen;
}
