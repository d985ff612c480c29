/*
 * Presses the developer keys in a running game and checks what the tools leave behind: a picture,
 * a launched doll, unlocked items or a used bomb. The fixture switches the tools on, Press sends a
 * key down and up, and the following Frames(1) lets the tools react. The tests start a run first,
 * because the tools are checked against its doll, HUD and kits.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "content/scenes/DevTools.h"
#include "engine/core/Find.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Input.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/catalogue/GameData.h"
#include "foundation/save/ItemOwnership.h"
#include "gameplay/devtools/CaptureScreenshot.h"
#include "gameplay/devtools/CropGamePlay.h"
#include "gameplay/kits/Bomb.h"
#include "gameplay/kits/Kit.h"
#include "gameplay/ragdoll/Doll.h"
#include "gameplay/ragdoll/DollPart.h"
#include "gameplay/run/GameController.h"
#include "gameplay/screens/IngameUIController.h"
#include "tests/support/game/RunScreenTest.h"

namespace {

namespace fs = std::filesystem;

class DevToolsTest : public RunScreenTest {
 protected:
  // Runs before the test body, so the tools are on before a run starts.
  DevToolsTest() { EnableDevTools(); }

  static void Press(engine::KeyCode key) {
    engine::Input::KeyDown(key);
    engine::Input::KeyUp(key);
  }
  static bool Owns(const std::string& key) {
    const auto owned = ItemOwnership::Owned();
    return std::find(owned.begin(), owned.end(), key) != owned.end();
  }
  // Needs a current run with a doll, as the pointers on the way to the hip are not checked.
  static float HipSpeed() {
    const Doll* doll = GameController::instance()->currentDoll();
    return glm::length(doll->hip->rigidbody->velocity());
  }
};

TEST_F(DevToolsTest, TheScreenshotKeyMakesItsFolderWritesTheFileThenLogsAndOverwrites) {
  StartRun();
  auto* capture = engine::FindObjectOfType<CaptureScreenshot>();
  ASSERT_NE(capture, nullptr);
  const fs::path file = capture->FilePath();
  EXPECT_EQ(file, fs::path(dataDir_.path()) / "Screenshots" / "screenshot.png");
  // The folder must be absent at first, or the test could not show that the tool creates it.
  ASSERT_FALSE(fs::exists(file.parent_path()));

  bool writtenWhenLogged = false;
  // The file is examined at the moment the line is logged, which proves the order: written first,
  // logged second. More than 3 bytes are asked for because the file planted below holds the 3
  // bytes of "old" and must not pass for a picture.
  engine::Log::SetCapture([&](engine::LogLevel, std::string_view line) {
    if (line.starts_with("saved: "))
      writtenWhenLogged = fs::exists(file) && fs::file_size(file) > 3;
  });
  Press(engine::KeyCode::P);
  Frames(1);
  EXPECT_TRUE(writtenWhenLogged);

  // A second press replaces the file.
  { std::ofstream(file, std::ios::trunc) << "old"; }
  writtenWhenLogged = false;
  Press(engine::KeyCode::P);
  Frames(1);
  // The capture refers to locals of this test, so it is taken off before they go.
  engine::Log::SetCapture({});
  EXPECT_TRUE(writtenWhenLogged);
  std::string signature(4, '\0');
  std::ifstream(file, std::ios::binary).read(signature.data(), 4);
  EXPECT_EQ(signature, "\x89PNG") << "the old file was replaced by a picture";
}

TEST_F(DevToolsTest, TheLauncherKeysFlyTheRunsDollAtTheirPowers) {
  const struct {
    engine::KeyCode key;
    float timeScale;  // space also stops the time
  } keys[] = {
      {engine::KeyCode::Q, 1.0f}, {engine::KeyCode::W, 1.0f}, {engine::KeyCode::Space, 0.0f}};
  std::vector<float> speeds;
  for (const auto& k : keys) {
    // A new run per key gives each launch its own start; the cleared log ensures that "Play" comes
    // from this key.
    StartRun();
    log_.Clear();
    Press(k.key);
    Frames(1);
    EXPECT_TRUE(log_.Contains("Play"));
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), k.timeScale);
    // Space leaves the time scale at 0; time must run again before the next frame can move the
    // doll.
    engine::Time::SetTimeScale(1.0f);
    Frames(1);
    speeds.push_back(HipSpeed());
    EXPECT_GT(speeds.back(), 0.0f);
  }
  EXPECT_LT(speeds[0], speeds[1]) << "Q launches at 0.1, W at 0.8";
}

TEST_F(DevToolsTest, TheRecordingSwitchTogglesTheHudAndUnlocksEveryDollAndVehicle) {
  StartRun();
  auto* crop = engine::FindObjectOfType<CropGamePlay>();
  ASSERT_NE(crop, nullptr);
  ASSERT_EQ(crop->uiCanvas.get(), &hud().gameObject());
  const GameData& data = *GameData::instance();
  // The last doll must not be owned yet, or the loop below would prove nothing about the key.
  ASSERT_FALSE(Owns("DOLL" + std::to_string(data.dollPoolPrefab.size() - 1)));

  Press(engine::KeyCode::U);
  Frames(1);
  EXPECT_FALSE(hud().gameObject().activeSelf());
  for (std::size_t i = 0; i < data.dollPoolPrefab.size(); ++i)
    EXPECT_TRUE(Owns("DOLL" + std::to_string(i))) << i;
  for (std::size_t i = 0; i < data.vehiclePoolPrefab.size(); ++i)
    EXPECT_TRUE(Owns("VEHICLE" + std::to_string(i))) << i;
  Press(engine::KeyCode::U);
  Frames(1);
  EXPECT_TRUE(hud().gameObject().activeSelf());
}

TEST_F(DevToolsTest, TheFreeBombIsAHiddenBombKitAndUsed) {
  StartRun();
  run().startSimulate(0.5f);
  CropGamePlay::freebomb();
  const auto* bomb = dynamic_cast<const Bomb*>(run().currentKit());
  ASSERT_NE(bomb, nullptr);
  EXPECT_TRUE(bomb->isBlowUp) << "fired at once";
  // The blast takes the bomb's picture; one left over stays hidden.
  const auto* sprite = bomb->gameObject().GetComponentInChildren<engine::SpriteRenderer>(true);
  EXPECT_TRUE(!sprite || !sprite->enabled());

  // The key does the same.
  StartRun();
  run().startSimulate(0.5f);
  Press(engine::KeyCode::B);
  Frames(1);
  // Kit 3 is the bomb, so the key spawned the same kit as the direct call.
  EXPECT_EQ(run().spawner.lastKitID, 3);
  EXPECT_FALSE(log_.Contains("no template"));
}

}  // namespace
