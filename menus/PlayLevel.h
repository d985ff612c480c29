#pragma once

struct LevelTemplate;
class GameData;

// Plays `level` from a menu: the time scale back to 1 and the run's fixed step, the level
// and the free-trial flag left in the catalogue for the run, then the gameplay scene loads.
void PlayLevel(GameData* catalogue, const LevelTemplate& level, bool isFreeTrial);
