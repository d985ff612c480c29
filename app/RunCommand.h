#pragma once

#include <string>

struct Options;

// --headless --run: plays the run the options name in an engine of its own and prints its score
// sheet. Without --data-dir the run keeps its files in a temporary folder, so simulating never
// touches the player's profile; a --map is then read from `playerDataDir` (the per-user
// folder). Returns the exit code.
int PlayRunCommand(const Options& options, const std::string& playerDataDir);

// --headless --versus: plays the match the options name in an engine of its own (in a
// temporary data folder without --data-dir) and prints its report. Returns the exit code.
int PlayVersusCommand(const Options& options);
