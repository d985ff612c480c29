#pragma once

// An achievement row whose prize the reward popup offers (the achievements list's row
// implements it).
class AchievementPrize {
 public:
  virtual ~AchievementPrize() = default;
  // The coin prize.
  virtual int prize() const = 0;
  // Takes the prize.
  virtual void TakePrize() = 0;
};
