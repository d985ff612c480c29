#pragma once

#include <random>

#include "content/scenes/HeadlessRun.h"

// Options with the level, doll, power and seed drawn from `pick`; the rest as in `base`.
HeadlessRunOptions RandomRunOptions(std::mt19937& pick, HeadlessRunOptions base = {});

// Plays the run in the current engine and checks that it ended inside its level with every
// number finite; a failure shows the printed sheet.
void ExpectRunEndsInsideItsLevel(const HeadlessRunOptions& options);
