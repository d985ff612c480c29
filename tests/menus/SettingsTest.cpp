/*
 * Checks that the settings panel, its stored values and what it shows agree, both when the panel
 * starts and after a choice is made. The fixture opens the menu first; a test then writes the
 * stored values it needs and calls Panel(), which builds a SettingController by hand and runs one
 * frame so that it starts from those values. From there the tests call the panel's handlers
 * directly and read back both the store and the scene objects. The marker, blood and stepper
 * checks build no panel.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "foundation/catalogue/LevelColours.h"
#include "menus/settings/BGColorChange.h"
#include "menus/settings/ChangeBloodColor.h"
#include "menus/settings/SettingController.h"
#include "tests/support/game/MenuTest.h"

namespace {

using engine::PlayerPrefs;

// The menu is already open when a test body begins, but no panel exists yet, so the body can still
// change stored values before calling Panel(). A second call builds a second, separate panel from
// the values stored by then.
class SettingsTest : public MenuTest {
 protected:
  SettingsTest() { OpenMenu(); }

  // A panel with every part it sets, `colours` background and platform colours and three
  // shapes, started in the menu.
  SettingController& Panel(int colours = 6, int platformColours = 6) {
    engine::GameObject* root = engine::GameObject::Create("Settings");
    auto& panel = root->AddComponent<SettingController>();
    panel.inMenu = true;
    // Hangs a named object under the panel's root. The panel is wired through its fields, so two
    // children may share a name, as the three "Order" objects do.
    const auto child = [root](const char* name) {
      return engine::GameObject::Create(name, &root->transform());
    };
    panel.soundState = child("SoundOff");
    panel.vibrationState = child("VibrationOff");
    panel.soundStateBar = child("SoundKnob")->transform();
    panel.vibrationStateBar = child("VibrationKnob")->transform();
    panel.BGArrow = child("BGArrow")->transform();
    panel.PlatformArrow = child("PlatformArrow")->transform();
    panel.ShapeArrow = child("ShapeArrow")->transform();
    panel.BG = child("BG")->AddComponent<engine::Image>();
    panel.platformMask = child("Platform")->AddComponent<engine::Image>();
    panel.images = {child("Shape")->AddComponent<engine::Image>()};
    // Background colours differ in red and platform colours in green, in steps of 0.1, so a
    // mixed-up list or a neighbouring index gives a different colour: entry 3 is red 0.3 here and
    // green 0.3 below.
    for (int i = 0; i < colours; ++i)
      panel.colors.push_back({0.1f * static_cast<float>(i), 0.0f, 0.0f, 1.0f});
    for (int i = 0; i < platformColours; ++i)
      panel.platformColors.push_back({0.0f, 0.1f * static_cast<float>(i), 0.0f, 1.0f});
    // The count serves two ends: three shapes to choose from, and three rows of order text, left
    // arrow and right arrow. Row 0 is the shape, row 1 the background and row 2 the platform.
    for (int i = 0; i < 3; ++i) {
      panel.shapes.push_back(engine::Sprite::Create(engine::Texture::Create(4, 4)));
      panel.orderTexts.push_back(child("Order")->AddComponent<engine::Text>());
      panel.leftBtn.push_back(child("Left")->AddComponent<engine::Image>());
      panel.rightBtn.push_back(child("Right")->AddComponent<engine::Image>());
    }
    // This frame lets the panel start, so it must come after the fields above are filled: the
    // knobs, order texts and colours are set from the store here.
    Frames(1, 0.02f);
    return panel;
  }
};

TEST(SettingMarkersTest, MarkersStandUnderTheirEntries) {
  // The three marker functions share one signature, so a single table can drive them. Background
  // and shape entries stand 174 apart (-484.5 + 3 * 174 = 37.5), platform entries 174.5 (-908 + 8
  // * 174.5 = 488).
  struct Case {
    glm::vec3 (*marker)(int);
    int dir;
    glm::vec3 at;
  };
  const Case cases[] = {
      {&SettingController::BackgroundMarker, 0, {-484.5f, 174.5f, 0.0f}},
      {&SettingController::BackgroundMarker, 3, {37.5f, 174.5f, 0.0f}},
      {&SettingController::ShapeMarker, 0, {-421.0f, -262.0f, 0.0f}},
      {&SettingController::ShapeMarker, 2, {-73.0f, -262.0f, 0.0f}},
      {&SettingController::PlatformMarker, 0, {-908.0f, -53.7f, 0.0f}},
      {&SettingController::PlatformMarker, 8, {488.0f, -53.7f, 0.0f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.dir);
    const glm::vec3 at = c.marker(c.dir);
    EXPECT_FLOAT_EQ(at.x, c.at.x);
    EXPECT_FLOAT_EQ(at.y, c.at.y);
  }
}

TEST_F(SettingsTest, TheKnobsAndOffMarksFollowTheStoredSwitches) {
  // The two knobs run in opposite directions: sound on puts its knob at -80, vibration on puts its
  // knob at +80. The off mark shows exactly when the stored value is 0.
  struct Case {
    int sound, vibration;
    float soundX, vibrationX;
  };
  for (const Case c : {Case{1, 1, -80.0f, 80.0f}, Case{0, 1, 80.0f, 80.0f},
                       Case{1, 0, -80.0f, -80.0f}, Case{0, 0, 80.0f, -80.0f}}) {
    SCOPED_TRACE(std::to_string(c.sound) + std::to_string(c.vibration));
    store().SetSound(c.sound);
    store().SetVibration(c.vibration);
    // Built after the two store writes, as this case is about what a panel picks up when it
    // starts. The next round builds another panel for its own values.
    SettingController& panel = Panel();
    EXPECT_EQ(panel.soundState->activeSelf(), c.sound == 0);
    EXPECT_EQ(panel.vibrationState->activeSelf(), c.vibration == 0);
    EXPECT_EQ(panel.soundStateBar->localPosition(), glm::vec3(c.soundX, 4.5f, 0.0f));
    EXPECT_EQ(panel.vibrationStateBar->localPosition(), glm::vec3(c.vibrationX, 4.5f, 0.0f));
  }
}

// There are two ways to flip a switch. The click handlers change the stored value and move the
// knob; the toggle handlers go by whether the off mark is showing, flip the mark and store what it
// now says.
TEST_F(SettingsTest, TheSwitchesFlipTheStoredValues) {
  SettingController& panel = Panel();
  panel.OnSoundClick();
  EXPECT_EQ(store().Sound(), 0);
  // A click puts the knob at height 0, whereas the start of the panel puts it at 4.5, so the two
  // positions are not interchangeable in a comparison.
  EXPECT_EQ(panel.soundStateBar->localPosition(), glm::vec3(80.0f, 0.0f, 0.0f));
  panel.OnSoundClick();
  EXPECT_EQ(store().Sound(), 1);
  EXPECT_EQ(panel.soundStateBar->localPosition(), glm::vec3(-80.0f, 0.0f, 0.0f));
  panel.SoundToggles();
  EXPECT_EQ(store().Sound(), 0);
  EXPECT_TRUE(panel.soundState->activeSelf());
  panel.SoundToggles();
  EXPECT_EQ(store().Sound(), 1);
  EXPECT_FALSE(panel.soundState->activeSelf());
  // The click stores 0 but leaves the off mark hidden. The toggle after it therefore starts from a
  // hidden mark, shows it and stores 0 again; it takes a second toggle to get back to 1.
  panel.OnVibrationClick();
  EXPECT_EQ(store().Vibration(), 0);
  EXPECT_EQ(panel.vibrationStateBar->localPosition(), glm::vec3(-80.0f, 0.0f, 0.0f));
  panel.VibrationToggles();
  EXPECT_EQ(store().Vibration(), 0) << "the mark was hidden: now shown, so off";
  EXPECT_TRUE(panel.vibrationState->activeSelf());
  panel.VibrationToggles();
  EXPECT_EQ(store().Vibration(), 1);
}

TEST_F(SettingsTest, ChoosingAnEntryStoresItAndMovesItsMarker) {
  SettingController& panel = Panel();
  panel.ChangeBackgroundColor(3);
  EXPECT_EQ(store().LastBGId(), 3);
  // Order texts count from one, so entry 3 reads "4". Index 1 is the background's row.
  EXPECT_EQ(panel.orderTexts[1]->text, "4");
  EXPECT_FLOAT_EQ(panel.BGArrow->localPosition().x, 37.5f);
  EXPECT_EQ(panel.BG->color, panel.colors[3]);
  panel.ChangePlatformColor(5);
  EXPECT_EQ(store().LastPlatformId(), 5);
  EXPECT_EQ(panel.platformMask->color, panel.platformColors[5]);
  panel.ChangeShape(2);
  EXPECT_EQ(store().LastShapeId(), 2);
  EXPECT_EQ(panel.images[0]->sprite, panel.shapes[2]);
  // Both ends of the range are tried: -1 lies below it, 6 is one past the last of six colours, and
  // 99 is far beyond. With three shapes, 6 is out of range for them as well. A refused choice
  // leaves the stored id alone.
  for (const int outside : {-1, 6, 99}) {
    panel.ChangeBackgroundColor(outside);
    panel.ChangePlatformColor(outside);
    panel.ChangeShape(outside);
  }
  EXPECT_EQ(store().LastBGId(), 3);
  EXPECT_EQ(store().LastPlatformId(), 5);
  EXPECT_EQ(store().LastShapeId(), 2);
}

TEST_F(SettingsTest, ArrowTintsCountThePlatformColoursForEveryRow) {
  // Eight background colours against five platform colours make it visible which list sets the
  // right-hand limit: entry 4 is in the middle of the first and at the end of the second.
  SettingController& panel = Panel(8, 5);
  const auto tints = [&panel](int row) {
    return std::pair(panel.leftBtn[static_cast<std::size_t>(row)]->color,
                     panel.rightBtn[static_cast<std::size_t>(row)]->color);
  };
  panel.ActiveBtn(2, SettingController::kBackgroundRow);
  EXPECT_EQ(tints(1), std::pair(panel.active, panel.active));
  panel.ActiveBtn(4, SettingController::kBackgroundRow);
  EXPECT_EQ(tints(1).second, panel.inactive) << "4 is the last of 5 platform colours";
  // The first entry has nothing to its left, so the left arrow is the one that goes inactive.
  panel.ActiveBtn(0, SettingController::kShapeRow);
  EXPECT_EQ(tints(0).first, panel.inactive);
  const auto before = tints(2);
  panel.ActiveBtn(7, SettingController::kPlatformRow);
  EXPECT_EQ(tints(2), before) << "beyond the last: nothing changes";
}

TEST_F(SettingsTest, StoredIdsOutOfRangeReadAsTheFirstEntry) {
  // The ids are written under their raw keys before the panel starts. With six colours and three
  // shapes, 99, -3 and 7 all fall outside their lists.
  PlayerPrefs::SetInt("LastBGId", 99);
  PlayerPrefs::SetInt("LastPlatformId", -3);
  PlayerPrefs::SetInt("LastShapeId", 7);
  SettingController& panel = Panel();
  for (const auto& text : panel.orderTexts) EXPECT_EQ(text->text, "1");
  EXPECT_EQ(panel.BG->color, panel.colors[0]);
  EXPECT_EQ(panel.platformMask->color, panel.platformColors[0]);
  EXPECT_FLOAT_EQ(panel.PlatformArrow->localPosition().x, -908.0f);
  // The level's colours are chosen from the same stored ids but out of the catalogue's lists, so
  // the fallback to the first entry has to hold there too, or the menu and the run would disagree.
  const LevelColours colours = LevelColours::Chosen(catalogue(), store());
  ASSERT_TRUE(colours.hasSky && colours.hasGround);
  const glm::vec4 sky = catalogue().BackgroundColors[0];
  EXPECT_EQ(colours.sky, (engine::Color{sky.r, sky.g, sky.b, sky.a}));
  struct Case {
    int stored, count, chosen;
  };
  // An id equal to the count is already out of range: 2 of 3 stays 2, 3 of 3 becomes 0. An empty
  // list also gives 0, so a caller must check that the list has entries before using the result as
  // an index.
  for (const Case c : {Case{2, 3, 2}, Case{3, 3, 0}, Case{-1, 3, 0}, Case{0, 0, 0}})
    EXPECT_EQ(ChosenEntry(c.stored, c.count), c.chosen) << c.stored << " of " << c.count;
}

TEST_F(SettingsTest, BloodIsRedOnlyWithTheRemoteSettingOne) {
  struct Case {
    int stored;  // -1: missing
    engine::Color color;
  };
  for (const Case c : {Case{-1, ChangeBloodColor::kGreen}, Case{0, ChangeBloodColor::kGreen},
                       Case{1, ChangeBloodColor::kRed}, Case{2, ChangeBloodColor::kGreen}}) {
    SCOPED_TRACE(c.stored);
    if (c.stored < 0) {
      // A missing key is a case of its own, distinct from a stored 0, though both end in green.
      PlayerPrefs::DeleteKey("isRealBlood");
    } else {
      PlayerPrefs::SetInt("isRealBlood", c.stored);
    }
    engine::GameObject* blood = engine::GameObject::Create("Blood");
    auto& particles = blood->AddComponent<engine::ParticleSystem>();
    blood->AddComponent<ChangeBloodColor>();
    Frames(1, 0.02f);
    // The start colour is a range; with both ends equal the particles have one colour and no
    // random mix.
    EXPECT_EQ(particles.startColor.min, c.color);
    EXPECT_EQ(particles.startColor.max, c.color);
  }
}

TEST_F(SettingsTest, ColourSteppersShowTheNeighbourAndWrap) {
  engine::GameObject* object = engine::GameObject::Create("Steppers");
  auto& image = object->AddComponent<engine::Image>();
  const std::vector<engine::Color> colours = {engine::Color::red(), engine::Color::green(),
                                              engine::Color::white()};
  // The index passed in is the current entry and the image gets its neighbour: after 2 of three
  // comes 0, and before 0 comes 2.
  BGColorChange::NextColor(colours, &image, 2);
  EXPECT_EQ(image.color, engine::Color::red());
  BGColorChange::PrevColor(colours, &image, 0);
  EXPECT_EQ(image.color, engine::Color::white());
  BGColorChange::NextColor(colours, &image, 0);
  EXPECT_EQ(image.color, engine::Color::green());
  // With no colours there is no neighbour to show, so the image keeps the green of the step
  // before.
  BGColorChange::NextColor({}, &image, 0);
  EXPECT_EQ(image.color, engine::Color::green());
}

}  // namespace
