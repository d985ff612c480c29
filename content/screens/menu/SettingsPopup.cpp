/*
 * Builds the menu's settings popup around one SettingController: two switches, a privacy button, a
 * preview and three choice rows for background, platform and shape. A press goes through OnPanel
 * to the controller, and the switch and arrow handlers then read PlayerPersistentData again to
 * update what is shown. The colour lists must be copied from GameData before the rows are built,
 * since their sizes set the number of entries. The scene is put to rest at the end, when
 * everything is wired.
 */
#include "content/screens/menu/SettingsPopup.h"

#include <functional>
#include <string>

#include "content/screens/UiParts.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Art.h"
#include "foundation/catalogue/GameData.h"
#include "foundation/catalogue/LevelColours.h"
#include "foundation/save/PlayerPersistentData.h"
#include "foundation/screens/UIScene.h"
#include "foundation/widgets/AnimatedButton.h"
#include "menus/settings/SettingController.h"

using namespace ui_parts;

namespace {

using Panel = SettingController;
// The rows are laid out at the full size of the marker positions and shrunk as a whole, so entries
// and markers keep lining up: a swatch of 140 units shows as 77.
constexpr float kRowsScale = 0.55f;
// The index is the shape's number, for the preview sprites and the shape row alike.
// kBackgroundShapeCount sets the size, so raising it without adding art here leaves a null pointer
// at the end.
constexpr const char* kShapeArt[kBackgroundShapeCount] = {"level/hexagon", "level/circle",
                                                          "level/triangle"};

// The panel is held as a Ref and tested on each press. The action gets the live panel as its
// argument, so the lambdas passed in need not capture it.
void OnPanel(AnimatedButton& button, Panel& panel, std::function<void(Panel&)> action) {
  const engine::Ref<Panel> target = panel;
  button.onClick().Subscribe(button, [target, action = std::move(action)] {
    if (target) action(*target);
  });
}

engine::Color ColorOf(const glm::vec4& c) {
  return {c.r, c.g, c.b, c.a};
}

// A switch row: caption, the track with its knob, the off mark over the icon.
void SwitchRow(engine::Transform& body, Panel& panel, std::string caption, float y,
               std::string_view icon, bool sound) {
  // The caption is both the prefix of the object names and the localization key, so renaming it
  // changes the text shown.
  Label(caption + "Caption", body, {}, 50, {-100.0f, y}, {360.0f, 90.0f},
        engine::TextAnchor::MiddleLeft)
      .localizationKey = caption;
  engine::Image& picture = Picture(caption + "Icon", body, icon, {-360.0f, y}, {110.0f, 110.0f});
  picture.raycastTarget = false;
  engine::Image& off =
      Picture("Off", picture.transform(), "ui/settings/off", {0.0f, 0.0f}, {100.0f, 100.0f});
  off.raycastTarget = false;
  AnimatedButton& track =
      Button(caption + "Switch", body, "ui/settings/switch", {250.0f, y}, {260.0f, 100.0f});
  // The knob starts on the left, at x = -80; the controller receives its transform as
  // soundStateBar or vibrationStateBar.
  engine::Image& knob =
      Picture("Knob", track.transform(), "ui/settings/knob", {-80.0f, 4.5f}, {90.0f, 90.0f});
  knob.raycastTarget = false;
  if (sound) {
    panel.soundState = off.gameObject();
    panel.soundStateBar = knob.transform();
    OnPanel(track, panel, [](Panel& p) { p.OnSoundClick(); });
  } else {
    panel.vibrationState = off.gameObject();
    panel.vibrationStateBar = knob.transform();
    OnPanel(track, panel, [](Panel& p) {
      p.OnVibrationClick();
      // Runs after OnVibrationClick so that it sees the value that call leaves in the store. The
      // off mark shows for a stored 0 and is hidden when there is no store.
      if (engine::GameObject* mark = p.vibrationState.get()) {
        const PlayerPersistentData* store = PlayerPersistentData::instance();
        mark->SetActive(store && store->Vibration() == 0);
      }
    });
  }
  if (sound)
    OnPanel(track, panel, [](Panel& p) {
      // This is a second subscription on the same button. It has to run after the one that calls
      // OnSoundClick to read the new value, so keep the two in this order.
      const PlayerPersistentData* store = PlayerPersistentData::instance();
      if (engine::GameObject* mark = p.soundState.get())
        mark->SetActive(store && store->Sound() == 0);
    });
}

// One choice row: a title with the chosen number, the entries at the markers' spacing, the
// marker, and the two arrows that step through it.
struct ChoiceRowLayout {
  const char* title;
  Panel::Row row;
  int count;
  // Gives the marker's place for an entry; the whole row is laid out from it.
  glm::vec3 (*marker)(int);
  std::function<void(Panel&, int)> choose;
  // Reads the saved id, which ChosenEntry turns into an entry index.
  std::function<int(const PlayerPersistentData&)> stored;
};

void ChoiceRow(engine::Transform& rows, Panel& panel, const ChoiceRowLayout& layout,
               const std::function<void(engine::Image&, int)>& dress) {
  // The heights all derive from the first marker: swatches and arrows stand 100 units above it,
  // title and number 210.
  const float y = layout.marker(0).y;
  Label(std::string(layout.title) + "Title", rows, {}, 60,
        {layout.marker(0).x + 200.0f, y + 210.0f}, {600.0f, 80.0f}, engine::TextAnchor::MiddleLeft)
      .localizationKey = layout.title;
  engine::Text& number = Label(std::string(layout.title) + "Number", rows, "1", 60,
                               {layout.marker(0).x + 560.0f, y + 210.0f}, {120.0f, 80.0f});
  // The row number is the index here and for the arrow images below, so the three vectors must be
  // sized before this call.
  panel.orderTexts[static_cast<std::size_t>(layout.row)] = number;
  for (int dir = 0; dir < layout.count; ++dir) {
    const glm::vec3 at = layout.marker(dir);
    AnimatedButton& entry = Button(std::string(layout.title) + std::to_string(dir), rows,
                                   "ui/settings/swatch", {at.x, at.y + 100.0f}, {140.0f, 140.0f});
    // `dress` is called at once and not kept, so whatever it refers to need only live as long as
    // this call.
    dress(*entry.gameObject().GetComponent<engine::Image>(), dir);
    // Function and index are captured by value, because `layout` is a temporary of the caller and
    // is gone before any press.
    OnPanel(entry, panel, [choose = layout.choose, dir](Panel& p) { choose(p, dir); });
  }
  engine::Image& marker = Picture(std::string(layout.title) + "Marker", rows, "ui/settings/marker",
                                  {layout.marker(0).x, y}, {60.0f, 40.0f});
  marker.raycastTarget = false;
  // Makes the handler of one arrow, with its own copy of `layout` for the same reason.
  const auto step = [layout](int by) {
    return [layout, by](Panel& p) {
      const PlayerPersistentData* store = PlayerPersistentData::instance();
      // Counts from the saved entry: at entry 2 the right arrow asks for 3. Nothing is clamped
      // here, so from entry 0 the left arrow passes -1, and what happens at the ends is up to
      // `choose`.
      const int next = ChosenEntry(store ? layout.stored(*store) : 0, layout.count) + by;
      layout.choose(p, next);
      // Reads the store again instead of using `next`, so the row shows the entry that is really
      // saved.
      p.ActiveBtn(ChosenEntry(store ? layout.stored(*store) : 0, layout.count), layout.row);
    };
  };
  // Swatches reach 70 units from their centre and arrows 40, so a distance of 150 leaves a gap of
  // 40 at both ends.
  const float left = layout.marker(0).x - 150.0f;
  const float right = layout.marker(layout.count - 1).x + 150.0f;
  AnimatedButton& back = Button(std::string(layout.title) + "Left", rows, "ui/settings/arrow",
                                {left, y + 100.0f}, {80.0f, 100.0f});
  // Both arrows use one picture; the negative x scale mirrors it for the left side.
  back.transform().SetLocalScale({-1.0f, 1.0f, 1.0f});
  OnPanel(back, panel, step(-1));
  AnimatedButton& next = Button(std::string(layout.title) + "Right", rows, "ui/settings/arrow",
                                {right, y + 100.0f}, {80.0f, 100.0f});
  OnPanel(next, panel, step(1));
  panel.leftBtn[static_cast<std::size_t>(layout.row)] =
      back.gameObject().GetComponent<engine::Image>();
  panel.rightBtn[static_cast<std::size_t>(layout.row)] =
      next.gameObject().GetComponent<engine::Image>();
  // The controller keeps the markers in three separate fields and not by row number, so a new row
  // needs a case here.
  switch (layout.row) {
    case Panel::kShapeRow:
      panel.ShapeArrow = marker.transform();
      break;
    case Panel::kBackgroundRow:
      panel.BGArrow = marker.transform();
      break;
    case Panel::kPlatformRow:
      panel.PlatformArrow = marker.transform();
      break;
  }
}

}  // namespace

UIScene& BuildSettingsPopup(engine::Transform& canvas, engine::Image& settingButton) {
  engine::BuildScope scope;
  const auto [root, scene] = StartPopup("SettingPanel", canvas);
  engine::GameObject& object = root.gameObject();
  engine::Image& frame =
      Picture("Panel", root.transform(), "ui/panel", {0.0f, 20.0f}, {980.0f, 1560.0f});
  engine::Transform& body = frame.transform();
  auto& panel = object.AddComponent<Panel>();
  panel.inMenu = true;
  panel.SettingBtn = settingButton;
  // One slot for each choice row; ChoiceRow writes into them by row number and does not grow them.
  panel.orderTexts.resize(3);
  panel.leftBtn.resize(3);
  panel.rightBtn.resize(3);
  // Without GameData both lists stay empty and the colour rows are built with no entries.
  if (const GameData* data = GameData::instance()) {
    for (const glm::vec4& c : data->BackgroundColors) panel.colors.push_back(ColorOf(c));
    for (const glm::vec4& c : data->PlatformColors) panel.platformColors.push_back(ColorOf(c));
  }
  for (const char* art : kShapeArt)
    panel.shapes.push_back(engine::Art::LoadSprite(art, 120, 120, 100.0f));

  Label("Title", body, {}, 72, {0.0f, 690.0f}, {800.0f, 110.0f}).localizationKey = "Settings";
  SwitchRow(body, panel, "Sound", 420.0f, "ui/menu/sound_on", true);
  SwitchRow(body, panel, "Vibration", 280.0f, "ui/settings/knob", false);
  AnimatedButton& consent = Button("Privacy", body, "ui/button_green", {0.0f, 140.0f},
                                   {520.0f, 120.0f}, "Privacy options");
  OnPanel(consent, panel, [](Panel& p) { p.OnCallGDPR(); });

  // The preview: the background colour with a shape and the platform strip.
  engine::Image& preview =
      Picture("Preview", body, "ui/settings/swatch", {0.0f, -10.0f}, {300.0f, 150.0f});
  preview.raycastTarget = false;
  panel.BG = preview;
  engine::Image& shape =
      Picture("Shape", preview.transform(), "level/hexagon", {0.0f, 20.0f}, {80.0f, 80.0f});
  shape.raycastTarget = false;
  panel.images = {shape};
  engine::Image& strip = Picture("Platform", preview.transform(), "ui/settings/swatch",
                                 {0.0f, -55.0f}, {280.0f, 36.0f});
  strip.raycastTarget = false;
  panel.platformMask = strip;

  // The offset is scaled like the rows: 261 * 0.55 = 143.55, so a point at x = -261 inside them
  // lands on the centre line of the body.
  engine::RectTransform& rows = Node("Rows", body, {261.0f * kRowsScale, -420.0f}, {10.0f, 10.0f});
  rows.transform().SetLocalScale({kRowsScale, kRowsScale, 1.0f});
  // Holds the list by reference, which works because the list is a member of the panel and
  // ChoiceRow uses the function only while it runs. The index stays in range since the entry count
  // is the size of that same list.
  const auto colourEntry = [](const std::vector<engine::Color>& list) {
    return [&list](engine::Image& image, int dir) {
      image.color = list[static_cast<std::size_t>(dir)];
    };
  };
  ChoiceRow(rows.transform(), panel,
            {"Background", Panel::kBackgroundRow, static_cast<int>(panel.colors.size()),
             &Panel::BackgroundMarker, [](Panel& p, int d) { p.ChangeBackgroundColor(d); },
             [](const PlayerPersistentData& s) { return s.LastBGId(); }},
            colourEntry(panel.colors));
  ChoiceRow(rows.transform(), panel,
            {"Platform", Panel::kPlatformRow, static_cast<int>(panel.platformColors.size()),
             &Panel::PlatformMarker, [](Panel& p, int d) { p.ChangePlatformColor(d); },
             [](const PlayerPersistentData& s) { return s.LastPlatformId(); }},
            colourEntry(panel.platformColors));
  ChoiceRow(rows.transform(), panel,
            {"Shape", Panel::kShapeRow, kBackgroundShapeCount, &Panel::ShapeMarker,
             [](Panel& p, int d) { p.ChangeShape(d); },
             [](const PlayerPersistentData& s) { return s.LastShapeId(); }},
            [](engine::Image& image, int dir) {
              // Tints the swatch as a dark backdrop. The shape is a child picture that ignores
              // raycasts, so a press on it reaches the entry's button.
              image.color = {0.16f, 0.18f, 0.34f, 1.0f};
              engine::Image& icon = Picture("Icon", image.transform(), kShapeArt[dir], {0.0f, 0.0f},
                                            {100.0f, 100.0f});
              icon.raycastTarget = false;
            });

  PopupCloseButton(body, scene, {430.0f, 720.0f});
  // Comes last, when the rows, the switches and the close button are all in place.
  Rest(scene);
  return scene;
}
