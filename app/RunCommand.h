#pragma once

#include <functional>
#include <string>

struct Options;

// --headless --run: plays the run the options name in an engine of its own and prints its score
// sheet. Without --data-dir the run keeps its files in a scratch folder (never synced to disk,
// removed at the end), so simulating never touches the player's profile; a --map is then read
// from the folder `playerDataDir` gives (the per-user one, asked only then). Returns the exit
// code.
int PlayRunCommand(const Options& options, const std::function<std::string()>& playerDataDir);

// --headless --versus: plays the match the options name in an engine of its own (in a
// scratch data folder without --data-dir) and prints its report. Returns the exit code.
int PlayVersusCommand(const Options& options);
