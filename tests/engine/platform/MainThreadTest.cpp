/*
 * Checks the queue that hands calls to the main thread: posted calls wait for a frame, delayed
 * ones for real time, and those made through a scope die with it. Each test posts first, then runs
 * frames and looks at what ran.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <vector>

#include "engine/core/Time.h"
#include "engine/platform/MainThread.h"
#include "tests/support/EngineTest.h"

namespace {

using testing_support::EngineTest;

class MainThreadTest : public EngineTest {};

TEST_F(MainThreadTest, PostedCallsRunOnTheNextFrameInOrderAndAFailureIsContained) {
  std::vector<int> ran;
  engine::MainThread::Post([&] { ran.push_back(1); });
  engine::MainThread::Post([] { throw std::runtime_error("boom"); });
  engine::MainThread::Post([&] {
    ran.push_back(2);
    // Posted while the queue runs: waits for the frame after.
    engine::MainThread::Post([&] { ran.push_back(3); });
  });
  EXPECT_TRUE(ran.empty());
  Frames(1);
  EXPECT_EQ(ran, (std::vector<int>{1, 2}));
  EXPECT_TRUE(log_.Contains("boom"));
  Frames(1);
  EXPECT_EQ(ran, (std::vector<int>{1, 2, 3}));
}

TEST_F(MainThreadTest, PostAfterCountsRealTimeSoAPauseDoesNotHoldIt) {
  engine::Time::SetTimeScale(0.0f);
  int ran = 0;
  engine::MainThread::PostAfter(0.5f, [&] { ++ran; });
  Frames(20, 0.02f);  // 0.4 s
  EXPECT_EQ(ran, 0);
  // Ten more frames bring the total to 0.6 s, past the 0.5 s delay, although the time scale is 0.
  Frames(10, 0.02f);
  EXPECT_EQ(ran, 1);
}

TEST_F(MainThreadTest, AScopeDropsItsCallsOnceItIsGone) {
  int ran = 0;
  auto scope = std::make_unique<engine::CallbackScope>();
  scope->Post([&] { ++ran; });
  scope->PostAfter(0.1f, [&] { ++ran; });
  auto guarded = scope->Guard([&] { ++ran; });
  scope.reset();
  // The guarded wrapper outlives its scope and may still be called; it then does nothing.
  guarded();
  Frames(30);
  EXPECT_EQ(ran, 0);
}

}  // namespace
