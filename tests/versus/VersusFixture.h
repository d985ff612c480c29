#pragma once

#include "tests/support/EngineTest.h"

class Doll;
class GameControllerOnlineFake;
class IngameUIControllerOnlineFake;

// A test with the scene "OnlineFake" built over a fresh profile on level 0, set up and
// waiting in PREGAME_READY.
class VersusFixture : public testing_support::EngineTest {
 protected:
  // Loads the scene with the stored choices as they stand and runs frames until the match is
  // set up.
  void SetUpMatch(int level = 0);
  // Frames of 1/60 s of real time for `seconds` of real time.
  void RunReal(float seconds);
  // Frames until the match reaches POSTGAME or `seconds` of real time pass.
  void RunUntilEnd(float seconds);

  GameControllerOnlineFake& match() const;
  IngameUIControllerOnlineFake& hud() const;
  Doll& mine() const;
  Doll& theirs() const;
};
