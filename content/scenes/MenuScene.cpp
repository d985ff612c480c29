/*
 * Assembles the menu scene on one canvas: the title showcase behind it, then the hub controller,
 * the bars, the screens and the popups. The hub is created early because the builders write into
 * its fields as they go and later steps read some of those fields back. Button clicks run the
 * other way, from the widget into the hub or a service, mostly through checked references. What
 * lies over what follows from the order of the canvas children, so the build order and the sibling
 * calls belong together. The screen list is filled last, by the hub's screen indices.
 */
#include "content/scenes/MenuScene.h"

#include <functional>
#include <vector>

#include "content/scenes/TitleShowcase.h"
#include "content/screens/HubBars.h"
#include "content/screens/RewardPopup.h"
#include "content/screens/UiParts.h"
#include "content/screens/menu/AchievementsScreen.h"
#include "content/screens/menu/CustomFaceScreen.h"
#include "content/screens/menu/DailyFeatures.h"
#include "content/screens/menu/FindMatchPopup.h"
#include "content/screens/menu/InventoryScreen.h"
#include "content/screens/menu/LevelListScreen.h"
#include "content/screens/menu/MapListPanel.h"
#include "content/screens/menu/MenuPopups.h"
#include "content/screens/menu/NamePopup.h"
#include "content/screens/menu/PvpPanel.h"
#include "content/screens/menu/RankingPopup.h"
#include "content/screens/menu/SeasonalDress.h"
#include "content/screens/menu/SettingsPopup.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Art.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/LayoutGroup.h"
#include "foundation/catalogue/GameData.h"
#include "foundation/screens/ClaimPopUp_DataLoad.h"
#include "foundation/screens/PopUpEvent.h"
#include "foundation/screens/UIScene.h"
#include "foundation/screens/UISceneEvent.h"
#include "foundation/screens/UISceneManager.h"
#include "foundation/widgets/AnimatedButton.h"
#include "foundation/widgets/CanvasAdapter.h"
#include "foundation/wiring/CoinShopDoor.h"
#include "foundation/wiring/Seam.h"
#include "gameplay/showcase/SlowTimeOnHit.h"
#include "menus/Recycled_MenuUIController.h"
#include "menus/StoredSwitchIcon.h"
#include "menus/doors/RankingDoor.h"
#include "menus/doors/VersusDoor.h"
#include "menus/inventory/InventoryUi.h"
#include "menus/notices/DotNoticeItem.h"
#include "menus/notices/NoticeItemController.h"
#include "services/VelmoBridge.h"

using namespace ui_parts;

namespace {

using Hub = Recycled_MenuUIController;
constexpr glm::vec2 kRoundButton{150.0f, 150.0f};
constexpr int kRankCount = 8;  // RANK_TYPE IRON to CHALLENGE
// The screen list is written by index without a bounds check, so the inventory index has to stay
// the highest one used; a screen with a higher index needs this count raised.
constexpr int kScreenCount = Hub::kInventoryScreen + 1;

// Canvas units at the top kept free for the banner ad (the persistent canvas shows its
// background there).
float BannerRoom() {
  // Without the bridge the screens take the full height. The height is read while the menu is
  // being built, once per call.
  const VelmoBridge* facade = VelmoBridge::instance();
  return facade ? facade->GetHeightBanner() : 0.0f;
}

// A round hub button in a bar; a click runs `action` on the hub while it lives.
AnimatedButton& HubButton(std::string name, engine::Transform& bar, std::string_view art, Hub& hub,
                          std::function<void(Hub&)> action) {
  AnimatedButton& button = Button(std::move(name), bar, art, {0.0f, 0.0f}, kRoundButton);
  // The click handler outlives this call, so it keeps a checked reference instead of the plain one
  // passed in.
  const engine::Ref<Hub> target = hub;
  button.onClick().Subscribe(button, [target, action = std::move(action)] {
    if (target) action(*target);
  });
  return button;
}

// Children of a bar in a centred column (or row), hidden ones left out.
void Stack(engine::RectTransform& bar, bool vertical) {
  // The pointer to the shared base lets both directions take the same settings below.
  engine::HorizontalOrVerticalLayoutGroup* layout = nullptr;
  if (vertical) {
    layout = &bar.gameObject().AddComponent<engine::VerticalLayoutGroup>();
  } else {
    layout = &bar.gameObject().AddComponent<engine::HorizontalLayoutGroup>();
  }
  layout->spacing = 26.0f;
  layout->childAlignment = engine::TextAnchor::MiddleCenter;
  // With forced expansion off, spare room in the bar is not shared out among the buttons, so they
  // stay grouped 26 units apart.
  layout->childForceExpandWidth = false;
  layout->childForceExpandHeight = false;
}

// A notice dot on a button, shown while an item of those kinds can be bought.
void AddNoticeDot(engine::Transform& button, std::vector<DotNoticeItem::ItemType> kinds) {
  engine::Image& dot = Picture("NoticeDot", button, "ui/menu/dot", {52.0f, 52.0f}, {48.0f, 48.0f});
  // The dot lies over the button, so it must not take the taps meant for it.
  dot.raycastTarget = false;
  dot.gameObject().AddComponent<DotNoticeItem>().items = std::move(kinds);
}

// Gives the icon component the button's own Image and both pictures, loaded at 150 by 150 like the
// round button itself. The button therefore needs an Image on the same object.
void AddSwitchIcon(AnimatedButton& button, std::string key, std::string_view on,
                   std::string_view off) {
  auto& icon = button.gameObject().AddComponent<StoredSwitchIcon>();
  icon.key = std::move(key);
  icon.image = button.gameObject().GetComponent<engine::Image>();
  icon.onSprite = engine::Art::LoadSprite(on, 150, 150, 100.0f);
  icon.offSprite = engine::Art::LoadSprite(off, 150, 150, 100.0f);
}

void BuildLeftBar(engine::RectTransform& bar, Hub& hub) {
  Stack(bar, true);
  // Starts on the lowest rank's picture. The hub receives both the image and the full set of rank
  // sprites, so it can swap the picture without loading anything.
  engine::Image& badge =
      Picture("RankBadge", bar.transform(), "ui/menu/rank0", {0.0f, 0.0f}, {160.0f, 160.0f});
  badge.raycastTarget = false;
  // Despite the field's name this is the rank badge in the left bar; the settings button stands in
  // the bottom bar.
  hub.SettingIcon = badge;
  // Pushed in ascending order, rank0 to rank7, so a rank's number serves as its index. With
  // kRankCount at 8, a ninth rank would need both a higher count and a picture rank8.
  for (int rank = 0; rank < kRankCount; ++rank)
    hub.settingRankingIcons.push_back(
        engine::Art::LoadSprite("ui/menu/rank" + std::to_string(rank), 160, 160, 100.0f));
  AddSwitchIcon(
      HubButton("Sound", bar.transform(), "ui/menu/sound_on", hub, [](Hub& h) { h.Sound(); }),
      "Sound", "ui/menu/sound_on", "ui/menu/sound_off");
  AddSwitchIcon(
      HubButton("Slow", bar.transform(), "ui/menu/slow_on", hub, [](Hub& h) { h.Slow(); }), "Slow",
      "ui/menu/slow_on", "ui/menu/slow_off");
  HubButton("Quit", bar.transform(), "ui/menu/quit", hub, [](Hub& h) { h.QuitGame(); });
}

// The hub's editorPanel must be set before this runs, because the editor button's visibility is
// decided here once.
void BuildRightBar(engine::RectTransform& bar, Hub& hub, bool ranking) {
  Stack(bar, true);
  AnimatedButton& coins = HubButton("FreeCoins", bar.transform(), "ui/menu/free_coins", hub,
                                    [](Hub& h) { h.WatchAdsFreeCoin(); });
  engine::Image& plate =
      Picture("Amount", coins.transform(), "ui/menu/amount_plate", {0.0f, -70.0f}, {130.0f, 50.0f});
  plate.raycastTarget = false;
  // The caption is made from the hub's constant, so the amount shown changes along with it.
  Label("Text", plate.transform(), "+" + std::to_string(Hub::kFreeCoins), 34, {0.0f, 0.0f},
        {120.0f, 46.0f}, engine::TextAnchor::MiddleCenter, {1.0f, 0.86f, 0.3f, 1.0f});
  AnimatedButton& rankingButton = HubButton("Ranking", bar.transform(), "ui/menu/ranking", hub,
                                            [](Hub& h) { h.PressedRankingBtn(); });
  engine::Image& dot = Picture("RankNotice", rankingButton.transform(), "ui/menu/dot",
                               {52.0f, 52.0f}, {48.0f, 48.0f});
  dot.raycastTarget = false;
  // This dot carries no DotNoticeItem, unlike those from AddNoticeDot; the hub gets the object
  // itself to switch.
  hub.rankNotice = &dot.gameObject();
  // The button is built even when ranking is closed, so rankNotice points at a real object either
  // way.
  rankingButton.gameObject().SetActive(ranking);
  AnimatedButton& editor = HubButton("Editor", bar.transform(), "ui/menu/editor", hub,
                                     [](Hub& h) { h.PressedEditorBtn(); });
  // An empty reference converts to false and hides the button.
  editor.gameObject().SetActive(static_cast<bool>(hub.editorPanel));
  AnimatedButton& privacy =
      Button("Privacy", bar.transform(), "ui/menu/privacy", {0.0f, 0.0f}, kRoundButton);
  // Goes to the bridge and not to the hub, hence a plain Button. The bridge is looked up at each
  // click, and without one the click does nothing.
  privacy.onClick().Subscribe(privacy, [] {
    if (VelmoBridge* facade = VelmoBridge::instance()) facade->OnConfirmAds();
  });
  hub.gdprBtn = &privacy.gameObject();
}

// Returns the settings button (its popup is built over the screens).
AnimatedButton& BuildBottomBar(engine::RectTransform& bar, Hub& hub, bool versus) {
  Stack(bar, false);
  // Read once during the build; a door that opens later does not bring the inventory button back
  // by itself.
  const bool inventoryOpen = Seam<CoinShopDoor>::current().open();
  HubButton("Face", bar.transform(), "ui/face/button", hub,
            [](Hub& h) { h.PressedFaceCustomBtn(); });
  AnimatedButton& settings =
      Button("Settings", bar.transform(), "ui/settings/button", {0.0f, 0.0f}, kRoundButton);
  AnimatedButton& inventory =
      Button("Inventory", bar.transform(), "ui/menu/inventory", {0.0f, 0.0f}, kRoundButton);
  // The inventory screen is built after this bar, so its instance can only be looked up when the
  // click comes.
  inventory.onClick().Subscribe(inventory, [] {
    if (InventoryUi* screen = InventoryUi::Instance()) screen->EnterInventory();
  });
  inventory.gameObject().SetActive(inventoryOpen);
  using Kind = DotNoticeItem::ItemType;
  // The dot is a child of the button and disappears with it when the shop door is closed.
  AddNoticeDot(inventory.transform(), {Kind::DOLL, Kind::VEHICLE, Kind::PROP});
  AnimatedButton& pvp =
      HubButton("PvP", bar.transform(), "ui/menu/pvp", hub, [](Hub& h) { h.PressedPvPBtn(); });
  pvp.gameObject().SetActive(versus);
  // The lock is a child of the PvP button but a button of its own, with a separate hub handler.
  // Hiding the lock through hub.LockPvp leaves the PvP button in place.
  AnimatedButton& lock =
      Button("LockPvp", pvp.transform(), "ui/menu/lock", {40.0f, -36.0f}, {84.0f, 98.0f});
  const engine::Ref<Hub> target = hub;
  lock.onClick().Subscribe(lock, [target] {
    if (target) target->ClickPvpFirstTime();
  });
  hub.LockPvp = &lock.gameObject();
  return settings;
}

// The menu's own screen: the versus name and the play button.
UIScene& BuildHome(engine::Transform& canvas, Hub& hub, UIScene& levelList, UISceneEvent& bars) {
  engine::RectTransform& home = FullNode("Home", canvas);
  auto& screen = home.gameObject().AddComponent<UIScene>();
  // The title showcase's world shows behind: no background of its own, and the showcase
  // reveals the logo.
  engine::RectTransform& room = FullNode("Room", home.transform());
  // The offset is negative because it moves the top edge down: a banner of 150 units gives -150.
  // Only the room shrinks, while Home keeps the whole canvas.
  room.SetOffsetMax({0.0f, -BannerRoom()});

  engine::Image& plate = Picture("VersusName", room.transform(), "ui/bar_frame", {0.0f, -420.0f},
                                 {300.0f, 80.0f}, {0.5f, 1.0f});
  plate.raycastTarget = false;
  plate.gameObject().SetActive(false);  // shown once the player has a versus name
  Label("Text", plate.transform(), {}, 44, {0.0f, 0.0f}, {560.0f, 70.0f});
  hub.Name = &plate.gameObject();

  AnimatedButton& play =
      Button("Play", room.transform(), "ui/menu/play", {0.0f, -380.0f}, {560.0f, 200.0f});
  // The text is left empty here; the key names the localised caption.
  Label("Caption", play.transform(), {}, 84, {20.0f, 6.0f}, {380.0f, 130.0f}).localizationKey =
      "Play";
  const engine::Ref<Hub> target = hub;
  const engine::Ref<UIScene> list = levelList;
  // The hub and the level list are separate objects, so both are checked before the call.
  play.onClick().Subscribe(play, [target, list] {
    if (target && list) target->PressPlayBtn2(*list);
  });
  bars.middleButtons.push_back(&play.transform());
  AddNoticeDot(play.transform(), {DotNoticeItem::ItemType::LEVEL});
  // BuildMenuScene dereferences this pointer for the daily features, so the home screen has to be
  // built before them.
  hub.menuUI = &home.transform();
  return screen;
}

}  // namespace

void BuildMenuScene() {
  // Lives until the function returns, so everything below is built inside the scope.
  engine::BuildScope scope;
  engine::RectTransform& canvasRect = engine::RectTransform::Create("MenuCanvas");
  engine::GameObject& canvasObject = canvasRect.gameObject();
  canvasObject.AddComponent<engine::Canvas>();
  canvasObject.AddComponent<engine::CanvasScaler>();
  canvasObject.AddComponent<CanvasAdapter>();
  engine::Transform& canvas = canvasRect.transform();

  // Kept until the end of the build: the rank-up popup is handed to its director, and the seasonal
  // dress needs its looks and logos.
  const TitleShowcase showcase = BuildTitleShowcase();
  auto& hub = engine::GameObject::Create("MenuUIController")->AddComponent<Hub>();
  hub.canDestroyOnLoad = true;
  // Before the dots, which register with it when they wake.
  engine::GameObject::Create("NoticeItemController")
      ->AddComponent<NoticeItemController>()
      .canDestroyOnLoad = true;
  // One reading serves both the PvP button and the panels at the end, so the button never shows
  // without the screens built for it.
  const bool versus = Seam<VersusDoor>::current().open();
  const GameData* catalogue = GameData::instance();
  // Without a catalogue the level list is still built, with a count of zero.
  const int levelCount = catalogue ? static_cast<int>(catalogue->levelList.size()) : 0;

  // An output of BuildLevelListScreen, which sets it to the node that the hub then keeps as its
  // level grid.
  engine::Transform* grid = nullptr;
  UIScene& levelList = BuildLevelListScreen(canvas, grid, levelCount, BannerRoom());
  hub.levelGrid = grid;
  hub.levelItemTemplate = LevelCardPrefab();

  // The editor's door shows once its panel stands.
  UIScene& editorPanel = BuildMapListPanel(canvas, BannerRoom());
  hub.editorPanel = editorPanel;

  UISceneEvent& bars = BuildHubBars(canvas);
  UIScene& home = BuildHome(canvas, hub, levelList, bars);
  // Home needs the bars while it is built, so it is created after them and then moved to the back;
  // otherwise it would lie over the bar buttons.
  home.transform().SetAsFirstSibling();
  BuildLeftBar(*bars.leftArea, hub);
  BuildRightBar(*bars.rightArea, hub, Seam<RankingDoor>::current().open());
  AnimatedButton& settings = BuildBottomBar(*bars.belowArea, hub, versus);
  // The level list and the editor panel were created before the bars, so they are raised here to
  // cover them. The editor panel goes last and ends up above the list.
  levelList.transform().SetAsLastSibling();
  editorPanel.transform().SetAsLastSibling();
  // The face screen with its popup, picker and cropper over it.
  BuildCustomFaceScreen(canvas, hub, BannerRoom());
  // Over the other screens, with its popups over it.
  UIScene& inventory = BuildInventoryScreen(canvas, BannerRoom());
  // The popup takes the settings button's Image, which is why BuildBottomBar returns that button.
  const engine::Ref<UIScene> settingsPopup =
      BuildSettingsPopup(canvas, *settings.gameObject().GetComponent<engine::Image>());
  settings.onClick().Subscribe(settings, [settingsPopup] {
    if (settingsPopup) PopUpEvent::Instance().OnOpenClick(*settingsPopup);
  });

  UIScene& reward = BuildRewardPopup(canvas);
  hub.claimPopUpLoad = reward.gameObject().GetComponent<ClaimPopUp_DataLoad>();
  BuildDailyFeatures(canvas, *hub.menuUI, reward, bars);
  UIScene& achievements = BuildAchievementsScreen(canvas, hub, reward, levelList, BannerRoom());
  // Screens built with the reward popup in hand may open it, so it is lifted above the
  // achievements screen, which was created after it.
  reward.transform().SetAsLastSibling();
  BuildAchievementsButton(bars.rightArea->transform(), hub, achievements, kRoundButton);
  // The popup's callback runs the same hub method as the ranking button in the right bar.
  hub.PopUpRank = &BuildRankUpPopup(canvas, [target = engine::Ref<Hub>(hub)] {
    if (target) target->PressedRankingBtn();
  });
  // Behind the same door as the ranking button, so a closed door leaves out both.
  if (Seam<RankingDoor>::current().open()) BuildRankingPopup(canvas);
  hub.CheckInternet = &BuildNoInternetNotice(canvas);
  // While the rank-up popup shows at the start, the showcase holds its bombs and logo.
  showcase.director->claimPopup = hub.PopUpRank;
  // The node is found by name and dereferenced unchecked, so "Room" must match the name BuildHome
  // gives it.
  BuildSeasonalDress(canvas, *home.transform().Find("Room"), showcase, kRoundButton);
  // While an opponent is searched, a tap anywhere says why the menu does not answer.
  engine::Image& blocker = Dim("RaycastPrevent", canvas, engine::Color::clear());
  // The image is fully clear but still receives taps, which is what lets it cover the menu unseen.
  auto& blockerTap = blocker.gameObject().AddComponent<AnimatedButton>();
  blockerTap.tf = &blocker.transform();
  blockerTap.onClick().Subscribe(blockerTap, [target = engine::Ref<Hub>(hub)] {
    if (target) target->clickWhenFindMatch();
  });
  hub.raycastPrevent = &blocker.gameObject();
  // Starts inactive, as an active blocker would swallow the taps on the menu below. It is built
  // even with versus closed, so the hub has a valid raycastPrevent.
  blocker.gameObject().SetActive(false);
  if (versus) {
    BuildPvpPanel(canvas, BannerRoom());
    const engine::Ref<Hub> target = hub;
    // Confirming a name leads straight into the search. Without versus, the hub's name popup
    // fields are not filled here.
    const NamePopup name = BuildNamePopup(canvas, "EnterNamePopUp", [target] {
      if (target) target->FindMatch();
    });
    hub.EnterNamePopUp = name.scene;
    hub.playerName = name.field;
    // Created after the blocker, and given it as well, so the search popup can work with the layer
    // that holds back the menu.
    BuildFindMatchPopup(canvas, &blocker.gameObject());
  }

  auto& screens = canvasObject.AddComponent<UISceneManager>();
  // Creates empty entries first; an index not assigned below stays empty. Entry 0 is the home
  // screen, and the others go in by the hub's constants.
  screens.scenes.resize(kScreenCount);
  screens.scenes.front() = home;
  screens.scenes[Hub::kLevelListScreen] = levelList;
  screens.scenes[Hub::kInventoryScreen] = inventory;
}
