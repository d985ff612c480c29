#pragma once

// The tutorial's progress, stored as its number.
enum class TutorialState : int {
  NotComeThrough = 0,
  JustTakeATicket = 1,
  HaventSeenCustomFace = 2,
  Done = 3
};
