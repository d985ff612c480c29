#pragma once

class GameController;
class IngameUIController;

// Builds the earlier run screens' canvas for `run`: the run's HUD over the earlier power bar
// (launch, ready and the late reset), the score and best rows, the item and pose buttons
// before the launch, the kit and eject buttons in flight, the pause popup, the earlier item
// picker and end-of-run screen, and their captions set from the language pack.
IngameUIController& BuildFirstGenerationRunHud(GameController& run);
