#pragma once

#include <optional>

// Development starts of the window build.
namespace direct_play {

// What the command line chose for the runs: a doll, a vehicle and a kit id (-1: none) played
// whether the profile owns them or not, and a level to play at once.
struct BootChoice {
  std::optional<int> level;
  std::optional<int> doll;
  std::optional<int> vehicle;
  std::optional<int> kit;
};

// Applies `choice` as soon as the boot flow has reached the menu: the doll, vehicle and kit
// become the player's choices, then the level becomes the catalogue's choice and the gameplay
// scene loads; the chosen items and level are played whether the profile owns them or not. An
// unknown id is logged, changes nothing and quits the app with exit code 1. A start straight
// into the scene "first-generation-run" (--scene) takes the same choice for its run.
void ChooseFromBoot(const BootChoice& choice);

// Launches every run at `power` (0 to 1) through the pointer: presses the power bar's launch
// button, releases it once the rising fill reaches the power, and once the end-of-run screen
// has paid and shown its buttons, replays until `runs` runs are played, then quits the app.
void AutoLaunch(float power, int runs = 1);

}  // namespace direct_play
