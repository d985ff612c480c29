/*
 * Keeps one run's points as a total and per-kind tallies, with TallyOf as the single mapping from
 * kind to field for both reading and adding.
 */
#include "gameplay/run/Score.h"

#include "gameplay/run/GameController.h"

void Score::addScore(std::int64_t amount, SCORE_TYPE type, bool /*canNotice*/) {
  if (const GameController* run = GameController::instance();
      run && run->State() != GAMESTATE::SIMULATING)
    return;
  // Both sums are updated before the event, so a listener reading the sheet sees them agree: 50
  // AIR points raise totalScore and airScore by 50 first.
  totalScore += amount;
  if (std::int64_t* t = TallyOf(*this, type)) *t += amount;
  OnScoreChange.Invoke(totalScore);
}

void Score::ResetScore() {
  totalScore = damageScore = airScore = flipScore = boneBreakScore = vehicleScore = dismemberScore =
      0;
  OnScoreChange.Invoke(0);
}

std::int64_t Score::tally(SCORE_TYPE type) const {
  const std::int64_t* t = TallyOf(*this, type);
  return t ? *t : 0;
}

// A template so that the const tally() gets a pointer to const and addScore a writable one.
template <class Self>
auto Score::TallyOf(Self& self, SCORE_TYPE type) -> decltype(&self.damageScore) {
  switch (type) {
    case SCORE_TYPE::DAMAGE:
      return &self.damageScore;
    case SCORE_TYPE::AIR:
      return &self.airScore;
    case SCORE_TYPE::FLIP:
      return &self.flipScore;
    case SCORE_TYPE::BONEBREAK:
      return &self.boneBreakScore;
    case SCORE_TYPE::VEHICLE:
      return &self.vehicleScore;
    case SCORE_TYPE::DISMEMBER:
      return &self.dismemberScore;
  }
  return nullptr;
}
