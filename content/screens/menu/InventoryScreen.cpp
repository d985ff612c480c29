/*
 * Builds the inventory: a header, a live preview, a row of tabs, and below them three areas that
 * share one place (the item list, the kit panel and the coin panel). Each Build function creates
 * its part and stores it in the InventoryUi that the screen's object carries, so that component
 * has to exist first. Taps go back to it through the tabs, the kit cells and the list's
 * Inventory_GridItemEvent. The preview is a small world scene of its own, drawn by a separate
 * camera into a texture. The popups are built last, and the purchase popup is then handed to the
 * list.
 */
#include "content/screens/menu/InventoryScreen.h"

#include <string>

#include "content/screens/ShopItemCell.h"
#include "content/screens/UiParts.h"
#include "content/screens/menu/MenuScreenFrame.h"
#include "content/screens/shop/BoosterPopup.h"
#include "content/screens/shop/CoinShop.h"
#include "content/screens/shop/KitFaces.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RawImage.h"
#include "foundation/catalogue/GameData.h"
#include "foundation/lists/KitItem.h"
#include "foundation/lists/Recycled_ShopItemUI.h"
#include "foundation/screens/UIScene.h"
#include "foundation/widgets/AnimatedButton.h"
#include "foundation/widgets/CanvasTextLabel.h"
#include "gameplay/preview/TryOnItemController.h"
#include "menus/inventory/InventoryUi.h"
#include "menus/inventory/Inventory_GridItemEvent.h"
#include "menus/inventory/PurchasePopUp_DataLoad.h"
#include "menus/shop/BuyBooster_DataLoad.h"
#include "menus/shop/KitShop.h"

using namespace ui_parts;

namespace {

constexpr float kHeaderHeight = 260.0f;
constexpr float kPreviewHeight = 620.0f;
constexpr float kTabsHeight = 150.0f;
// Side of the square preview texture. At a view 10 units high this gives 51.2 pixels per world
// unit.
constexpr int kPreviewPixels = 512;
// The preview stands far from the menu's other world objects, seen by its own camera.
constexpr glm::vec3 kPreviewStage{1000.0f, 0.0f, 0.0f};
constexpr float kPreviewViewHalfHeight = 5.0f;  // world units: a doll on a vehicle fits
constexpr engine::Color kGold{1.0f, 0.86f, 0.3f, 1.0f};

// One tab: its name, the text key it shows and the InventoryUi method its tap calls.
struct Tab {
  const char* name;  // the kind's name: the inventory highlights the tab by it
  const char* caption;
  void (InventoryUi::*press)();
};
// Name and caption are separate on purpose: "Prop" is shown as "Props" and "Coin" as "Coins", so a
// caption can change without touching the highlight. The order here is the order on screen and in
// ButtonImgs.
constexpr Tab kTabs[] = {{"Doll", "Doll", &InventoryUi::PressedDoll},
                         {"Vehicle", "Vehicle", &InventoryUi::PressedVehicle},
                         {"Prop", "Props", &InventoryUi::PressedProp},
                         {"Kit", "Kit", &InventoryUi::PressedKit},
                         {"Coin", "Coins", &InventoryUi::PressedOther}};

void BuildTabs(engine::Transform& parent, float top, InventoryUi& inventory) {
  // `top` is a distance down from the parent's upper edge, hence the minus sign; the other
  // builders use it the same way. Five tabs of 190 with gaps of 14 take 1006 of the 1040 units, so
  // a sixth needs narrower tabs.
  engine::RectTransform& row =
      Node("Tabs", parent, {0.0f, -top}, {1040.0f, kTabsHeight}, {0.5f, 1.0f});
  auto& layout = row.gameObject().AddComponent<engine::HorizontalLayoutGroup>();
  layout.spacing = 14.0f;
  layout.childAlignment = engine::TextAnchor::MiddleCenter;
  layout.childForceExpandWidth = false;
  layout.childForceExpandHeight = false;
  const engine::Ref<InventoryUi> target = inventory;
  for (const Tab& tab : kTabs) {
    AnimatedButton& button =
        Button(tab.name, row.transform(), "ui/shop/tab", {0.0f, 0.0f}, {190.0f, 130.0f});
    // The highlighted plate is added before the text so that the caption stays readable over it.
    // It starts hidden, and it takes no touches, so a lit tab can still be tapped.
    engine::Image& plate =
        Picture("BG1", button.transform(), "ui/shop/tab_on", {0.0f, 0.0f}, {190.0f, 130.0f});
    plate.raycastTarget = false;
    plate.gameObject().SetActive(false);
    Label("Text", button.transform(), {}, 38, {0.0f, 4.0f}, {176.0f, 90.0f}).localizationKey =
        tab.caption;
    // The method pointer is copied into the handler, so each button keeps its own tab's action
    // after the loop has moved on.
    button.onClick().Subscribe(button, [target, press = tab.press] {
      if (target) (target.get()->*press)();
    });
    inventory.ButtonImgs.push_back(&button.gameObject());
  }
}

// The live preview: the camera on the far stage and the picture it draws.
void BuildPreview(engine::Transform& parent, float top, engine::GameObject& screenObject) {
  engine::Image& frame = Picture("Preview", parent, "ui/menu/card_frame", {0.0f, -top},
                                 {1000.0f, kPreviewHeight}, {0.5f, 1.0f});
  frame.raycastTarget = false;
  // Square like the texture, 580 by 580, so that the doll is not stretched.
  engine::RectTransform& pictureRect = Node("Picture", frame.transform(), {0.0f, 0.0f},
                                            {kPreviewHeight - 40.0f, kPreviewHeight - 40.0f});
  auto& picture = pictureRect.gameObject().AddComponent<engine::RawImage>();
  picture.raycastTarget = false;

  // Created without a parent, so the stage is a world object: it is neither laid out by the canvas
  // nor switched off with the screen.
  engine::GameObject& stage = *engine::GameObject::Create("InventoryUI");
  stage.transform().SetPosition(kPreviewStage);
  engine::GameObject& spawn = *engine::GameObject::Create("SpawnPosition", &stage.transform());
  // The view reaches 5 units up and down from the stage's centre, so an item spawned here has 3.5
  // units below it and 6.5 above.
  spawn.transform().SetLocalPosition({0.0f, -1.5f, 0.0f});
  engine::GameObject& cameraObject =
      *engine::GameObject::Create("PreviewCamera", &stage.transform());
  cameraObject.transform().SetLocalPosition({0.0f, 0.0f, -10.0f});
  auto& camera = cameraObject.AddComponent<engine::Camera>();
  camera.orthographicSize = kPreviewViewHalfHeight;
  camera.backgroundColor = engine::Color::clear();
  // The camera draws this one layer alone, so whatever is tried on must be put on the "UI" layer
  // or the picture stays empty. The clear background lets the frame show around it.
  camera.cullingMask = 1u << engine::Layers::NameToLayer("UI");
  camera.SetTargetTexture(engine::RenderTexture::Create(kPreviewPixels, kPreviewPixels));
  camera.SetEnabled(false);  // drawn on demand into its texture

  // The controller goes on the screen's object, where BuildInventoryScreen looks it up right after
  // this call.
  auto& tryOn = screenObject.AddComponent<TryOnItemController>();
  tryOn.InventoryUI = &stage.transform();
  tryOn.SpawnPosition = &spawn.transform();
  tryOn.previewCamera = camera;
  tryOn.previewImage = picture;
}

// The item cell with the inventory's tap targets: the cell tries the item on, its price
// opens the purchase popup and its video button counts an ad.
engine::Prefab InventoryCell() {
  return {"ShopItem", [](engine::GameObject& root) {
            // The shared cell is built first, since the changes below look for its component and
            // its named children. The lookup of Recycled_ShopItemUI is not tested, so the shared
            // prefab must always add one.
            shop_item_cell::Prefab().build(root);
            root.SetTag("FirstItem");
            const auto& cell = *root.GetComponent<Recycled_ShopItemUI>();
            if (engine::Transform* price = root.transform().FindDeep("PriceGroup")) {
              price->gameObject().SetTag("SecondItem");
              // The price and the video picture must take touches themselves, otherwise a tap on
              // them would count as a tap on the cell. Their tags differ from the cell's, so the
              // three can be told apart.
              price->gameObject().GetComponent<engine::Image>()->raycastTarget = true;
            }
            if (engine::GameObject* watch = cell.watchAdsBtn.get()) {
              watch->SetTag("ThirdItem");
              watch->GetComponent<engine::Image>()->raycastTarget = true;
            }
          }};
}

// The purchase popup: the item's picture and price, a confirm and a close button.
UIScene& BuildPurchasePopup(engine::Transform& canvas) {
  engine::BuildScope scope;
  // Gives the popup's root and its UIScene; the scene is returned so that the inventory list can
  // be linked to it.
  const auto [root, scene] = StartPopup("PurchasePopUp", canvas);
  engine::GameObject& object = root.gameObject();
  auto& popup = object.AddComponent<PurchasePopUp_DataLoad>();
  popup.popup = scene;
  engine::Image& panel =
      Picture("Panel", root.transform(), "ui/panel", {0.0f, 0.0f}, {820.0f, 900.0f});
  engine::Transform& body = panel.transform();
  Label("Title", body, {}, 64, {0.0f, 350.0f}, {640.0f, 110.0f}).localizationKey = "Unlock";
  engine::Image& image = Picture("Item", body, "ui/coin", {0.0f, 100.0f}, {300.0f, 280.0f});
  image.raycastTarget = false;
  // The coin art is just a first picture; the popup component keeps the image and the price label
  // so it can show the chosen item.
  popup.itemImage = image;
  AnimatedButton& buy = Button("Buy", body, "ui/button_yellow", {0.0f, -250.0f}, {400.0f, 150.0f});
  Picture("Coin", buy.transform(), "ui/coin", {-120.0f, 4.0f}, {80.0f, 80.0f}).raycastTarget =
      false;
  // Coin and price sit side by side: the coin ends at x = -80, where the price label begins.
  popup.priceLabel = Label("Price", buy.transform(), {}, 60, {40.0f, 4.0f}, {240.0f, 100.0f},
                           engine::TextAnchor::MiddleCenter, kGold);
  AnimatedButton& close = Button("Close", body, "ui/close", {350.0f, 390.0f}, {120.0f, 120.0f});
  scene.backButton = close;
  const engine::Ref<PurchasePopUp_DataLoad> target = popup;
  buy.onClick().Subscribe(buy, [target] {
    if (target) target->Unlock();
  });
  close.onClick().Subscribe(close, [target] {
    if (target) target->Close();
  });
  Rest(scene);
  return scene;
}

// The scrolled list of item cells and its view area.
void BuildList(engine::Transform& parent, float top, InventoryUi& inventory) {
  engine::RectTransform& shop = FullNode("Shop", parent);
  // Stretched over the parent, then cut by `top` above and 30 units below, so the list takes
  // whatever height the screen has left.
  shop.SetOffsetMax({0.0f, -top});
  shop.SetOffsetMin({0.0f, 30.0f});
  engine::RectTransform& view = FullNode("ViewArea", shop.transform());
  engine::RectTransform& content = ScrolledList("Content", view);
  ColumnGrid(content, shop_item_cell::kSize, {24.0f, 30.0f}, 3, 20.0f);
  // One component on the list's content deals with the taps of all cells. It gets its purchase
  // popup only at the end of BuildInventoryScreen, because that popup is built later.
  auto& taps = content.gameObject().AddComponent<Inventory_GridItemEvent>();
  taps.inventory = inventory;
  inventory.cellTemplate = InventoryCell();
  inventory.shop = &shop.gameObject();
  inventory.viewArea = &view.gameObject();
  // Cells are placed under the scrolled content, not under the view area, or they would not move
  // with the scrolling.
  inventory.cellParent = &content.transform();
}

// One kit of the kit panel: tapped, it is tried on; its buttons sell more.
void BuildKitCell(engine::Transform& row, const ItemTemplate& kit, InventoryUi& inventory) {
  engine::Image& back =
      Picture("Kit" + std::to_string(kit.id), row, "ui/menu/card", {0.0f, 0.0f}, {320.0f, 460.0f});
  // The whole card is the button here, so the button component is added by hand and must be told
  // which transform is its own.
  auto& tap = back.gameObject().AddComponent<AnimatedButton>();
  tap.tf = &back.transform();
  auto& cell = back.gameObject().AddComponent<KitItem>();
  // Fills the cell from the catalogue entry; the tap handlers below then read the kit from the
  // cell and not from `kit`.
  FillKitCell(cell, kit);
  cell.inMenu = true;
  engine::Image& icon =
      Picture("Icon", back.transform(), KitIconArt(kit.id), {0.0f, 80.0f}, {200.0f, 200.0f});
  icon.raycastTarget = false;
  Label("Name", back.transform(), {}, 40, {0.0f, 200.0f}, {290.0f, 60.0f}).localizationKey =
      kit.itemName;
  engine::Text& amount = Label("Amount", back.transform(), {}, 48, {90.0f, -30.0f}, {120.0f, 60.0f},
                               engine::TextAnchor::MiddleCenter, kGold);
  // The amount goes through a small label component wrapped around the text, as KitItem is given a
  // label and not the Text itself.
  auto& amountLabel = amount.gameObject().AddComponent<CanvasTextLabel>();
  amountLabel.target = amount;
  cell.amountLabel = &amountLabel;
  engine::Image& lock =
      Picture("Lock", back.transform(), "ui/menu/lock", {0.0f, 80.0f}, {90.0f, 104.0f});
  // The lock lies right over the icon but lets touches through, so a tap there still reaches the
  // card.
  lock.raycastTarget = false;
  cell.locker = &lock.gameObject();

  const engine::Ref<KitItem> target = cell;
  const engine::Ref<InventoryUi> owner = inventory;
  tap.onClick().Subscribe(tap, [target, owner] {
    // Two objects are needed for this tap, the cell for the id and the inventory for the action,
    // and both are tested first.
    if (target && owner) owner->useItem(target->id, SHOP_TYPE::KIT);
  });
  AnimatedButton& buy =
      Button("Buy", back.transform(), "ui/button_yellow", {-70.0f, -160.0f}, {150.0f, 90.0f});
  Picture("Coin", buy.transform(), "ui/coin", {0.0f, 2.0f}, {60.0f, 60.0f}).raycastTarget = false;
  buy.onClick().Subscribe(buy, [target] {
    if (target) BuyBooster_DataLoad::Offer(*target);
  });
  // Buy spans x from -145 to 5 and this button from 5 to 155, so they touch without overlapping.
  // Being children of the card, they get their own taps.
  AnimatedButton& video =
      Button("Video", back.transform(), "ui/button_green", {80.0f, -160.0f}, {150.0f, 90.0f});
  Picture("Icon", video.transform(), "ui/ingame/icon_video", {0.0f, 2.0f}, {60.0f, 60.0f})
      .raycastTarget = false;
  video.onClick().Subscribe(video, [target] {
    if (target) KitShop::WatchForFree(*target);
  });
}

void BuildKitPanel(engine::Transform& parent, float top, InventoryUi& inventory) {
  engine::RectTransform& panel = FullNode("KitShop", parent);
  panel.SetOffsetMax({0.0f, -top});
  panel.SetOffsetMin({0.0f, 30.0f});
  // Three cards of 320 with gaps of 24 take 1008 of the 1040 units; a fourth shown kit would need
  // 1352.
  engine::RectTransform& row =
      Node("Kits", panel.transform(), {0.0f, -40.0f}, {1040.0f, 480.0f}, {0.5f, 1.0f});
  auto& layout = row.gameObject().AddComponent<engine::HorizontalLayoutGroup>();
  layout.spacing = 24.0f;
  layout.childAlignment = engine::TextAnchor::MiddleCenter;
  layout.childForceExpandWidth = false;
  layout.childForceExpandHeight = false;
  // Kits marked hidden get no card. Without game data the row stays empty, but the panel is still
  // made and handed over, so switching to its tab works the same.
  if (const GameData* data = GameData::instance())
    for (const ItemTemplate& kit : data->kitPoolPrefab)
      if (!kit.isHide) BuildKitCell(row.transform(), kit, inventory);
  panel.gameObject().SetActive(false);
  inventory.KitShop = &panel.gameObject();
}

void BuildCoinPanel(engine::Transform& parent, float top, InventoryUi& inventory) {
  engine::RectTransform& panel = FullNode("DollarShop", parent);
  panel.SetOffsetMax({0.0f, -top});
  panel.SetOffsetMin({0.0f, 30.0f});
  engine::RectTransform& offers = BuildCoinOffers(panel.transform());
  // The offers arrive with their own placement, so they are moved to the top centre. Anchors and
  // pivot come before the position because it is measured from them; -40 matches the row of kits.
  offers.SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
  offers.SetPivot({0.5f, 1.0f});
  offers.SetAnchoredPosition({0.0f, -40.0f});
  panel.gameObject().SetActive(false);
  inventory.dollarShop = &panel.gameObject();
}

}  // namespace

UIScene& BuildInventoryScreen(engine::Transform& canvas, float bannerRoom) {
  engine::BuildScope scope;
  const auto [root, screen, content] = StartMenuScreen(canvas, "InventoryScreen");
  engine::GameObject& object = root.gameObject();
  auto& inventory = object.AddComponent<InventoryUi>();
  inventory.inventory = screen;

  engine::Image& header = Picture("Header", content.transform(), "ui/menu/header",
                                  {0.0f, -bannerRoom}, {1080.0f, kHeaderHeight}, {0.5f, 1.0f});
  Label("Title", header.transform(), {}, 72, {0.0f, -40.0f}, {700.0f, 110.0f}).localizationKey =
      "Inventory";
  AnimatedButton& close =
      Button("Close", header.transform(), "ui/close", {440.0f, 40.0f}, {120.0f, 120.0f});
  screen.backButton = close;
  const engine::Ref<InventoryUi> target = inventory;
  close.onClick().Subscribe(close, [target] {
    if (target) target->Exit();
  });

  // The parts are stacked by running offsets: with a bannerRoom of 100 the preview starts at 360,
  // the tabs at 990 and the list at 1150. A change to one height moves everything below it.
  const float previewTop = bannerRoom + kHeaderHeight;
  BuildPreview(content.transform(), previewTop, object);
  inventory.tryOnItemController = object.GetComponent<TryOnItemController>();
  const float tabsTop = previewTop + kPreviewHeight + 10.0f;
  BuildTabs(content.transform(), tabsTop, inventory);
  const float listTop = tabsTop + kTabsHeight + 10.0f;
  // The three areas get the same listTop and lie on top of each other. Only the list is left
  // active; the kit and coin panels hide themselves until their tabs are pressed.
  BuildList(content.transform(), listTop, inventory);
  BuildKitPanel(content.transform(), listTop, inventory);
  BuildCoinPanel(content.transform(), listTop, inventory);

  // One entry in each list: the content as a whole, with its offset of 1920 units downwards.
  screen.wipedList = {&content};
  screen.wipedPosList = {{0.0f, -1920.0f}};
  // Woken at rest, so the coin shop and the level list find it before it first opens.
  object.AwakeNow();
  object.SetActive(false);
  // Over the inventory: the booster from its kit panel, the purchase from its cells.
  BuildBoosterPopup(canvas);
  UIScene& purchase = BuildPurchasePopup(canvas);
  // The list's content carries the tap component added in BuildList; this link is what lets a
  // tapped price open the popup, so it has to follow both builds.
  if (engine::Transform* list = inventory.cellParent.get())
    list->gameObject().GetComponent<Inventory_GridItemEvent>()->purchasePopUp = purchase;
  return screen;
}
