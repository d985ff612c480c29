/*
 * Drives the custom face screen through a face's whole life: opening a slot, picking a picture,
 * cropping it and saving it. The fixture prepares two face files and a temporary pictures folder,
 * then acts through the same hub, popup, picker and cropper calls throughout. The steps depend on
 * each other: the slot is tapped first, opening it brings up the picker, a pick brings up the
 * cropper, and only a confirmed crop is saved. The two tests at the end check the fitting and
 * cropping arithmetic without a menu.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/FileRead.h"
#include "engine/platform/DesktopAnalytics.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/Input.h"
#include "engine/render/Texture.h"
#include "foundation/save/CustomFaceFiles.h"
#include "foundation/save/FacePicture.h"
#include "menus/face/AddSlot_DataLoad.h"
#include "menus/face/CustomFace_GridItemEvent.h"
#include "menus/face/CustomFace_Item.h"
#include "menus/face/FaceCropExtension.h"
#include "menus/face/ImageCropper.h"
#include "menus/face/PicturePicker.h"
#include "tests/support/game/MenuTest.h"

namespace {

namespace fs = std::filesystem;
using engine::PlayerPrefs;

constexpr int kPrice = 500;

// A w x h picture with a colour that tells its corner apart.
std::shared_ptr<engine::Texture> Picture(int w, int h) {
  auto picture = engine::Texture::Create(w, h);
  // Red holds x and green holds y, both modulo 256, so a pixel read back from a crop tells which
  // source pixel it was. Pixel (300, 100), for example, has red 44 and green 100.
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      picture->SetPixel32(
          x, y, {static_cast<std::uint8_t>(x % 256), static_cast<std::uint8_t>(y % 256), 40, 255});
  return picture;
}

// Starts each test with face files for slots 0 and 1 and with the pictures folder pointing at an
// empty temporary one.
class CustomFaceTest : public MenuTest {
 protected:
  CustomFaceTest() {
    ::setenv("XDG_PICTURES_DIR", pictures_.path().c_str(), 1);
    // The face files have to be on disk before OpenFaces(), because the cells show a face only
    // where a readable picture exists.
    fs::create_directories(CustomFaceFiles::FolderPath());
    for (int slot : {0, 1}) Picture(64, 64)->SavePNG(CustomFaceFiles::PathOf(slot));
  }
  ~CustomFaceTest() override { ::unsetenv("XDG_PICTURES_DIR"); }

  // The pause of one frame lets the freshly built cells settle before a test looks at them.
  void OpenFaces() {
    OpenMenu();
    hub().PressedFaceCustomBtn();
    Frames(1, 0.02f);
  }
  CustomFace_GridItemEvent& events() const { return *hub().customFace_GridItemEvent; }
  engine::Transform& grid() const { return *hub().customFaceGrid; }
  // Takes a slot number, whereas Tap() takes a grid position. The no-face cell occupies position
  // 0, so slot n sits at position n + 1.
  CustomFace_Item& Cell(int slot) const { return *events().GetItemBrutely(slot); }
  // A tap on the cell at that position of the grid (0: the no-face cell).
  void Tap(int position) {
    // Position 3 is therefore the cell of slot 2. The press is delivered before the click, as a
    // real pointer would do it.
    engine::GameObject& cell = grid().GetChild(position)->gameObject();
    engine::PointerEventData data;
    data.pointerCurrentRaycast.gameObject = &cell;
    events().OnPointerDown(data);
    events().OnPointerClick(data);
  }
  AddSlot_DataLoad& popup() const { return *AddSlot_DataLoad::Instance(); }
  PicturePicker& picker() const { return *PicturePicker::Find(); }
  ImageCropper& cropper() const { return *ImageCropper::Find(); }
  std::string AddPicture(const std::string& name, int w, int h) {
    const std::string path = pictures_.path() + "/" + name;
    EXPECT_TRUE(Picture(w, h)->SavePNG(path));
    return path;
  }
  // Opens slot 2 for coins, picks `file` and crops it whole.
  void OpenAndCropSlot2(const std::string& file) {
    // A failed ASSERT in this helper leaves only the helper. The calling test runs on, and its own
    // checks then report the consequences.
    Tap(3);
    hub().OpenCustomFaceSlot(kPrice);
    ASSERT_TRUE(picker().IsOpen());
    picker().Pick(file);
    ASSERT_TRUE(cropper().IsOpen());
    cropper().Confirm();
  }

  // Members are built before the constructor body runs, so the path is ready when the environment
  // variable is set. They are destroyed after the destructor body, so the variable is cleared
  // first.
  testing_support::TempDir pictures_;
};

// Covers the three kinds of slot in a new profile and the way a pick survives a rebuild of the
// grid.
TEST_F(CustomFaceTest, AFreshProfileShowsTheNoFaceCellTwoFacesOneOpenableSlotAndElevenLocked) {
  OpenFaces();
  ASSERT_EQ(grid().childCount(), kFaceSlotCount + 1);
  CustomFace_Item& none = *hub().nonCustomFaceItem;
  EXPECT_EQ(events().currentPicked.get(), &none);
  EXPECT_TRUE(none.checkedIcon->activeSelf());
  EXPECT_EQ(catalogue().customFaceIndex, -1);
  for (int slot = 0; slot < kFaceSlotCount; ++slot) {
    SCOPED_TRACE(slot);
    const CustomFace_Item& cell = Cell(slot);
    // Slots 0 and 1 hold faces, slot 2 is the one that can be opened next, and slots 3 to 13 stay
    // locked. The plus sign is for a slot that is opened but empty, so no cell has it yet.
    EXPECT_EQ(cell.HasFace(), slot < 2);
    EXPECT_EQ(cell.unlock->activeSelf(), slot == 2);
    EXPECT_EQ(cell.addLock->activeSelf(), slot > 2);
    EXPECT_EQ(cell.eventHolder->raycastTarget, slot <= 2) << "locked cells ignore taps";
    EXPECT_FALSE(cell.plus->activeSelf());
  }
  // The openable cell is held in a static reference, which must follow the current grid whenever
  // cells are rebuilt or a slot is opened.
  EXPECT_EQ(CustomFace_Item::unlockableItem.get(), &Cell(2));
  // A rebuild replaces the cells and keeps the stored pick marked.
  Tap(2);
  // Position 2 is slot 1. The pick is stored as a slot number, and that is how it can be found
  // again once the old cell is gone.
  EXPECT_EQ(store().pickedCustomFace(), 1);
  hub().ShowCustomFace();
  ASSERT_EQ(grid().childCount(), kFaceSlotCount + 1);
  EXPECT_EQ(events().currentPicked.get(), &Cell(1));
  EXPECT_TRUE(events().fakeDollImage->enabled());
  EXPECT_EQ(catalogue().customFaceIndex, 1);
  // Picking the no-face cell stores -1 and also switches off the doll's face image.
  Tap(0);
  EXPECT_EQ(store().pickedCustomFace(), -1);
  EXPECT_FALSE(events().fakeDollImage->enabled());
}

TEST_F(CustomFaceTest, OpeningSlotTwoForCoinsAndSavingACropStoresTheFaceAndPicksIt) {
  store().SetCoin(1200);
  const std::string file = AddPicture("me.png", 512, 512);
  OpenFaces();
  Tap(3);
  EXPECT_EQ(popup().index, 2);
  EXPECT_EQ(popup().text->localizationKey, popup().des1);
  hub().OpenCustomFaceSlot(kPrice);
  // The price is taken when the slot is opened and not when a face is saved: 1200 - 500 = 700.
  EXPECT_EQ(store().Coin(), 700);
  // The state has one digit per slot: 2 for a stored face, 1 for an opened slot without one and 0
  // for a slot not opened. Slot 2 has just gone from 0 to 1.
  EXPECT_EQ(store().customFaceSlotState(), "22100000000000");
  EXPECT_EQ(analytics().Count("spend_virtual_currency"), 1);
  EXPECT_EQ(popup().text->localizationKey, popup().des3);
  EXPECT_TRUE(Cell(2).plus->activeSelf());
  // Opening slot 2 makes slot 3 the next one to open, and that cell starts to accept taps.
  EXPECT_EQ(CustomFace_Item::unlockableItem.get(), &Cell(3));
  EXPECT_TRUE(Cell(3).eventHolder->raycastTarget);

  ASSERT_TRUE(picker().IsOpen());
  EXPECT_EQ(picker().files(), std::vector<std::string>{file});
  picker().Pick(file);
  ASSERT_TRUE(cropper().IsOpen());
  cropper().Confirm();
  const FaceCropExtension& crop = *hub().faceCropExtension;
  // The holder's 400 units are only the size on screen. The crop keeps its 512 pixels, as the
  // saved file confirms further down.
  EXPECT_EQ(crop.croppedImageHolder->rectTransform().sizeDelta(), glm::vec2(400.0f, 400.0f));
  EXPECT_EQ(crop.croppedImageSize->text, "Image size: 512, 512");
  EXPECT_EQ(popup().text->localizationKey, popup().des2);

  hub().SaveCustomFaceAtCurrentSlot();
  // Saving moves slot 2 from 1 to 2 and picks it in the same step, in the store, the catalogue and
  // the grid.
  EXPECT_EQ(store().customFaceSlotState(), "22200000000000");
  EXPECT_EQ(store().pickedCustomFace(), 2);
  EXPECT_EQ(catalogue().customFaceIndex, 2);
  EXPECT_EQ(events().currentPicked.get(), &Cell(2));
  const auto saved = engine::Texture::LoadImageFile(CustomFaceFiles::PathOf(2));
  ASSERT_TRUE(saved);
  EXPECT_EQ(saved->width(), 512);
  // The picture is square and was cropped whole, so each pixel keeps its place: red is 300 % 256 =
  // 44 and green is 100.
  EXPECT_EQ(saved->GetPixel32(300, 100), (engine::Color32{300 % 256, 100, 40, 255}));
}

TEST_F(CustomFaceTest, ASecondOpenOfTheSameSlotChargesNothingAndACancelledPickKeepsItOpened) {
  store().SetCoin(1200);
  OpenFaces();
  Tap(3);
  hub().OpenCustomFaceSlot(kPrice);
  // Cancelling gives no coins back, but the slot stays at 1, so the player can return for a
  // picture later.
  picker().Cancel();
  EXPECT_EQ(store().customFaceSlotState(), "22100000000000");
  // Both ways of opening are tried on the slot already paid for. The balance stays at 700 and the
  // spend event is still counted once.
  hub().OpenCustomFaceSlot(kPrice);
  hub().PressedCustomFaceSlotAds();
  EXPECT_EQ(store().Coin(), 700);
  EXPECT_EQ(analytics().Count("spend_virtual_currency"), 1);
  EXPECT_TRUE(picker().IsOpen()) << "the opened slot went straight to the gallery";
  picker().Cancel();
  Tap(3);
  EXPECT_EQ(popup().text->localizationKey, popup().des3) << "an opened slot offers the choice";
}

TEST_F(CustomFaceTest, TooFewCoinsOpenNothing) {
  store().SetCoin(100);
  OpenFaces();
  Tap(3);
  hub().OpenCustomFaceSlot(kPrice);
  EXPECT_EQ(store().Coin(), 100);
  // The refusal comes before anything changes: no coins leave, slot 2 stays at 0 and the picker
  // does not open.
  EXPECT_EQ(store().customFaceSlotState(), "22000000000000");
  EXPECT_FALSE(picker().IsOpen());
  EXPECT_EQ(toast(), "Not enough coin, get more coin here");
}

TEST_F(CustomFaceTest, AFailedWriteKeepsTheSlotOpenedAndTheOldFile) {
  store().SetCoin(1200);
  // The picture is not square on purpose. The largest square within 100 x 80 has a side of 80,
  // which is the size the label shows below.
  const std::string file = AddPicture("me.png", 100, 80);
  std::ofstream(CustomFaceFiles::PathOf(2), std::ios::binary) << "old face";
  // The temporary file cannot be created where a folder stands.
  fs::create_directories(CustomFaceFiles::PathOf(2) + ".tmp/busy");
  OpenFaces();
  OpenAndCropSlot2(file);
  EXPECT_EQ(hub().faceCropExtension->croppedImageSize->text, "Image size: 80, 80");
  hub().SaveCustomFaceAtCurrentSlot();
  // The slot is paid for and stays at 1. It does not become 2 and is not picked, because both
  // depend on the file having been written.
  EXPECT_EQ(store().customFaceSlotState(), "22100000000000");
  EXPECT_EQ(store().pickedCustomFace(), -1);
  EXPECT_EQ(toast(), "The face could not be saved");
  // The face is written to a temporary file first, so a failure there leaves the bytes of the
  // earlier file untouched.
  EXPECT_EQ(engine::ReadFileText(CustomFaceFiles::PathOf(2)), "old face");
}

TEST_F(CustomFaceTest, AMissingFaceShowsThePlaceholderAndAStalePickReadsAsNone) {
  // One face file is gone and the other cannot be decoded. Both cells must show the same
  // placeholder and count as having no face.
  fs::remove(CustomFaceFiles::PathOf(1));
  std::ofstream(CustomFaceFiles::PathOf(0), std::ios::binary) << "not a picture";
  store().SetPickedCustomFace(5);  // slot 5 is locked
  OpenFaces();
  for (int slot : {0, 1}) {
    EXPECT_FALSE(Cell(slot).HasFace());
    EXPECT_TRUE(Cell(slot).missing->activeSelf());
  }
  // A stored pick that points at a slot without a face falls back to the no-face cell, and the
  // catalogue gets -1.
  EXPECT_EQ(events().currentPicked.get(), hub().nonCustomFaceItem.get());
  EXPECT_EQ(catalogue().customFaceIndex, -1);
}

TEST_F(CustomFaceTest, ADroppedFileIsPickedWhileThePickerIsOpen) {
  store().SetCoin(1200);
  const std::string file = AddPicture("elsewhere.png", 40, 60);
  // Moving the file out of the pictures folder leaves the picker's list empty, so the picture can
  // only arrive by being dropped.
  fs::rename(file, dataDir_.path() + "/dropped.png");
  OpenFaces();
  Tap(3);
  hub().OpenCustomFaceSlot(kPrice);
  EXPECT_TRUE(picker().files().empty());
  engine::Input::FileDropped(dataDir_.path() + "/dropped.png");
  // The drop is only announced to the input here. The picker takes it up during the next frame,
  // then closes and hands over to the cropper.
  Frames(1, 0.02f);
  EXPECT_FALSE(picker().IsOpen());
  ASSERT_TRUE(cropper().IsOpen());
  // The square starts as large as the shorter side allows, which is 40 in a 40 x 60 picture.
  EXPECT_EQ(cropper().square().pixelSide(), 40);
}

TEST_F(CustomFaceTest, PickedFilesThatAreNotPicturesOrTooLargeAreRefusedWithAToast) {
  store().SetCoin(1200);
  const std::string text = pictures_.path() + "/notes.png";
  std::ofstream(text) << "hello, this is text";
  // A PNG header declaring 100000 x 100000 pixels, and nothing after it.
  const std::string huge = pictures_.path() + "/huge.png";
  {
    // The inner block closes the stream, so the bytes are on disk before the file is loaded.
    std::ofstream out(huge, std::ios::binary);
    const unsigned char header[] = {0x89, 'P',  'N', 'G', '\r', '\n', 0x1a, '\n', 0,    0, 0,
                                    13,   'I',  'H', 'D', 'R',  0,    1,    0x86, 0xa0, 0, 1,
                                    0x86, 0xa0, 8,   6,   0,    0,    0,    0,    0,    0, 0};
    out.write(reinterpret_cast<const char*>(header), sizeof header);
  }
  struct Case {
    std::string path;
    const char* toast;
  };
  // The third path is never created, which covers a picture that disappears between being listed
  // and being picked.
  for (const Case& c : {Case{text, "Only PNG or JPEG pictures can be used"},
                        Case{huge, "This picture is too large"},
                        Case{pictures_.path() + "/gone.png", "This picture cannot be read"}}) {
    SCOPED_TRACE(c.path);
    const FacePicture picture = FacePicture::Load(c.path);
    EXPECT_FALSE(picture.texture);
    EXPECT_EQ(picture.refusal, c.toast);
  }
  OpenFaces();
  Tap(3);
  hub().OpenCustomFaceSlot(kPrice);
  picker().Pick(huge);
  EXPECT_FALSE(cropper().IsOpen());
  EXPECT_EQ(toast(), "This picture is too large");
  // The refusal comes after the slot was paid for, so the slot remains opened and another picture
  // can be picked.
  EXPECT_EQ(store().customFaceSlotState(), "22100000000000");
}

TEST(CustomFaceFitTest, CellsAndTheCropHolderFitTheirBoxes) {
  struct Case {
    int w, h;
    float cellScale;
    glm::vec2 holder;
  };
  // The longer side decides both results. A cell scales it to 160, so 512 gives 160 / 512 =
  // 0.3125, and the holder stretches it to 400, so 320 x 160 becomes 400 x 200. Pictures smaller
  // than the box are enlarged: 80 x 40 gets a cell scale of 2.
  for (const Case& c :
       {Case{160, 160, 1.0f, {400.0f, 400.0f}}, Case{512, 512, 0.3125f, {400.0f, 400.0f}},
        Case{320, 160, 0.5f, {400.0f, 200.0f}}, Case{100, 400, 0.4f, {100.0f, 400.0f}},
        Case{80, 40, 2.0f, {400.0f, 200.0f}}}) {
    SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
    EXPECT_FLOAT_EQ(CustomFace_Item::FitScale(c.w, c.h), c.cellScale);
    EXPECT_EQ(FaceCropExtension::HolderSize(c.w, c.h), c.holder);
  }
}

TEST(CropSquareTest, TheSquareZoomsAndMovesWithinThePicture) {
  // The square begins at the shorter side, 200, and is centred along the longer one: (400 - 200) /
  // 2 = 100.
  CropSquare square(400, 200);
  EXPECT_EQ(square.pixelSide(), 200);
  EXPECT_EQ(square.corner(), glm::ivec2(100, 0));
  // The second argument is the square's side on screen, which converts pointer distance into
  // pixels. Here 1000 units mean 2000 pixels, and the corner stops at the picture's edge.
  square.Drag({1000.0f, 0.0f}, 100.0f);  // the picture follows the pointer to the right
  EXPECT_EQ(square.corner(), glm::ivec2(0, 0));
  // Zooming keeps the centre. The square covered 0 to 200 with its centre at (100, 100), so a side
  // of 100 puts the corner at (50, 50).
  square.Zoom(2.0f);
  EXPECT_EQ(square.pixelSide(), 100);
  EXPECT_EQ(square.corner(), glm::ivec2(50, 50));
  // The side is now 100 pixels over 100 units, so 50 units move the corner by 50 pixels. Dragging
  // left and up moves the square right and down.
  square.Drag({-50.0f, -50.0f}, 100.0f);
  EXPECT_EQ(square.corner(), glm::ivec2(100, 100));
  // The zoom is limited to 8, and 200 / 8 = 25.
  square.Zoom(1000.0f);
  EXPECT_EQ(square.pixelSide(), 25) << "deepest zoom: 8 times";
  // Zooming out ends at the full side of 200. That fills the picture's height, so y can only be 0.
  square.Zoom(0.0001f);
  EXPECT_EQ(square.pixelSide(), 200);
  EXPECT_EQ(square.corner().y, 0);
  const auto cut = ImageCropper::Cut(*Picture(400, 200), square);
  ASSERT_TRUE(cut);
  EXPECT_EQ(cut->width(), 200);
  // The cut's first pixel comes from the square's corner, so its red value must be the corner's x
  // modulo 256.
  EXPECT_EQ(cut->GetPixel32(0, 0).r, square.corner().x % 256);
}

}  // namespace
