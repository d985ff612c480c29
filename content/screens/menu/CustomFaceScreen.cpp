/*
 * Builds the custom-face screen together with the slot popup, the picture picker and the cropper,
 * which are separate objects on the same canvas. The grid, its cell template and the crop parts
 * are stored on the hub, and most popup buttons act by calling the hub through OnHub. The grid's
 * event component needs the doll's face and the popup, so it is completed step by step as those
 * are built. The picker and the cropper start inactive and keep their own cancel and confirm
 * buttons.
 */
#include "content/screens/menu/CustomFaceScreen.h"

#include <functional>
#include <string>
#include <utility>

#include "content/screens/UiParts.h"
#include "content/screens/menu/MenuScreenFrame.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/WheelPinch.h"
#include "foundation/screens/UIScene.h"
#include "foundation/screens/UISceneEvent.h"
#include "foundation/widgets/AnimatedButton.h"
#include "menus/Recycled_MenuUIController.h"
#include "menus/face/AddSlot_DataLoad.h"
#include "menus/face/CustomFace_GridItemEvent.h"
#include "menus/face/CustomFace_Item.h"
#include "menus/face/FaceCropExtension.h"
#include "menus/face/ImageCropper.h"
#include "menus/face/PicturePicker.h"

using namespace ui_parts;

namespace {

using Hub = Recycled_MenuUIController;
constexpr int kSlotPrice = 500;  // coins that open a face slot
constexpr glm::vec2 kCell{180.0f, 180.0f};
constexpr engine::Color kDim{0.03f, 0.02f, 0.1f, 0.72f};
constexpr engine::Color kPlain{0.16f, 0.18f, 0.34f, 1.0f};

// Runs `action` on the hub while it lives when `button` is clicked.
void OnHub(AnimatedButton& button, Hub& hub, std::function<void(Hub&)> action) {
  // The callback keeps a Ref and not the reference, so a click after the hub is gone does nothing.
  // The action receives the hub as its argument, so the lambdas passed in need no captures.
  const engine::Ref<Hub> target = hub;
  button.onClick().Subscribe(button, [target, action = std::move(action)] {
    if (target) action(*target);
  });
}

engine::GameObject& Mark(std::string name, engine::Transform& cell, std::string_view art,
                         glm::vec2 position, glm::vec2 size) {
  engine::Image& mark = Picture(std::move(name), cell, art, position, size);
  // A mark must not take touches, or it would block the taps meant for the cell's background
  // beneath it.
  mark.raycastTarget = false;
  return mark.gameObject();
}

// One face cell: its background takes the taps; the face, the marks and the lock above it.
void BuildCell(engine::GameObject& root) {
  auto& rect = root.AddComponent<engine::RectTransform>();
  rect.SetSizeDelta(kCell);
  auto& holder = root.AddComponent<engine::Image>();
  SetArt(holder, "ui/face/cell");
  auto& item = root.AddComponent<CustomFace_Item>();
  // The root's own picture is the event holder; every child made here is closed to raycasts, so a
  // tap anywhere on the cell reaches it.
  item.eventHolder = holder;
  engine::Image& face = Picture("Face", root.transform(), "ui/face/none", {0.0f, 0.0f},
                                {CustomFace_Item::kFaceBox, CustomFace_Item::kFaceBox});
  face.raycastTarget = false;
  // The art passed to Picture is only a starting value. The sprite is cleared and the picture
  // disabled, so a new cell shows no face until one is set.
  face.sprite = nullptr;
  face.SetEnabled(false);
  item.image = face;
  item.missing =
      Mark("Missing", root.transform(), "ui/face/missing", {0.0f, 0.0f}, {110.0f, 110.0f});
  item.selected = Mark("Selected", root.transform(), "ui/face/selected", {0.0f, 0.0f}, kCell);
  item.checkedIcon =
      Mark("Checked", root.transform(), "ui/face/check", {62.0f, 62.0f}, {56.0f, 56.0f});
  item.addLock = Mark("Lock", root.transform(), "ui/menu/lock", {0.0f, 0.0f}, {84.0f, 98.0f});
  item.plus = Mark("Plus", root.transform(), "ui/face/plus", {0.0f, 0.0f}, {90.0f, 90.0f});
  item.unlock = Mark("Unlock", root.transform(), "ui/face/unlock", {0.0f, 0.0f}, {90.0f, 105.0f});
  // The lock is left out of this list, so a new cell starts as a locked one. Code that shows a
  // cell in another state has to hide the lock itself.
  for (engine::GameObject* mark : {item.missing.get(), item.selected.get(), item.checkedIcon.get(),
                                   item.plus.get(), item.unlock.get()})
    mark->SetActive(false);
}

engine::Prefab CellPrefab() {
  return {"FaceCell", BuildCell};
}

// The no-face cell: a cell whose face is the "none" sign.
CustomFace_Item& BuildNoFaceCell(engine::Transform& grid) {
  engine::GameObject& root = *engine::GameObject::Create("NoFace");
  // The parent is set without keeping the world position, so the cell takes its place relative to
  // the grid. It is the grid's first child, ahead of the cells made later from the template.
  root.transform().SetParent(&grid, false);
  BuildCell(root);
  auto& item = *root.GetComponent<CustomFace_Item>();
  // BuildCell leaves the lock showing, and the no-face choice is not something to unlock.
  item.addLock->SetActive(false);
  // The sign is a separate child added last; `item.image` stays empty and disabled on this cell.
  Mark("None", root.transform(), "ui/face/none", {0.0f, 0.0f}, {110.0f, 110.0f});
  return item;
}

// The grid of cells in a scroll view below the doll.
CustomFace_GridItemEvent& BuildGrid(engine::Transform& content, Hub& hub) {
  // The viewport is tied to the bottom centre of the content, 40 above the edge.
  engine::RectTransform& viewport =
      Node("Viewport", content, {0.0f, 40.0f}, {1000.0f, 820.0f}, {0.5f, 0.0f});
  // Room for three rows: 3 * (180 + 24) + 40 = 652, which is less than the viewport's 820. More
  // rows need a larger factor here.
  engine::RectTransform& gridRect =
      ScrolledList("FaceGrid", viewport, 3.0f * (kCell.y + 24.0f) + 40.0f);
  // Five cells of 180 with four gaps of 16 take 964, so a row fits the viewport's width of 1000.
  ColumnGrid(gridRect, kCell, {16.0f, 24.0f}, 5, 20.0f);
  auto& events = gridRect.gameObject().AddComponent<CustomFace_GridItemEvent>();
  events.grid = gridRect.transform();
  // The hub gets the grid, the template and the ready no-face cell, so it can add the remaining
  // cells by itself.
  hub.customFaceGrid = gridRect.transform();
  hub.customFaceItemTemplate = CellPrefab();
  hub.nonCustomFaceItem = BuildNoFaceCell(gridRect.transform());
  hub.customFace_GridItemEvent = events;
  return events;
}

AnimatedButton& PopupButton(std::string name, engine::Transform& panel, std::string_view art,
                            glm::vec2 position, std::string caption) {
  // Buttons placed at -200 and 200 have centres 400 apart; at 380 wide that leaves a gap of 20
  // between them.
  return Button(std::move(name), panel, art, position, {380.0f, 140.0f}, std::move(caption));
}

// The slot popup: a message, the crop shown for saving, and the three button sets.
UIScene& BuildSlotPopup(engine::Transform& canvas, Hub& hub) {
  const auto [root, scene] = StartPopup("AddSlotPopUp", canvas);
  engine::GameObject& object = root.gameObject();
  engine::Image& panel =
      Picture("Panel", root.transform(), "ui/panel", {0.0f, 40.0f}, {900.0f, 1100.0f});
  engine::Transform& body = panel.transform();
  auto& data = object.AddComponent<AddSlot_DataLoad>();
  // The label starts empty. The three texts below are stored beside it, one for each use of the
  // popup.
  data.text = Label("Message", body, {}, 50, {0.0f, 420.0f}, {780.0f, 160.0f});
  data.des1 = "Open a new face slot";
  data.des2 = "Save this face?";
  data.des3 = "Choose a picture for your face";
  auto& held = Node("Cropped", body, {0.0f, 70.0f}, {400.0f, 400.0f}).gameObject();
  auto& holder = held.AddComponent<engine::RawImage>();
  holder.raycastTarget = false;
  // The popup data and the crop extension below share this one holder, so the picture set by a
  // crop is the one the popup shows. It starts inactive, since there is no crop yet.
  data.image = holder;
  held.SetActive(false);
  engine::Text& sizeText = Label("ImageSize", body, {}, 36, {0.0f, -160.0f}, {700.0f, 60.0f});
  sizeText.gameObject().SetActive(false);
  auto& crop = object.AddComponent<FaceCropExtension>();
  crop.croppedImageHolder = holder;
  crop.croppedImageSize = sizeText;
  hub.faceCropExtension = crop;

  // The caption and the price passed on click both come from kSlotPrice, so the amount shown and
  // the amount requested stay equal.
  AnimatedButton& buy = PopupButton("BuyCoins", body, "ui/button_yellow", {-200.0f, -380.0f},
                                    std::to_string(kSlotPrice));
  OnHub(buy, hub, [](Hub& h) { h.OpenCustomFaceSlot(kSlotPrice); });
  AnimatedButton& watch =
      PopupButton("BuyAd", body, "ui/button_green", {200.0f, -380.0f}, "Watch ad");
  OnHub(watch, hub, [](Hub& h) { h.PressedCustomFaceSlotAds(); });
  AnimatedButton& save = PopupButton("Save", body, "ui/button_green", {200.0f, -380.0f}, "Save");
  OnHub(save, hub, [](Hub& h) { h.SaveCustomFaceAtCurrentSlot(); });
  AnimatedButton& again =
      PopupButton("ChooseAgain", body, "ui/button_yellow", {-200.0f, -380.0f}, "Other picture");
  AnimatedButton& choose =
      PopupButton("Choose", body, "ui/button_green", {0.0f, -380.0f}, "Choose a picture");
  // An opened slot goes to the gallery without charge, whatever the price passed.
  for (AnimatedButton* button : {&again, &choose})
    OnHub(*button, hub, [](Hub& h) { h.OpenCustomFaceSlot(0); });
  // The sets overlap on screen: buying and choosing again share the left place, the ad and saving
  // share the right one. Only one list should therefore be active at a time. Nothing is hidden
  // here, as the lists are handed to the popup data.
  data.buttonList1 = {&buy.gameObject(), &watch.gameObject()};
  data.buttonList2 = {&save.gameObject(), &again.gameObject()};
  data.buttonList3 = {&choose.gameObject()};
  PopupCloseButton(body, scene, {390.0f, 500.0f});
  Rest(scene);
  return scene;
}

// The picture picker: the pictures folder's files in a scrolled list.
void BuildEntry(engine::GameObject& root) {
  auto& rect = root.AddComponent<engine::RectTransform>();
  rect.SetSizeDelta({860.0f, 110.0f});
  // The plain coloured picture gives the row a surface to be clicked on; the name label refuses
  // raycasts so that it does not cover it.
  auto& back = root.AddComponent<engine::Image>();
  back.color = kPlain;
  auto& button = root.AddComponent<AnimatedButton>();
  button.tf = root.transform();
  Label("Name", root.transform(), {}, 40, {0.0f, 0.0f}, {820.0f, 90.0f},
        engine::TextAnchor::MiddleLeft)
      .raycastTarget = false;
}

void BuildPicker(engine::Transform& canvas) {
  engine::RectTransform& root = FullNode("PicturePicker", canvas);
  auto& picker = root.gameObject().AddComponent<PicturePicker>();
  // The picker sits on the same object it holds as its panel, so deactivating the panel makes the
  // component inactive too.
  picker.panel = root.gameObject();
  Dim("Mask", root.transform(), kDim);
  engine::Image& panel =
      Picture("Panel", root.transform(), "ui/panel", {0.0f, 0.0f}, {960.0f, 1500.0f});
  engine::Transform& body = panel.transform();
  Label("Title", body, {}, 60, {0.0f, 660.0f}, {800.0f, 100.0f}).localizationKey =
      "Choose a picture";
  picker.folderText = Label("Folder", body, {}, 32, {0.0f, 580.0f}, {860.0f, 60.0f});
  engine::RectTransform& viewport = Node("Viewport", body, {0.0f, -20.0f}, {880.0f, 1100.0f});
  // No height is given here, unlike for the face grid, as the number of entries depends on the
  // folder's files.
  engine::RectTransform& list = ScrolledList("List", viewport);
  auto& layout = list.gameObject().AddComponent<engine::VerticalLayoutGroup>();
  layout.spacing = 12.0f;
  layout.childAlignment = engine::TextAnchor::UpperCenter;
  layout.childForceExpandWidth = false;
  layout.childForceExpandHeight = false;
  picker.list = list.transform();
  // Entries are made later from this template; BuildEntry leaves the name empty and attaches no
  // click action.
  picker.entryTemplate = {"PictureEntry", BuildEntry};
  AnimatedButton& cancel =
      Button("Cancel", body, "ui/button_yellow", {0.0f, -660.0f}, {380.0f, 130.0f}, "Cancel");
  const engine::Ref<PicturePicker> target = picker;
  cancel.onClick().Subscribe(cancel, [target] {
    if (target) target->Cancel();
  });
  // Hidden last, once every part has been built and wired.
  root.gameObject().SetActive(false);
}

// The cropper: the square view, the oval guide over it, confirm and cancel.
void BuildCropper(engine::Transform& canvas) {
  engine::RectTransform& root = FullNode("ImageCropper", canvas);
  Dim("Mask", root.transform(), {0.0f, 0.0f, 0.0f, 0.9f});
  // The wheel component sits on the full-screen root, while the cropper sits on the square view
  // below it.
  root.gameObject().AddComponent<engine::WheelPinch>();
  Label("Title", root.transform(), {}, 50, {0.0f, 600.0f}, {900.0f, 140.0f}).localizationKey =
      "Drag to move, wheel to zoom";
  engine::RectTransform& viewRect = Node("View", root.transform(), {0.0f, 60.0f}, {900.0f, 900.0f});
  auto& view = viewRect.gameObject().AddComponent<engine::RawImage>();
  auto& cropper = viewRect.gameObject().AddComponent<ImageCropper>();
  // The panel is the whole root and not the view, so the mask, title and buttons are shown and
  // hidden together with the picture.
  cropper.panel = root.gameObject();
  cropper.view = view;
  // The guide has the same 900 by 900 size as the view, so the oval lines up with the picture. It
  // takes no raycasts, which lets drags reach the view underneath.
  Picture("Guide", viewRect.transform(), "ui/face/oval_guide", {0.0f, 0.0f}, {900.0f, 900.0f})
      .raycastTarget = false;
  AnimatedButton& ok =
      Button("Ok", root.transform(), "ui/button_green", {200.0f, -580.0f}, {360.0f, 140.0f}, "OK");
  AnimatedButton& cancel = Button("Cancel", root.transform(), "ui/button_yellow",
                                  {-200.0f, -580.0f}, {360.0f, 140.0f}, "Cancel");
  const engine::Ref<ImageCropper> target = cropper;
  ok.onClick().Subscribe(ok, [target] {
    if (target) target->Confirm();
  });
  cancel.onClick().Subscribe(cancel, [target] {
    if (target) target->Cancel();
  });
  root.gameObject().SetActive(false);
}

}  // namespace

UIScene& BuildCustomFaceScreen(engine::Transform& canvas, Hub& hub, float bannerRoom) {
  engine::BuildScope scope;
  const auto [root, screen, content] = StartMenuScreen(canvas, "CustomFace");

  // The doll hangs from the top centre, moved down past the banner room and the header by a
  // further 20. With a banner room of 100 the offset is -(100 + kMenuHeaderHeight + 20).
  engine::Image& doll =
      Picture("Doll", content.transform(), "ui/face/doll",
              {0.0f, -(bannerRoom + kMenuHeaderHeight + 20.0f)}, {400.0f, 560.0f}, {0.5f, 1.0f});
  doll.raycastTarget = false;
  // As a child of the doll, the face keeps its place 149 above the doll's centre wherever the doll
  // is moved.
  engine::Image& face =
      Picture("FakeDollImage", doll.transform(), "ui/face/none", {0.0f, 149.0f}, {200.0f, 200.0f});
  face.raycastTarget = false;
  face.preserveAspect = true;
  // Disabled at first, so the "none" art is not drawn on the doll before a face is chosen.
  face.SetEnabled(false);
  CustomFace_GridItemEvent& events = BuildGrid(content.transform(), hub);
  events.fakeDollImage = face;

  FinishMenuScreen(screen, root, content, "Custom face", bannerRoom);

  // The popup follows the screen on the canvas, and the picker and cropper follow the popup, so
  // each lies above those built before it.
  UIScene& popup = BuildSlotPopup(canvas, hub);
  events.addSlotScene = popup;
  // This is the component BuildSlotPopup added to the popup's root, so the popup has to exist
  // before this lookup.
  events.dataLoad = popup.gameObject().GetComponent<AddSlot_DataLoad>();
  BuildPicker(canvas);
  BuildCropper(canvas);
  hub.customFaceScreen = screen;
  return screen;
}
