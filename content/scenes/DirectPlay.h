#pragma once

// Development starts of the window build.
namespace direct_play {

// Plays level `levelID` as soon as the boot flow has reached the menu: the level becomes the
// catalogue's choice and the gameplay scene loads. An unknown id is logged and the menu stays.
void PlayLevelFromBoot(int levelID);

// Launches every run at `power` (0 to 1) through the pointer: presses the power bar's launch
// button, releases it once the rising fill reaches the power, and once the end-of-run screen
// has paid and shown its buttons, replays until `runs` runs are played, then quits the app.
void AutoLaunch(float power, int runs = 1);

}  // namespace direct_play
