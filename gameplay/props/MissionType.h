#pragma once

// What completes a level's unlock mission.
enum class MissionType : int {
  None = 0,
  Score = 1,             // a run's total score reaches the amount
  ScoreWithVehicle = 2,  // nothing completes it yet
  PlayAmount = 3,        // the level has been played the amount of times
  BreakPart = 4,         // the head broke in a run
  PlayAmountForGold = 5  // played the amount of times; pays coins instead of an item
};
