#pragma once

#include <string>

#include "gameplay/props/MissionType.h"

// A level's special unlock mission. Its completion is stored under prefKey() for good.
struct UnlockMission {
  bool doneFromStart = false;  // completed already when the current run was set up
  MissionType missionType = MissionType::None;
  int amount = 0;          // the target score or number of plays
  std::string itemUnlock;  // the item key granted, or coins in decimal for PlayAmountForGold
  int unlockSID = 0;       // the stored id
  std::string content;     // the text the mission toast shows

  // "UnlockMission:" followed by unlockSID.
  std::string prefKey() const;
  // The stored completion (default 0) is 1.
  bool doneMission() const;
  // Completes the mission when the run met its condition: stores 1 under prefKey() and grants
  // itemUnlock (or, for PlayAmountForGold, its coins). A completed mission pays nothing more.
  void CheckDoneMission(int point, int amountPlay, bool breakPart) const;
  const std::string& GetContent() const { return content; }
};
