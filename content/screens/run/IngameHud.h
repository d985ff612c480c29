#pragma once

class GameController;
class IngameUIController;

// Builds the run's canvas for `run`: the HUD (score, best, pause, the buttons before and
// during the flight, the countdown), the power bar, the pause panel, the end-of-run screen,
// the mission widget, the tutorial's overlay and the reward popup, and the scene references
// the tutorial uses. The run controller's
// buttons and countdown label are set to the HUD's.
IngameUIController& BuildIngameHud(GameController& run);
