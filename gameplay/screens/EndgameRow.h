#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "foundation/widgets/TextLabel.h"

// One counted row of the end-of-run screen: its label and the value it counts up to.
struct EndgameRow {
  engine::Ref<TextLabel> label;
  std::int64_t value = 0;

  // The amount added per fixed step so that the row arrives in about `timeRun` seconds of game
  // time: value × deltaTime ÷ timeRun. A delta that is not positive (the time scale was 0 when
  // the row started) counts as one fixed step, and a non-positive timeRun as no wait, so the
  // count always arrives.
  double Step(float deltaTime, float fixedDeltaTime, float timeRun) const;
  // The count after one more step from `current`: never back, never past the value.
  double Next(double current, double step) const;
  // Shows `current`'s whole part; the value itself once the count has arrived.
  void Show(double current) const;
  bool Arrived(double current) const { return !(current < static_cast<double>(value)); }
};

// Counts `rows` up one after another, one step per fixed physics step, each row's step fixed
// when it starts (Step with the frame time, at least `leastStep`); ends when the last row has
// arrived.
engine::Routine CountUpRows(std::vector<EndgameRow> rows, float timeRun, double leastStep = 0.0);
