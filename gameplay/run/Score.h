#pragma once

#include <cstdint>

#include "engine/core/Event.h"
#include "gameplay/run/ScoreType.h"

// One player's score sheet for one run: a total and one tally per kind of points. A plain
// object owned by its controller. Invariant: totalScore is the sum of the six tallies.
class Score {
 public:
  std::int64_t totalScore = 0;
  std::int64_t damageScore = 0;
  std::int64_t airScore = 0;
  std::int64_t flipScore = 0;
  std::int64_t boneBreakScore = 0;
  std::int64_t vehicleScore = 0;
  std::int64_t dismemberScore = 0;

  // Raised with the new total after every change.
  engine::Event<std::int64_t> OnScoreChange;

  // Adds `amount` (negative lowers the sums) to the total and to the tally of `type`, then
  // raises OnScoreChange. Dropped while the single-player run controller exists and is not
  // SIMULATING; without that controller every call counts. A type outside SCORE_TYPE
  // changes only the total. `canNotice` asks for a praise notice; the sums ignore it.
  void addScore(std::int64_t amount, SCORE_TYPE type, bool canNotice);
  // All sums to 0, then OnScoreChange(0).
  void ResetScore();

  // The tally of `type`; 0 outside SCORE_TYPE.
  std::int64_t tally(SCORE_TYPE type) const;

 private:
  // The tally field of `type` on `self` (const or not); null outside SCORE_TYPE.
  template <class Self>
  static auto TallyOf(Self& self, SCORE_TYPE type) -> decltype(&self.damageScore);
};
