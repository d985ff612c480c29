/*
 * Builds the map editor's canvas in code and wires it to the map it is given. BuildEditorScreen
 * lays down a transparent editing area that carries the pointer handler, then adds the tool
 * overlays, the palette, two sliders and the buttons on top of it. The handler is the shared hub:
 * its fields receive the tools, sliders and speed text as they are made, and the button and slider
 * callbacks call back into it or into the map. Those callbacks hold engine::Ref copies and test
 * them before use.
 */
#include "content/screens/editor/EditorScreen.h"

#include <fmt/format.h>

#include "content/screens/UiParts.h"
#include "editor/DataClasses.h"
#include "editor/Editor_GridItemEvent.h"
#include "editor/MapEditorPointerHandler.h"
#include "editor/MapSave.h"
#include "editor/ResizeArrows.h"
#include "editor/RotateCircles.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Art.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "foundation/catalogue/ObjectKinds.h"
#include "foundation/scenes/LoadUIAsync.h"
#include "foundation/widgets/AnimatedButton.h"
#include "foundation/widgets/CanvasAdapter.h"

using namespace ui_parts;

namespace {

constexpr glm::vec2 kHandle{90.0f, 90.0f};
// With the strip 210 tall, a 170 cell centred in it leaves 20 units above and below.
constexpr glm::vec2 kCell{170.0f, 170.0f};
constexpr float kPaletteHeight = 210.0f;
constexpr glm::vec2 kSpeedRange{0.0f, 1000.0f};  // degrees per second
constexpr float kMaxZoom = 4.0f;                 // the camera's size at the zoom slider's end
// Canvas pixels of drag per world unit of growth or turn.
constexpr float kResizeDrag = 0.1f;
constexpr float kRotateDrag = 1.0f;

// A handle of a tool overlay hanging at `anchor` of the overlay, `offset` beyond it.
engine::Image& Handle(std::string name, engine::Transform& overlay, std::string_view art,
                      glm::vec2 anchor, glm::vec2 offset, float angle) {
  // Picture makes the pivot match the anchor. Centring it afterwards lets the handle turn about
  // its own middle and makes the offset count to that middle: the 90-unit "Up" arrow at 60 starts
  // 60 - 45 = 15 units beyond the overlay's top edge.
  engine::Image& image = Picture(std::move(name), overlay, art, offset, kHandle, anchor);
  image.rectTransform().SetPivot({0.5f, 0.5f});
  image.transform().SetLocalEulerAngles({0.0f, 0.0f, angle});
  image.raycastTarget = true;
  return image;
}

// Starts hidden, with a nominal size of 100 by 100. The handles hang on its edges and corners, so
// they follow when the overlay is resized and need no placing of their own.
engine::RectTransform& Overlay(std::string name, engine::Transform& canvas) {
  engine::RectTransform& overlay = Node(std::move(name), canvas, {0.0f, 0.0f}, {100.0f, 100.0f});
  overlay.gameObject().SetActive(false);
  return overlay;
}

void BuildTools(engine::Transform& canvas, MapEditorPointerHandler& handler) {
  engine::RectTransform& resize = Overlay("ResizeArrows", canvas);
  // y arrows first (sibling index 0 and 1), then the x arrows.
  Handle("Up", resize.transform(), "ui/editor/arrow", {0.5f, 1.0f}, {0.0f, 60.0f}, 0.0f);
  // One arrow picture serves all four sides. It points up at angle 0 and positive angles turn it
  // counter-clockwise, so 90 gives left and -90 gives right.
  Handle("Down", resize.transform(), "ui/editor/arrow", {0.5f, 0.0f}, {0.0f, -60.0f}, 180.0f);
  Handle("Left", resize.transform(), "ui/editor/arrow", {0.0f, 0.5f}, {-60.0f, 0.0f}, 90.0f);
  Handle("Right", resize.transform(), "ui/editor/arrow", {1.0f, 0.5f}, {60.0f, 0.0f}, -90.0f);
  auto& arrows = resize.gameObject().AddComponent<ResizeArrows>();
  arrows.dragScale = kResizeDrag;
  handler.resizeArrows = arrows;

  // Only two opposite corners get a handle. An offset of 50 on both axes leaves 5 units between
  // the overlay's corner and the near corner of the 90-unit handle.
  engine::RectTransform& square = Overlay("SquareResizeArrows", canvas);
  Handle("UpRight", square.transform(), "ui/editor/square", {1.0f, 1.0f}, {50.0f, 50.0f}, 0.0f);
  Handle("DownLeft", square.transform(), "ui/editor/square", {0.0f, 0.0f}, {-50.0f, -50.0f},
         180.0f);
  auto& squareArrows = square.gameObject().AddComponent<SquareResizeArrows>();
  squareArrows.dragScale = kResizeDrag;
  handler.squareResizeArrows = squareArrows;

  engine::RectTransform& rotate = Overlay("RotateCircles", canvas);
  Handle("TopLeft", rotate.transform(), "ui/editor/rotate", {0.0f, 1.0f}, {-50.0f, 50.0f}, 0.0f);
  Handle("BottomRight", rotate.transform(), "ui/editor/rotate", {1.0f, 0.0f}, {50.0f, -50.0f},
         180.0f);
  auto& circles = rotate.gameObject().AddComponent<RotateCircles>();
  circles.dragScale = kRotateDrag;
  handler.rotateCircles = circles;
}

// Hangs from the parent's top right corner, so `position` is normally negative on both axes: {-40,
// -60} puts the frame's right edge 40 units in and its top edge 60 units down.
engine::Slider& BuildSlider(std::string name, engine::Transform& parent, glm::vec2 position,
                            glm::vec2 range) {
  engine::Image& frame =
      Picture(std::move(name), parent, "ui/bar_frame", position, {420.0f, 60.0f}, {1.0f, 1.0f});
  // Of the slider's pictures only the frame takes the pointer. The Slider component sits on that
  // same object, and the fill and the knob are switched off as targets so that they don't catch a
  // drag meant for it.
  frame.raycastTarget = true;
  engine::RectTransform& area = FullNode("FillArea", frame.transform());
  engine::Image& fill =
      Picture("Fill", area.transform(), "ui/bar_fill", {0.0f, 0.0f}, {420.0f, 60.0f}, {0.0f, 0.5f});
  fill.raycastTarget = false;
  engine::RectTransform& handleArea = FullNode("HandleArea", frame.transform());
  engine::Image& knob =
      Picture("Handle", handleArea.transform(), "ui/editor/cell", {0.0f, 0.0f}, {60.0f, 70.0f});
  knob.raycastTarget = false;
  auto& slider = frame.gameObject().AddComponent<engine::Slider>();
  slider.fillRect = fill.rectTransform();
  slider.handleRect = knob.rectTransform();
  slider.SetRange(range.x, range.y);
  return slider;
}

void BuildPalette(engine::Transform& canvas, MapSave& maps) {
  engine::RectTransform& strip =
      Node("Palette", canvas, {0.0f, 0.0f}, {1080.0f, kPaletteHeight}, {0.5f, 0.0f});
  // Node gave the strip a fixed width. Anchoring it to both bottom corners with a width delta of 0
  // makes it as wide as the canvas, whatever the screen's shape, while the height stays at 210.
  strip.SetAnchors({0.0f, 0.0f}, {1.0f, 0.0f});
  strip.SetSizeDelta({0.0f, kPaletteHeight});
  auto& back = strip.gameObject().AddComponent<engine::Image>();
  back.color = {0.08f, 0.09f, 0.16f, 0.85f};
  strip.gameObject().AddComponent<engine::RectMask2D>();
  engine::RectTransform& cells = Node("Cells", strip.transform(), {20.0f, 0.0f},
                                      {kCell.x * 18.0f, kPaletteHeight}, {0.0f, 0.5f});
  cells.SetPivot({0.0f, 0.5f});
  auto& row = cells.gameObject().AddComponent<engine::HorizontalLayoutGroup>();
  row.spacing = 16.0f;
  row.childAlignment = engine::TextAnchor::MiddleLeft;
  // Without this the row would spread the cells over its whole width instead of packing them from
  // the left with 16 units between them.
  row.childForceExpandWidth = false;
  row.childForceExpandHeight = false;
  auto& scroll = strip.gameObject().AddComponent<engine::ScrollRect>();
  scroll.content = cells;
  // The strip is both the viewport and the masked rectangle, so cells scrolled past its ends are
  // cut off. Only sideways scrolling is left on.
  scroll.viewport = strip;
  scroll.vertical = false;
  // Each type gets a cell, even one that ends up hidden, so a cell's sibling index stays equal to
  // its type's number. Skipping a type here would shift all the cells after it.
  for (int i = 0; i < DataClasses::IObjectsByType::kTypeCount; ++i) {
    const auto type = static_cast<DataClasses::Type>(i);
    const std::string kindName(DataClasses::TypeName(type));
    engine::Image& cell =
        Picture(kindName, cells.transform(), "ui/editor/cell", {0.0f, 0.0f}, kCell);
    cell.raycastTarget = true;
    const ObjectKind* kind = ObjectKinds::Find(kindName);
    // A type with no catalogue entry, or with an entry that names no icon, still gets its cell,
    // showing just the name.
    if (kind && !kind->icon.empty()) {
      engine::Image& icon =
          Picture("Icon", cell.transform(), kind->icon, {0.0f, 14.0f}, {100.0f, 100.0f});
      icon.raycastTarget = false;
    }
    Label("Name", cell.transform(), kindName, 24, {0.0f, -62.0f}, {164.0f, 36.0f});
    const auto index = static_cast<std::size_t>(i);
    // The size test comes first because the list may be shorter than the number of types. With 5
    // entries, cells 0 to 4 show if their entry is set and cells from 5 on are hidden. The list is
    // read once, so an entry added later doesn't reveal its cell by itself.
    cell.gameObject().SetActive(index < maps.originalList.size() &&
                                static_cast<bool>(maps.originalList[index]));
  }
  auto& palette = cells.gameObject().AddComponent<Editor_GridItemEvent>();
  palette.editingPlace = maps.editingPlace;
}

// The caption serves twice, as the label's first text and as its localization key. Button is given
// no caption of its own, since a second label would then lie under this one.
template <class Action>
AnimatedButton& EditorButton(std::string name, engine::Transform& parent, std::string_view art,
                             glm::vec2 position, std::string caption, Action action) {
  AnimatedButton& button = Button(std::move(name), parent, art, position, {220.0f, 110.0f});
  Label("Caption", button.transform(), caption, 38, {0.0f, 4.0f}, {200.0f, 90.0f})
      .localizationKey = caption;
  button.onClick().Subscribe(button, std::move(action));
  return button;
}

}  // namespace

// Reads `editingPlace` and `originalList` while building, so both must be filled in on the map
// before this is called.
void BuildEditorScreen(MapSave& maps) {
  engine::BuildScope scope;
  engine::RectTransform& canvasRect = engine::RectTransform::Create("EditorCanvas");
  engine::GameObject& canvasObject = canvasRect.gameObject();
  canvasObject.AddComponent<engine::Canvas>();
  canvasObject.AddComponent<engine::CanvasScaler>();
  canvasObject.AddComponent<CanvasAdapter>();
  engine::Transform& canvas = canvasRect.transform();

  // Fully transparent, yet it takes the pointer. It has to be the canvas's first child: what is
  // made later lies above it and gets a press first, and the area receives only what the controls
  // leave.
  engine::Image& area = Dim("EditingArea", canvas, {0.0f, 0.0f, 0.0f, 0.0f});
  area.raycastTarget = true;
  auto& handler = area.gameObject().AddComponent<MapEditorPointerHandler>();
  handler.canDestroyOnLoad = true;
  handler.editingPlace = maps.editingPlace;
  handler.canvasRect = canvasRect;
  handler.maxCameraZoomScale = kMaxZoom;
  BuildTools(canvas, handler);
  BuildPalette(canvas, maps);

  // The callbacks outlive this function, so they capture these references by value.
  const engine::Ref<MapEditorPointerHandler> input = handler;
  const engine::Ref<MapSave> map = maps;
  engine::Slider& zoom = BuildSlider("Zoom", canvas, {-40.0f, -60.0f}, {0.0f, 1.0f});
  // The new value is dropped here; the handler has the slider itself in its `slider` field, set
  // just below.
  zoom.onValueChanged.Subscribe(zoom, [input](float) {
    if (input) input->SliderZoomChange();
  });
  handler.slider = zoom;
  engine::Slider& speed = BuildSlider("Speed", canvas, {-40.0f, -150.0f}, kSpeedRange);
  speed.SetWholeNumbers(true);
  speed.onValueChanged.Subscribe(speed, [input](float) {
    if (input) input->SliderSpeedChange();
  });
  handler.speedSlider = speed;
  handler.speedTxt = Label("SpeedText", canvas, fmt::format("{}", handler.m_angularSpeed), 40,
                           {-500.0f, -150.0f}, {200.0f, 60.0f}, engine::TextAnchor::MiddleRight);
  // Label centres its part in the parent. Moving the anchors to the top right corner makes the
  // position count from the same corner as the sliders, so the text keeps its place beside them on
  // a canvas of another size.
  handler.speedTxt->rectTransform().SetAnchors({1.0f, 1.0f}, {1.0f, 1.0f});
  // Runs once the speed slider and its text are both assigned; moved further up, it would run
  // while the handler still lacked them.
  handler.SetAngularSpeed(handler.m_angularSpeed);

  // The buttons are placed from the canvas's middle, hence the 960, half of the 1920 height. 210 +
  // 80 = 290 above the bottom becomes y = -670, and a button 110 tall then starts at 235, which is
  // 25 units clear of the palette.
  const float bottom = kPaletteHeight + 80.0f;
  auto place = [&](float x) { return glm::vec2(x, bottom - 960.0f); };
  EditorButton("Save", canvas, "ui/button_green", place(-400.0f), "Save", [map] {
    if (map) map->Save();
  });
  EditorButton("Copy", canvas, "ui/button_yellow", place(-150.0f), "Copy", [input] {
    if (input) input->CopyObject();
  });
  EditorButton("Remove", canvas, "ui/button_yellow", place(100.0f), "Remove", [input] {
    if (input) input->DeleteObject();
  });
  EditorButton("DeleteMap", canvas, "ui/button_yellow", place(350.0f), "Delete", [map] {
    if (!map) return;
    // The map is deleted before the menu is loaded. Without a loader the deletion still happens
    // and the editor stays open.
    map->Delete();
    if (LoadUIAsync* loader = LoadUIAsync::instance()) loader->LoadMenu();
  });
  AnimatedButton& back = Button("Back", canvas, "ui/close", {60.0f, -60.0f}, {110.0f, 110.0f}, {});
  // Moves the button from the middle to the top left corner. The pivot stays centred, so a
  // 110-unit button at {60, -60} keeps 5 units from both edges.
  back.transform().gameObject().GetComponent<engine::RectTransform>()->SetAnchors({0.0f, 1.0f},
                                                                                  {0.0f, 1.0f});
  // Goes back without calling Save on the map.
  back.onClick().Subscribe(back, [] {
    if (LoadUIAsync* loader = LoadUIAsync::instance()) loader->LoadMenu();
  });
}
