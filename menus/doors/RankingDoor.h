#pragma once

// The menu's door to the leaderboard popup (it may stand before the versus match does).
// Registered through Seam by the leaderboard while it stands; until then the door reports
// closed and a call that still arrives does nothing.
class RankingDoor {
 public:
  virtual ~RankingDoor() = default;

  // The leaderboard popup stands.
  virtual bool open() const { return false; }
  // Opens the leaderboard popup.
  virtual void OpenRanking() {}
};
