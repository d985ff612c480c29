#pragma once

struct Options;

// --headless --run: plays the run the options name in an engine of its own and prints its score
// sheet. Without --data-dir the run keeps its files in a temporary folder, so simulating never
// touches the player's profile. Returns the exit code.
int PlayRunCommand(const Options& options);
