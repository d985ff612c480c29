/*
 * Gives the event controllers the showcase objects, buttons and texts they work on, and builds the
 * offers popup and the events button that opens it. The controllers live on objects of their own,
 * outside the popup, so hiding the popup does not stop them. Control runs from the events button
 * through PopUpEvent to the popup, and from its offer buttons to the matching controller's watch
 * method. Both looks are given the same normal objects of the showcase, so a change to those
 * affects both controllers.
 */
#include "content/screens/menu/SeasonalDress.h"

#include <string>

#include "content/scenes/TitleShowcase.h"
#include "content/screens/UiParts.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Art.h"
#include "engine/ui/RectTransform.h"
#include "foundation/feedback/AudioManager.h"
#include "foundation/screens/PopUpEvent.h"
#include "foundation/screens/UIScene.h"
#include "foundation/widgets/AnimatedButton.h"
#include "gameplay/showcase/SlowTimeOnHit.h"
#include "menus/seasonal/ChristmasEvent.h"
#include "menus/seasonal/EventPacks.h"
#include "menus/showcase/BannerOn.h"

using namespace ui_parts;

namespace {

constexpr engine::Color kYellow{1.0f, 0.86f, 0.3f, 1.0f};
// The events button's anchored positions on the right edge of the menu.
constexpr glm::vec2 kEventsHidden{260.0f, 610.0f};
// With anchor and pivot on the right edge, x = -70 leaves a gap of 70 units; the final x = -40
// lies 30 units back towards the edge.
constexpr glm::vec2 kEventsOvershoot{-70.0f, 610.0f};
constexpr glm::vec2 kEventsShown{-40.0f, 610.0f};

// One offer row: the items' name, a video button (its first child the icon the claimed look
// replaces) and the counter under it.
struct OfferRow {
  // Refs to parts owned by the row's objects; they are copied into the controller's fields.
  engine::Ref<AnimatedButton> button;
  engine::Ref<engine::Text> count;
};

// Builds the row at height `y` and returns only the two parts the controllers need; the title's
// text is left to its localization key.
OfferRow Offer(engine::Transform& panel, std::string name, std::string titleKey, float y) {
  engine::RectTransform& row = Node(std::move(name), panel, {0.0f, y}, {760.0f, 200.0f});
  Label("Title", row.transform(), {}, 46, {-150.0f, 0.0f}, {440.0f, 160.0f},
        engine::TextAnchor::MiddleLeft)
      .localizationKey = std::move(titleKey);
  AnimatedButton& button =
      Button("Watch", row.transform(), "ui/button_green", {230.0f, 20.0f}, {260.0f, 120.0f});
  Picture("Icon", button.transform(), "ui/ingame/icon_video", {0.0f, 0.0f}, {80.0f, 80.0f})
      .raycastTarget = false;
  // The icon was just added, so it is the last child; moving it to the front gives it index 0
  // whatever children Button made before it. With two children, index 1 becomes index 0.
  button.transform().GetChild(button.transform().childCount() - 1)->SetAsFirstSibling();
  engine::Text& count = Label("Count", row.transform(), "0/0", 40, {230.0f, -70.0f},
                              {260.0f, 56.0f}, engine::TextAnchor::MiddleCenter, kYellow);
  return {button, count};
}

// Fills its parent, so the Christmas and the space panel lie on top of each other and only one may
// be shown; IsEventChristmas gets both for that choice.
engine::Transform& OfferPanel(engine::Transform& parent, std::string name, std::string headingKey) {
  engine::RectTransform& panel = FullNode(std::move(name), parent);
  Label("Heading", panel.transform(), {}, 66, {0.0f, 380.0f}, {760.0f, 120.0f}).localizationKey =
      std::move(headingKey);
  return panel.transform();
}

// Serves both controllers: the member pointer names the watch method, and the Ref is tested before
// the call. The pointer type asks for a const method, so one that is not const will not compile
// here.
template <class Controller>
void OnClick(const OfferRow& row, Controller& controller, void (Controller::*watch)() const) {
  const engine::Ref<Controller> target = controller;
  row.button->onClick().Subscribe(*row.button, [target, watch] {
    if (target) ((*target).*watch)();
  });
}

// The offers popup; its controllers sit on `controllers`, which stays active, so that they
// start with the menu (the space look with them) while the popup rests hidden.
UIScene& BuildOffersPopup(engine::Transform& canvas, engine::GameObject& controllers,
                          const TitleShowcase& showcase) {
  // StartPopup and Rest frame the build: what the popup's own components read must be set between
  // the two.
  const auto [root, scene] = StartPopup("EventOffers", canvas);
  engine::GameObject& object = root.gameObject();
  engine::Image& panel =
      Picture("Panel", root.transform(), "ui/panel", {0.0f, 40.0f}, {880.0f, 1000.0f});
  AnimatedButton& close =
      Button("Close", panel.transform(), "ui/close", {380.0f, 440.0f}, {120.0f, 120.0f});
  scene.backButton = close;
  // Tested on each press, so the close button does nothing once the scene is gone.
  const engine::Ref<UIScene> self = scene;
  close.builtOnClick().Subscribe(close, [self] {
    if (self) PopUpEvent::Instance().OnExitClick(*self);
  });
  // One sprite shared by both controllers, loaded at 80 by 80 to match the size of the video icon.
  const std::shared_ptr<engine::Sprite> claimed =
      engine::Art::LoadSprite("ui/ingame/icon_check", 80, 80, 100.0f);

  engine::Transform& christmasPanel =
      OfferPanel(panel.transform(), "Christmas", "Christmas offers");
  const OfferRow santaRow = Offer(christmasPanel, "Santa", "Santa", 140.0f);
  const OfferRow sleighRow = Offer(christmasPanel, "Sleigh", "Sleigh", -140.0f);
  auto& packs = controllers.AddComponent<ChristmasPackController>();
  packs.canDestroyOnLoad = true;
  packs.SantaString = "DOLL23";
  packs.SleighString = "VEHICLE8";
  packs.totalWatchSanta = 5;
  packs.totalWatchSleigh = 6;
  packs.santaAdsButton = santaRow.button;
  packs.SantaWatchAdsText = santaRow.count;
  packs.sleighAdsButton = sleighRow.button;
  packs.sleighWatchAdsText = sleighRow.count;
  packs.noAdsIcon = claimed;
  OnClick(santaRow, packs, &ChristmasPackController::WatchAdsToGetSanta);
  OnClick(sleighRow, packs, &ChristmasPackController::WatchAdsToGetSleigh);

  engine::Transform& spacePanel = OfferPanel(panel.transform(), "Space", "Space offers");
  const OfferRow galaxyRow = Offer(spacePanel, "Galaxy", "Galaxy combo", 140.0f);
  const OfferRow wargodRow = Offer(spacePanel, "Wargod", "War-god pair", -140.0f);
  auto& space = controllers.AddComponent<SpaceEventController>();
  space.canDestroyOnLoad = true;
  space.mrDarthString = "DOLL21";
  space.sodierString = "DOLL22";
  space.kingString = "DOLL11";
  space.angelString = "DOLL12";
  space.totalWatchGalaxyPack = 6;
  space.totalWatchWargod39k = 8;
  space.galaxyAdsButton = galaxyRow.button;
  space.galaxyWatchAdsText = galaxyRow.count;
  space.wargodAdsButton = wargodRow.button;
  space.wargodWatchAdsText = wargodRow.count;
  space.noAdsIcon = claimed;
  // Both fields refer to the same showcase object, and so do the normal pair below. Switching the
  // background on and the ground off would act twice on one object, and the later call would win.
  space.SpaceBG = showcase.space;
  space.SpaceGround = showcase.space;
  space.SpaceLogo = showcase.spaceLogo;
  space.NormalBG = showcase.normal;
  space.NormalGround = showcase.normal;
  space.NormalLogo = showcase.normalLogo;
  // The field takes a Ref to the general Component, so the director is converted explicitly.
  space.slowTimeOnHit = engine::Ref<engine::Component>(showcase.director);
  OnClick(galaxyRow, space, &SpaceEventController::WatchAdsToGetGalaxyCombo);
  OnClick(wargodRow, space, &SpaceEventController::WatchAdsToGetWargod39k);

  // Sits on the popup object itself, unlike the two controllers, so its choice between the panels
  // is tied to the popup's waking and not to theirs.
  auto& which = object.AddComponent<IsEventChristmas>();
  which.Christmas = &christmasPanel.gameObject();
  which.Space = &spacePanel.gameObject();
  // Woken before it rests, so that it shows the offer panel of the theme.
  Rest(scene);
  return scene;
}

}  // namespace

void BuildSeasonalDress(engine::Transform& canvas, engine::Transform& room,
                        const TitleShowcase& showcase, glm::vec2 buttonSize) {
  // Stays open until the function returns, so the components added below get their fields while it
  // is in force.
  engine::BuildScope scope;
  // The title screen's Christmas look; the space look (in the offers popup) starts after it
  // and so wins where both are on.
  auto& christmas = engine::GameObject::Create("ChristmasEventController")
                        ->AddComponent<ChristmasEventController>();
  christmas.canDestroyOnLoad = true;
  christmas.ChristmasBG = showcase.christmas;
  christmas.ChristmasGround = showcase.christmas;
  christmas.SnowParticle = showcase.snow;
  christmas.NormalBG = showcase.normal;
  christmas.NormalGround = showcase.normal;
  christmas.NormalLogo = showcase.normalLogo;
  christmas.ChristmasLogo = showcase.christmasLogo;
  // Reads the clip from the AudioManager, which must already have homeBG set when the menu is
  // dressed.
  christmas.NormalSound = AudioManager::Instance().homeBG;
  christmas.ChristmasSound = engine::AudioClip::Load("homeBG_christmas");
  christmas.slowTimeOnHit = engine::Ref<engine::Component>(showcase.director);

  UIScene& offers =
      BuildOffersPopup(canvas, *engine::GameObject::Create("SeasonalEvents"), showcase);
  // The button waits off the right edge and slides in after a while.
  AnimatedButton& button = Button("Events", room, "ui/menu/events", {0.0f, 0.0f}, buttonSize);
  auto& rect = *button.gameObject().GetComponent<engine::RectTransform>();
  // Replaces the placement given by Button. Anchors and pivot go to the middle of the right edge
  // first, since the anchored position is measured from them.
  rect.SetAnchors({1.0f, 0.5f}, {1.0f, 0.5f});
  rect.SetPivot({1.0f, 0.5f});
  rect.SetAnchoredPosition(kEventsHidden);
  auto& slide = button.gameObject().AddComponent<BannerOn>();
  // BannerOn gets the overshoot first and the resting place second; the hidden position is just
  // the starting point set above and is not passed on.
  slide.uiButton = button;
  slide.initialPosition = kEventsOvershoot;
  slide.secondPosition = kEventsShown;
  // The handler outlives this function, so it keeps a Ref to the popup's scene and not the local
  // reference.
  const engine::Ref<UIScene> target = offers;
  button.onClick().Subscribe(button, [target] {
    if (target) PopUpEvent::Instance().OnOpenClick(*target);
  });
  // The menu's Christmas icons: a cap on the events button and snow on its corner.
  engine::Image& cap = Picture("ChristmasIcons", button.transform(), "ui/menu/santa_cap",
                               {30.0f, 62.0f}, {110.0f, 80.0f});
  // Decoration must not take presses meant for the button under it; the same goes for the flake.
  cap.raycastTarget = false;
  auto& icons = cap.gameObject().AddComponent<ChristmasMenu>();
  engine::Image& flake = Picture("Snowflake", button.transform(), "ui/menu/snowflake",
                                 {-52.0f, -52.0f}, {60.0f, 60.0f});
  flake.raycastTarget = false;
  // ChristmasMenu sits on the cap and reaches the flake through this list. Both pictures are
  // children of the button, so they slide in with it.
  icons.ChristmasIcon.emplace_back(flake.gameObject());
}
