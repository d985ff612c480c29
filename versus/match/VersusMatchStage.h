#pragma once

class GameControllerOnlineFake;

// Registers the match as the versus stage the kits, explosives and the power bar ask
// (camera shake, explosion source, use-kit button, state, the player's launch) for as long as
// `match` stands; once it is gone the stage answers that no match stands.
void RegisterVersusMatchStage(GameControllerOnlineFake& match);
