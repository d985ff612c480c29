/*
 * Follows saved maps from the editor through the menu's map list into play, editing, deletion and
 * headless runs. The tests create maps by saving in the editor or by writing files directly, then
 * open the panel, which lists them below a first row for new maps. CheckValidMapName links names
 * to rows, so its answer serves both as a check and as an index. Taps that start a scene switch
 * need FinishLoad before the next scene is examined, and refused ones are recognised by loading()
 * staying false.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "content/scenes/HeadlessRun.h"
#include "editor/CreateMap_GridItemEvent.h"
#include "editor/MapFiles.h"
#include "editor/MapJson.h"
#include "editor/MapLoad.h"
#include "editor/Map_ItemEvent.h"
#include "editor/ScreenshotHandler.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Texture.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "foundation/scenes/LoadUIAsync.h"
#include "foundation/screens/UIScene.h"
#include "foundation/wiring/Seam.h"
#include "gameplay/props/Level.h"
#include "gameplay/run/GameController.h"
#include "gameplay/screens/RunScreenDoors.h"
#include "tests/editor/EditorTest.h"

namespace {

namespace fs = std::filesystem;
using DataClasses::Map;
using DataClasses::Type;

class MapListTest : public EditorTest {
 protected:
  // Saves a map of two grounds from the editor; the play-test then loads.
  void SaveTwoGrounds(const std::string& name) {
    // The two objects lie far apart, one around x = -20 and the other around x = 30, because Save
    // refuses a map with overlaps. The frame before saving lets the overlap state settle, and
    // FinishLoad waits for the play-test scene.
    OpenNewMap(name);
    Place(Type::Ground, {-20, -10}, {10, 2});
    Place(Type::Ramp, {30, -5}, {6, 4}, 30.0f);
    Frames(1, 0.02f);
    ASSERT_TRUE(maps().Save());
    FinishLoad();
  }
  // Opens the menu's editor panel.
  void OpenPanel() {
    OpenMenu();
    Run(0.3f);
    hub().PressedEditorBtn();
    Run(1.0f);
  }
  MapLoad& list() const { return *MapLoad::Find(); }
  // The part is looked up anew on each call, as returning to the menu builds a new list and a kept
  // pointer would go stale. Row 0 is the new-map row and the saved maps start at row 1.
  const engine::Transform* RowPart(int row, const char* part) const {
    return list().editorMapList->GetChild(row)->FindDeep(part);
  }
};

TEST_F(MapListTest, ASaveWritesTheMapAndItsThumbnailAndPlayTestsIt) {
  SaveTwoGrounds("Two");
  const auto saved = MapFiles::Read("Two");
  ASSERT_TRUE(saved);
  // Objects are grouped by type, in the order in which they were placed.
  ASSERT_EQ(saved->objectsByTypes.size(), 2u);
  EXPECT_EQ(saved->objectsByTypes[0].type, "Ground");
  EXPECT_EQ(saved->objectsByTypes[1].type, "Ramp");
  EXPECT_FLOAT_EQ(saved->objectsByTypes[1].visualObjects[0].rotation, 30.0f);
  EXPECT_FLOAT_EQ(saved->objectsByTypes[0].visualObjects[0].scaleX, 10.0f);
  const auto picture = engine::Texture::LoadImageFile(MapFiles::ThumbnailPath("Two"));
  ASSERT_TRUE(picture);
  // The picture has to fit the 540 by 960 screen and keep at least one pixel of width.
  EXPECT_GE(picture->width(), 1);
  EXPECT_LE(picture->width(), 540);
  EXPECT_LE(picture->height(), 960);

  // The play-test: the gameplay scene, the placed objects on the blank level, for play.
  EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "gameplay");
  EXPECT_TRUE(Seam<RunScreenDoors>::current().isCustomMap());
  const Level* level = GameController::instance()->currentLevel();
  ASSERT_NE(level, nullptr);
  const engine::Transform* place = level->transform().FindDeep("EditingPlace");
  ASSERT_NE(place, nullptr);
  EXPECT_EQ(place->childCount(), 2);
  const auto* info =
      place->GetChild(0)->gameObject().GetComponentInChildren<EditedObjectInfo>(true);
  ASSERT_NE(info, nullptr);
  // The holder is inactive, which marks an object started for play; the edit case in the next test
  // expects it active.
  EXPECT_FALSE(info->gameObject().activeSelf());
  EXPECT_NEAR(place->GetChild(1)->eulerAngles().z, 30.0f, 1e-3f);

  // Played to its end, the run pays no coins.
  const int coins = store().Coin();
  GameController::instance()->startSimulate(0.3f);
  // At most 6000 frames, 100 seconds at 60 per second, so a run that never settles can't hang the
  // test.
  for (int i = 0; i < 6000 && GameController::instance()->State() == GAMESTATE::SIMULATING; ++i)
    Frames(1, 1.0f / 60.0f);
  // Eight more seconds let the end of the run play out, so that coins paid late would still show.
  Run(8.0f);
  EXPECT_EQ(store().Coin(), coins);
}

TEST_F(MapListTest, TheListPlaysEditsAndDeletesSavedMaps) {
  SaveTwoGrounds("Alpha");
  // Beta is written straight to its file, so it has no thumbnail, and the list must show it all
  // the same.
  MapFiles::Write(Map(0, "Beta"));
  OpenPanel();
  ASSERT_NE(MapLoad::Find(), nullptr);
  ASSERT_EQ(list().mapList.size(), 2u);
  // Two saved maps and the new-map row make three children.
  ASSERT_EQ(list().editorMapList->childCount(), 3);
  // A taken name is answered with its row, which is used as the index for the taps below. No order
  // of the two maps is assumed.
  const int alpha = list().CheckValidMapName("Alpha");
  ASSERT_GT(alpha, 0);

  // Play: the map's objects for play in the gameplay scene, as a custom map.
  TapObject(RowPart(alpha, "Play"));
  FinishLoad();
  ASSERT_EQ(engine::SceneManager::GetActiveScene().name(), "gameplay");
  // isEditor stays true in play as well, so it can't tell playing from editing; the holder's
  // active state does.
  EXPECT_TRUE(maps().isEditor);
  ASSERT_EQ(maps().PlacedObjects().size(), 2u);
  EXPECT_FALSE(maps().PlacedObjects()[0]->gameObject().activeSelf());

  // Edit: the same objects, editable.
  LoadUIAsync::instance()->LoadMenu();
  // The scene switch replaces the menu, so the panel is opened again and the list found anew.
  FinishLoad();
  hub().PressedEditorBtn();
  Run(1.0f);
  ASSERT_NE(MapLoad::Find(), nullptr);
  TapObject(RowPart(alpha, "Edit"));
  FinishLoad();
  ASSERT_EQ(engine::SceneManager::GetActiveScene().name(), "editor");
  EXPECT_EQ(maps().currentMap.name, "Alpha");
  ASSERT_EQ(maps().PlacedObjects().size(), 2u);
  EXPECT_TRUE(maps().PlacedObjects()[0]->gameObject().activeSelf());

  // Delete: both files go, and the list no longer shows it.
  maps().Delete();
  // Deleting acts on the map open in the editor, here Alpha, and Beta must remain.
  EXPECT_FALSE(fs::exists(MapFiles::TextPath("Alpha")));
  EXPECT_FALSE(fs::exists(MapFiles::ThumbnailPath("Alpha")));
  LoadUIAsync::instance()->LoadMenu();
  FinishLoad();
  hub().PressedEditorBtn();
  Run(1.0f);
  ASSERT_NE(MapLoad::Find(), nullptr);
  EXPECT_EQ(list().mapList.size(), 1u);
  EXPECT_EQ(list().CheckValidMapName("Alpha"), -1);
}

TEST_F(MapListTest, TheNameCheck) {
  MapFiles::Write(Map(0, "First"));
  OpenPanel();
  struct Case {
    std::string name;
    int answer;
  };
  // Three kinds of answer: 0 for a name that is empty or no plain file name, the row for a taken
  // one, and -1 for a free one. First is the only saved map, so its row is 1.
  const Case cases[] = {{"", 0}, {"a/b", 0}, {".", 0}, {"..", 0}, {"First", 1}, {"Free", -1}};
  for (const Case& c : cases) EXPECT_EQ(list().CheckValidMapName(c.name), c.answer) << c.name;
}

TEST_F(MapListTest, CreatingAMapChecksItsNameFirst) {
  MapFiles::Write(Map(0, "Taken"));
  OpenPanel();
  auto* field = list().editorMapList->GetChild(0)->FindDeep("NameField");
  ASSERT_NE(field, nullptr);
  // The field belongs to the new-map row itself, so its text can be set directly before each tap
  // on Create.
  engine::InputField& input = *field->gameObject().GetComponent<engine::InputField>();

  input.SetText("");
  TapObject(RowPart(0, "Create"));
  EXPECT_FALSE(LoadUIAsync::instance()->loading());
  EXPECT_GT(field->localScale().x, 1.0f) << "the empty name field pulses";

  // The pulse is given a second to die down before the next attempt.
  Run(1.0f);
  input.SetText("Taken");
  TapObject(RowPart(0, "Create"));
  EXPECT_FALSE(LoadUIAsync::instance()->loading());
  // Taken is the only saved map and so stands in row 1. The pulse points at the row that already
  // has the name instead of the field.
  const engine::Transform* name = RowPart(1, "Name");
  EXPECT_GT(name->localScale().x, 1.0f) << "the row of that name pulses";

  Run(1.0f);
  input.SetText("Fresh");
  TapObject(RowPart(0, "Create"));
  // Loading starts with the tap itself, which is why the refused attempts can be checked without
  // running more frames.
  EXPECT_TRUE(LoadUIAsync::instance()->loading());
  FinishLoad();
  EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "editor");
  EXPECT_EQ(maps().currentMap.name, "Fresh");
}

TEST_F(MapListTest, PlayOnTheNewMapRowIsIgnored) {
  OpenPanel();
  // Row 0's create button carries the edit tag; a play tag there must not load a map.
  engine::GameObject& create = const_cast<engine::Transform*>(RowPart(0, "Create"))->gameObject();
  // The tag decides what a tap on a row means, so changing it is enough to send the new-map row
  // down the other path.
  create.SetTag("FirstItem");
  TapObject(&create.transform());
  EXPECT_FALSE(LoadUIAsync::instance()->loading());
}

// The list's other handler asks for a new map's name in a popup before the editor opens.
TEST_F(MapListTest, TheNamePopupVariantChecksTheNameAtItsConfirm) {
  MapFiles::Write(Map(0, "Taken"));
  OpenPanel();
  engine::GameObject& listObject = list().editorMapList->gameObject();
  // Both handlers would answer the same tap. With this one disabled, a load can only come from the
  // handler under test.
  listObject.GetComponent<CreateMap_GridItemEvent>()->SetEnabled(false);
  engine::RectTransform& popupRect =
      engine::RectTransform::Create("NamePopup", listObject.transform().parent());
  auto& popup = popupRect.gameObject().AddComponent<UIScene>();
  engine::RectTransform& fieldRect = engine::RectTransform::Create("Field", &popupRect.transform());
  auto& field = fieldRect.gameObject().AddComponent<engine::InputField>();
  // The popup starts hidden, so finding it active after the tap shows that the handler opened it.
  popup.gameObject().SetActive(false);
  auto& clicks = listObject.AddComponent<Map_ItemEvent>();
  // The handler gets its popup, name field and list by reference and has to be wired before the
  // first tap.
  clicks.enterNamePopUp = popup;
  clicks.inputField = field;
  clicks.tmpList = listObject.transform();

  TapObject(RowPart(0, "Create"));
  Run(0.5f);
  EXPECT_TRUE(popup.gameObject().activeSelf()) << "the new-map row asks for a name";
  EXPECT_EQ(clicks.index, 0);
  EXPECT_FALSE(LoadUIAsync::instance()->loading());

  field.SetText("");
  // confirm() applies the same three outcomes as the Create button: an empty name is logged, a
  // taken one pulses its row, and a free one starts the editor.
  clicks.confirm();
  EXPECT_TRUE(log_.Contains("please enter map name"));
  EXPECT_FALSE(LoadUIAsync::instance()->loading());
  field.SetText("Taken");
  clicks.confirm();
  // A short run lets the pulse grow before its scale is measured.
  Run(0.1f);
  EXPECT_GT(RowPart(1, "Name")->localScale().x, 1.0f) << "the row of that name pulses";
  EXPECT_FALSE(LoadUIAsync::instance()->loading());

  Run(1.0f);
  field.SetText("Fresh");
  clicks.confirm();
  EXPECT_TRUE(LoadUIAsync::instance()->loading());
  FinishLoad();
  EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "editor");
  EXPECT_EQ(maps().currentMap.name, "Fresh");
}

TEST(ThumbnailFraming, SizesForBoxesOnAPortraitScreen) {
  struct Case {
    const char* what;
    float left, right, top, bottom;
    float size;
    int width, height;
  };
  // In the rows with a real box the size is half the shorter side: 100 / 2 = 50 in the first two
  // and 0.001 / 2 = 0.0005 for the needle. The longer side fills the screen, 540 across or 960
  // down. A box without area falls back to the map box, even if only one side is zero, and the
  // needle's width is held at one pixel instead of rounding to none.
  const Case cases[] = {
      {"twice as wide as tall", -100, 100, 50, -50, 50, 540, 180},
      {"four times as tall as wide", -50, 50, 200, -200, 50, 160, 960},
      {"empty: the map box", 0, 0, 0, 0, 750, 540, 270},
      {"a zero side: the map box", 0, 10, 0, 0, 750, 540, 270},
      {"a needle: at least a pixel", 0, 0.001f, 1000, 0, 0.0005f, 1, 960},
  };
  for (const Case& c : cases) {
    const auto f = ScreenshotHandler::Frame(c.left, c.right, c.top, c.bottom, 540, 960);
    // The tolerance is a thousandth of the expected size, because the sizes run from 0.0005 to 750
    // and a fixed one would let the needle pass with any small value.
    EXPECT_NEAR(f.orthographicSize, c.size, c.size * 1e-3f) << c.what;
    EXPECT_EQ(f.width, c.width) << c.what;
    EXPECT_EQ(f.height, c.height) << c.what;
  }
}

TEST_F(MapListTest, ASavedMapPlaysHeadlessAndAnUnknownOneIsRefused) {
  Map map(1, "Headless");
  // A single ground 200 wide and 6 high, centred at (60, -30), is the whole map.
  map.objectsByTypes.push_back({"Ground", {{60, -30, 200, 6, 1, 0}}});
  ASSERT_TRUE(MapFiles::Write(map));
  HeadlessRunOptions options;
  options.map = "Headless";
  options.power = 0.2f;
  std::string error;
  const auto report = PlayHeadlessRun(options, error);
  ASSERT_TRUE(report) << error;
  EXPECT_EQ(report->levelName, "Headless");
  // Any ending will do; the point is that the run came to one.
  EXPECT_NE(report->ended, RunEnd::None);
  EXPECT_NE(report->Format(options).find("map \"Headless\""), std::string::npos);

  options.map = "Nowhere";
  // An unknown name gives no report, and the error must mention the name so that the caller can
  // see which map was asked for.
  EXPECT_FALSE(PlayHeadlessRun(options, error));
  EXPECT_NE(error.find("Nowhere"), std::string::npos);
}

}  // namespace
