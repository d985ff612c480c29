#pragma once

class GameControllerOnlineFake;
class IngameUIControllerOnlineFake;

// The versus scene's canvas: the HUD (both totals, names and avatars, the clock, the camera
// switch, the pre-launch and flight buttons, the kit grid, the power bar and the end count),
// the versus end screen, the reward popup and the booster popup, wired to `match`.
IngameUIControllerOnlineFake& BuildVersusHud(GameControllerOnlineFake& match);
