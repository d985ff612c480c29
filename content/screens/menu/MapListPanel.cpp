/*
 * Builds the menu's map editor panel as a scrolled vertical list. The row for a new map is built
 * right away and stands on top; rows of saved maps are only described here, by a template handed
 * to the component that loads them. Loader and click handler sit on the list object itself and
 * share its transform. Buttons in the rows carry tags instead of click handlers of their own, so
 * taps are sorted out in one place.
 */
#include "content/screens/menu/MapListPanel.h"

#include "content/levels/BlankLevel.h"
#include "content/screens/UiParts.h"
#include "content/screens/menu/MenuScreenFrame.h"
#include "editor/CreateMap_GridItemEvent.h"
#include "editor/MapLoad.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutGroup.h"
#include "foundation/screens/UIScene.h"
#include "foundation/screens/UISceneEvent.h"
#include "foundation/widgets/AnimatedButton.h"

using namespace ui_parts;

namespace {

constexpr glm::vec2 kRow{960.0f, 300.0f};
// The range is set once at build time and does not follow the number of maps; the new-map row
// takes one of the 24.
constexpr float kListRows = 24.0f;  // the scroll range, in rows
constexpr engine::Color kRowColor{0.93f, 0.92f, 0.98f, 1.0f};
constexpr engine::Color kInk{0.0f, 0.0f, 0.0f, 1.0f};

engine::RectTransform& Row(std::string name, engine::Transform& parent) {
  engine::RectTransform& row = Node(std::move(name), parent, {0.0f, 0.0f}, kRow);
  return row;
}

// A tagged button of a row: a plain picture, so the list's handler takes its taps.
engine::Image& RowButton(std::string name, engine::Transform& row, std::string_view art,
                         glm::vec2 position, const char* tag, std::string captionKey) {
  // The name is moved into the picture, so the button is found by it; the tag is what tells the
  // handler which action was tapped.
  engine::Image& button = Picture(std::move(name), row, art, position, {220.0f, 100.0f});
  button.raycastTarget = true;
  button.gameObject().SetTag(tag);
  Label("Caption", button.transform(), {}, 40, {0.0f, 4.0f}, {200.0f, 80.0f}).localizationKey =
      std::move(captionKey);
  return button;
}

engine::Image& RowBackground(engine::Transform& row) {
  engine::Image& back = Picture("Background", row, "ui/panel", {0.0f, 0.0f}, kRow);
  back.color = kRowColor;
  // Leaves taps to the buttons and the name field, so touching bare row does not count as a
  // button.
  back.raycastTarget = false;
  return back;
}

// A saved map's row. Children in order: background, name, play, edit, frame, thumbnail.
void BuildMapRow(engine::GameObject& root) {
  auto& rect = root.AddComponent<engine::RectTransform>();
  rect.SetSizeDelta(kRow);
  engine::Transform& row = root.transform();
  RowBackground(row);
  Label("Name", row, {}, 48, {-150.0f, 90.0f}, {600.0f, 80.0f}, engine::TextAnchor::MiddleLeft,
        kInk);
  RowButton("Play", row, "ui/button_green", {20.0f, -60.0f}, CreateMap_GridItemEvent::kPlayTag,
            "Play");
  RowButton("Edit", row, "ui/button_yellow", {280.0f, -60.0f}, CreateMap_GridItemEvent::kEditTag,
            "Edit");
  // The frame is 10 units larger each way than the thumbnail on the same centre, which leaves a
  // rim of 5 units around the picture.
  Picture("Frame", row, "ui/editor/cell", {-330.0f, 0.0f}, {290.0f, 250.0f}).raycastTarget = false;
  engine::RectTransform& thumbnail = Node("Thumbnail", row, {-330.0f, 0.0f}, {280.0f, 240.0f});
  thumbnail.gameObject().AddComponent<engine::Image>().raycastTarget = false;
}

// Returns the name field because the click handler needs it to read the name typed for the new
// map.
engine::InputField& BuildNewMapRow(engine::Transform& list) {
  engine::RectTransform& row = Row("NewMap", list);
  RowBackground(row.transform());
  engine::Image& field =
      Picture("NameField", row.transform(), "ui/bar_frame", {-130.0f, 0.0f}, {600.0f, 110.0f});
  // The frame picture is the touch area of the field: the input component is added to this same
  // object, so it needs raycasts on.
  field.raycastTarget = true;
  engine::Text& text = Label("Text", field.transform(), {}, 44, {0.0f, 0.0f}, {560.0f, 90.0f},
                             engine::TextAnchor::MiddleLeft);
  // Same rectangle, size and alignment as the typed text, at half opacity, so the hint stands
  // where the first letters will appear.
  engine::Text& placeholder =
      Label("Placeholder", field.transform(), {}, 44, {0.0f, 0.0f}, {560.0f, 90.0f},
            engine::TextAnchor::MiddleLeft, {1.0f, 1.0f, 1.0f, 0.5f});
  placeholder.localizationKey = "Map name";
  auto& input = field.gameObject().AddComponent<engine::InputField>();
  input.textComponent = text;
  input.placeholder = placeholder;
  input.SetCharacterLimit(40);
  // Create carries the same tag as the Edit button of a saved row, so the tag alone does not tell
  // a new map from an existing one.
  RowButton("Create", row.transform(), "ui/button_green", {330.0f, 0.0f},
            CreateMap_GridItemEvent::kEditTag, "Create");
  return input;
}

}  // namespace

UIScene& BuildMapListPanel(engine::Transform& canvas, float bannerRoom) {
  engine::BuildScope scope;
  const auto [root, screen, content] = StartMenuScreen(canvas, "EditorPanel");

  engine::RectTransform& viewport = MenuListViewport(content, bannerRoom);
  // Each row takes its 300 units plus a gap of 30, with 30 more for the top padding: 24 * 330 + 30
  // = 7950.
  engine::RectTransform& listRect =
      ScrolledList("MapList", viewport, kListRows * (kRow.y + 30.0f) + 30.0f);
  auto& layout = listRect.gameObject().AddComponent<engine::VerticalLayoutGroup>();
  layout.spacing = 30.0f;
  layout.padding.top = 30;
  layout.childAlignment = engine::TextAnchor::UpperCenter;
  // With expansion off the rows are packed from the top instead of being spread over the whole
  // 7950 units: the first starts at 30, the second at 360.
  layout.childForceExpandWidth = false;
  layout.childForceExpandHeight = false;

  // Has to come before any saved map is added, because the layout places children in order and
  // this row belongs on top.
  engine::InputField& name = BuildNewMapRow(listRect.transform());
  auto& clicks = listRect.gameObject().AddComponent<CreateMap_GridItemEvent>();
  clicks.inputField = name;
  // The handler and the loader below must be given the same list; otherwise taps would be looked
  // up among other rows than the ones loaded.
  clicks.tmpList = listRect.transform();
  clicks.blankLevel = BlankLevel();
  auto& maps = listRect.gameObject().AddComponent<MapLoad>();
  maps.canDestroyOnLoad = true;
  maps.editorMapList = listRect.transform();
  // The template holds the builder function, not a finished row, so no saved map's row exists yet
  // at this point.
  maps.rowTemplate = {"MapRow", BuildMapRow};

  // Called once both components have their fields, since it puts the screen to rest and the panel
  // should be complete when it opens.
  FinishMenuScreen(screen, root, content, "Map editor", bannerRoom);
  return screen;
}
