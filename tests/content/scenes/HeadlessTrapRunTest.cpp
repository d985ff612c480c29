#include <gtest/gtest.h>

#include <random>
#include <string>

#include "content/scenes/HeadlessRun.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "tests/support/EngineTest.h"
#include "tests/support/game/HeadlessRuns.h"

namespace {

constexpr int kPropCount = 13;  // the catalogue's props, 0 to 12

class HeadlessTrapRun : public testing_support::EngineTest {};

TEST_F(HeadlessTrapRun, EveryPropStandsOnASlotAndTheRunEndsInsideTheLevel) {
  for (int id = 0; id < kPropCount; ++id) {
    SCOPED_TRACE(id);
    HeadlessRunOptions options;
    options.level = 7;  // the alley: its slots stand in the doll's way
    options.power = 0.45f;
    options.seed = static_cast<std::uint64_t>(id) + 1;
    options.props = {{0, id}, {1, id}};
    ExpectRunEndsInsideItsLevel(options);
  }
}

// Random levels (each has two slots or more), powers and props on random slots, one run after
// another in one engine.
TEST_F(HeadlessTrapRun, RandomPropsOnRandomSlotsNeverBreakARun) {
  std::mt19937 pick(1717);
  std::uniform_int_distribution<int> prop(0, kPropCount - 1), slot(0, 1);
  for (int i = 0; i < 60; ++i) {
    HeadlessRunOptions options = RandomRunOptions(pick);
    const int first = slot(pick);
    options.props = {{first, prop(pick)}};
    if (pick() % 2) options.props.push_back({1 - first, prop(pick)});
    ExpectRunEndsInsideItsLevel(options);
  }
}

}  // namespace
