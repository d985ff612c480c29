#pragma once

#include <filesystem>

class PlayerPersistentData;

// A returning player's stored progress: at least two finished runs and the tutorial done, so
// no tutorial sequence covers the run's screens. For suites that tap the HUD through the
// canvas; the tutorial's own suites play it.
void StoreTutorialDone(PlayerPersistentData& player);
// The same progress written into the store of the data folder `dataDir` (created when
// missing), for a game process started on it. Makes an engine of its own: call it while no
// other engine lives.
void StoreTutorialDone(const std::filesystem::path& dataDir);
