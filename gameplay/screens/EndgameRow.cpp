/*
 * Animates the rows of the result screen: the routine fixes a step per row, then alternates Next
 * and Show until the row has arrived.
 */
#include "gameplay/screens/EndgameRow.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"

double EndgameRow::Step(float deltaTime, float fixedDeltaTime, float timeRun) const {
  const double magnitude = std::abs(static_cast<double>(value));
  // Written as a negation so that a NaN also ends the wait. Otherwise a value of 300 at 0.02 s
  // over 2 s gives 3 per step.
  if (!(timeRun > 0.0f)) return magnitude;
  const float dt = deltaTime > 0.0f ? deltaTime : fixedDeltaTime;
  if (!(dt > 0.0f)) return magnitude;
  return magnitude * static_cast<double>(dt) / static_cast<double>(timeRun);
}

double EndgameRow::Next(double current, double step) const {
  const double target = static_cast<double>(value);
  // A negative value is below the starting 0, so the minimum lands on it in the first step.
  return std::min(std::max(current + step, current), target);
}

void EndgameRow::Show(double current) const {
  TextLabel* text = label.get();
  if (!text) return;
  if (Arrived(current))
    text->SetText(std::to_string(value));
  else
    text->SetText(std::to_string(static_cast<std::int64_t>(std::floor(current))));
}

// Takes the rows by value, because the routine outlives the caller's statement and reads them
// after each wait.
engine::Routine CountUpRows(std::vector<EndgameRow> rows, float timeRun, double leastStep) {
  for (const EndgameRow& row : rows) {
    const double step = std::max(
        row.Step(engine::Time::deltaTime(), engine::Time::fixedDeltaTime(), timeRun), leastStep);
    double current = 0.0;
    // The body runs before the test, so a row worth 0 is still shown once.
    do {
      current = row.Next(current, step);
      row.Show(current);
      co_await engine::WaitForFixedUpdate{};
    } while (!row.Arrived(current));
  }
}
