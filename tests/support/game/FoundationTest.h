#pragma once

#include <chrono>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "foundation/widgets/CoinPane.h"
#include "foundation/save/PlayerPersistentData.h"
#include "foundation/save/codec/LocalClock.h"
#include "tests/support/EngineTest.h"

// An engine test with a fixed wall clock (7 March 2024, 09:05 local time) and helpers that
// build the foundation's services the way the scenes do.
class FoundationTest : public testing_support::EngineTest {
 protected:
  FoundationTest();
  ~FoundationTest() override;

  // A coin pane (visible) and a player data store in the active scene, woken and started.
  PlayerPersistentData& MakeStore();
  TextLabel& coinLabel() { return *coinLabel_; }

  // Runs frames of 0.02 s real time, one per coin-label step.
  void CoinSteps(int count) { Frames(count, 0.02f); }

  LocalClock::TimePoint now_;
  engine::Ref<TextLabel> coinLabel_;
  engine::Ref<engine::GameObject> coinPane_;
};
