#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/platform/Connectivity.h"
#include "foundation/catalogue/GameData.h"
#include "foundation/save/PlayerPersistentData.h"
#include "menus/Recycled_LevelItemUI.h"
#include "menus/Recycled_MenuUIController.h"
#include "tests/support/EngineTest.h"

namespace engine {
class DesktopAdNetwork;
class DesktopAnalytics;
class Texture;
}  // namespace engine

// An engine test with the game's scene list and persistent services (the facade among them),
// the platform's desktop stand-ins (ads that load in 0.5 s and wait for their close button)
// and helpers to open the menu as the game does.
class MenuTest : public testing_support::EngineTest {
 protected:
  MenuTest();
  ~MenuTest() override;

  // Loads the scene "menu" and runs its first frames; again, it is a return from a run.
  void OpenMenu();
  void ReloadMenu() { OpenMenu(); }
  // Runs frames of 0.02 s for `seconds`.
  void Run(float seconds);

  void SetInternet(bool on);
  // Runs until a rewarded ad is loaded.
  void WaitForRewardedAd();
  // Presses the shown ad's close button and runs until its callbacks have run.
  void CloseAd();

  Recycled_MenuUIController& hub() const;
  PlayerPersistentData& store() const;
  GameData& catalogue() const;
  // The active cards under the level grid, in list order.
  std::vector<Recycled_LevelItemUI*> Cards() const;
  // The ids of Cards().
  std::vector<int> CardIds() const;
  // The last toast ("" when none showed).
  std::string toast() const;
  engine::DesktopAdNetwork& ads() const;
  engine::DesktopAnalytics& analytics() const;
};

// A level as the catalogue holds it, named "Level <id>".
LevelTemplate TestLevel(int id, int price, int adsToUnlock = 0);

// Distinct colours over a coarse grid of a picture: a blank or single-colour screen has very
// few, a finished screen many.
std::size_t DistinctColours(const engine::Texture& picture);

// Screens drawn by the software renderer at the default window size (540 x 960); false when
// the software screen cannot be used.
bool DrawOnSoftwareScreen();
// The screen as drawn now; with TUMBRA_SHOTS_DIR set it is kept there as `name`.png for a look
// by eye.
std::shared_ptr<engine::Texture> Shot(const std::string& name);
