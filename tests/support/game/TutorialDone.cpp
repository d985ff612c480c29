/*
 * Marks the tutorial as done, either through a live PlayerPersistentData or by writing the same
 * two values straight into the PlayerPrefs store of a folder.
 */
#include "tests/support/game/TutorialDone.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/prefs/PlayerPrefs.h"
#include "foundation/save/PlayerKeys.h"
#include "foundation/save/PlayerPersistentData.h"

namespace {

constexpr int kFinishedRuns = 2;  // past the first two runs' sequences

}  // namespace

void StoreTutorialDone(PlayerPersistentData& player) {
  // The larger count wins: 0 stored runs become 2, while 5 stay 5.
  player.SetCountFinishLevel(std::max(player.CountFinishLevel(), kFinishedRuns));
  player.SetTutorialState(TutorialState::Done);
}

void StoreTutorialDone(const std::filesystem::path& dataDir) {
  engine::Engine engine;
  engine::PlayerPrefs::Open(dataDir);
  const std::string_view runs = player_keys::CountFinishLevel.name;
  engine::PlayerPrefs::SetInt(runs, std::max(engine::PlayerPrefs::GetInt(runs), kFinishedRuns));
  engine::PlayerPrefs::SetInt(player_keys::TutorialState.name,
                              static_cast<int>(TutorialState::Done));
  // Saved last, once both values are set.
  engine::PlayerPrefs::Save();
}
