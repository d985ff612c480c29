/*
 * Drives coroutines, named calls and timers through simulated frames and checks when each one
 * resumes. Runner's routines write to its log at the points of interest, so the log's contents or
 * length show how far they have got. StartCoroutine runs a routine up to its first wait, and
 * Frames then supplies the passes that wake it. Tests that relaunch the engine must also drop the
 * fixture's cached runner, which belongs to the engine run before.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"
#include "engine/core/Timers.h"
#include "tests/support/EngineTest.h"

using namespace engine;

namespace {

class Runner : public Component {
 public:
  std::vector<std::string> log;
  float marked = -1.0f;

  Routine GameWait(float seconds) {
    log.push_back("begin");
    co_await WaitForSeconds{seconds};
    marked = Time::time();
    log.push_back("end");
  }
  Routine RealWait(float seconds) {
    co_await WaitForSecondsRealtime{seconds};
    marked = Time::unscaledTime();
    log.push_back("real");
  }
  Routine Child() {
    log.push_back("child.begin");
    co_await NextFrame{};
    log.push_back("child.end");
  }
  Routine Parent() {
    log.push_back("parent.begin");
    // Child runs up to its own first wait at once, and this routine goes on only when Child has
    // finished.
    co_await Child();
    log.push_back("parent.after");
    // The condition is read again on later passes, so a test releases the routine by setting the
    // flag from outside.
    co_await WaitUntil{[this] { return ready; }};
    log.push_back("parent.end");
  }
  Routine Forever() {
    // Ends only by being stopped, so the number of ticks in the log tells how many times it was
    // resumed, plus one for its start.
    for (;;) {
      log.push_back("tick");
      co_await NextFrame{};
    }
  }
  Routine Fixed() {
    co_await WaitForFixedUpdate{};
    log.push_back("fixed");
  }
  Routine WhileAndEndOfFrame() {
    co_await WaitWhile{[this] { return !ready; }};
    log.push_back("released");
    co_await WaitForEndOfFrame{};
    // The flag is set by LateUpdate, so the text shows on which side of that phase the wait
    // resumed.
    log.push_back(late ? "after late update" : "before late update");
  }
  Routine Throws() {
    co_await NextFrame{};
    throw std::runtime_error("routine broke");
  }
  bool ready = false;
  bool late = false;
  void LateUpdate() override { late = true; }
};

class RoutineTest : public testing_support::EngineTest {
 protected:
  Runner& runner() {
    // Created on first use, so a test can relaunch and set its time scale before the runner
    // exists.
    if (!runner_) runner_ = &GameObject::Create("runner")->AddComponent<Runner>();
    return *runner_;
  }
  Runner* runner_ = nullptr;
};

TEST_F(RoutineTest, RunsAtOnceUntilTheFirstWait) {
  runner().StartCoroutine(runner().GameWait(1.0f));
  EXPECT_EQ(runner().log, (std::vector<std::string>{"begin"}));
}

TEST_F(RoutineTest, GameTimeWaitsHoldWhilePausedAndStretchInSlowMotion) {
  struct Case {
    float scale;
    int framesBeforeEnd;  // 60 fps frames until one game second has passed
  };
  // The frame count is 60 divided by the scale: at 0.25 a frame adds 1/240 s of game time, so one
  // second takes 240 frames.
  for (const Case c : {Case{1.0f, 60}, Case{0.5f, 120}, Case{0.25f, 240}}) {
    Relaunch();
    // The cached pointer refers to an object of the previous launch; clearing it makes runner()
    // build a new one.
    runner_ = nullptr;
    Time::SetTimeScale(c.scale);
    runner().StartCoroutine(runner().GameWait(1.0f));
    // Stops one frame short, so that ending too early fails as well as ending too late.
    Frames(c.framesBeforeEnd - 1);
    EXPECT_EQ(runner().log.size(), 1u) << "scale " << c.scale;
    Frames(1);
    EXPECT_EQ(runner().log.size(), 2u) << "scale " << c.scale;
  }
  Relaunch();
  runner_ = nullptr;
  Time::SetTimeScale(0.0f);
  runner().StartCoroutine(runner().GameWait(0.1f));
  runner().StartCoroutine(runner().RealWait(0.5f));
  // Two real seconds, well past both waits, but game time stands still, so GameWait never reaches
  // "end".
  Frames(120);
  EXPECT_EQ(runner().log, (std::vector<std::string>{"begin", "real"}))
      << "real time runs while paused";
}

TEST_F(RoutineTest, NestedRoutinesRunToTheirEndFirst) {
  runner().StartCoroutine(runner().Parent());
  EXPECT_EQ(runner().log, (std::vector<std::string>{"parent.begin", "child.begin"}));
  // One frame ends the child and carries the parent on to its next wait, with no extra frame
  // between them.
  Frames(1);
  EXPECT_EQ(runner().log.back(), "parent.after");
  Frames(3);
  EXPECT_EQ(runner().log.back(), "parent.after");
  runner().ready = true;
  Frames(1);
  EXPECT_EQ(runner().log.back(), "parent.end");
}

TEST_F(RoutineTest, WaitWhileThenEndOfFrame) {
  runner().StartCoroutine(runner().WhileAndEndOfFrame());
  Frames(3);
  EXPECT_TRUE(runner().log.empty());
  runner().ready = true;
  // Earlier frames have already set this in LateUpdate; without the reset the check would pass
  // wherever the wait resumed.
  runner().late = false;
  Frames(1);
  EXPECT_EQ(runner().log, (std::vector<std::string>{"released", "after late update"}))
      << "the end-of-frame wait resumes in the same frame, after LateUpdate";
}

TEST_F(RoutineTest, StopByHandleAndStopAll) {
  RoutineHandle a = runner().StartCoroutine(runner().Forever());
  runner().StartCoroutine(runner().Forever());
  Frames(1);
  // Two routines tick once when started and once in the frame, which makes four. After one is
  // stopped, a frame adds a single tick.
  EXPECT_EQ(runner().log.size(), 4u);
  runner().StopCoroutine(a);
  Frames(1);
  EXPECT_EQ(runner().log.size(), 5u);
  runner().StopAllCoroutines();
  Frames(2);
  EXPECT_EQ(runner().log.size(), 5u);
}

TEST_F(RoutineTest, RoutinesEndWithTheirOwner) {
  struct Case {
    const char* what;
    void (*end)(Runner&);
  };
  // Lambdas without captures convert to plain function pointers, so each way of ending the owner
  // fits in the table.
  const Case cases[] = {
      {"disabled", [](Runner& r) { r.SetEnabled(false); }},
      {"object deactivated", [](Runner& r) { r.gameObject().SetActive(false); }},
      {"destroyed", [](Runner& r) { Object::Destroy(&r.gameObject()); }},
  };
  for (const Case& c : cases) {
    Relaunch();
    runner_ = nullptr;
    Runner& r = runner();
    // Its other routines, one ended on its own and one stopped by handle, leave this one
    // still to be stopped with the owner.
    r.StartCoroutine(r.GameWait(0.0f));
    r.StopCoroutine(r.StartCoroutine(r.Forever()));
    r.StartCoroutine(r.Forever());
    Frames(1);
    ASSERT_NE(std::find(r.log.begin(), r.log.end(), "end"), r.log.end()) << c.what;
    const std::size_t before = r.log.size();
    c.end(r);
    Frames(3);
    // After a destroy and its flush the runner is gone and r dangles, so the log is read only in
    // the other cases.
    if (std::string(c.what) != "destroyed") {
      EXPECT_EQ(r.log.size(), before) << c.what;
      r.SetEnabled(true);
      r.gameObject().SetActive(true);
      Frames(2);
      EXPECT_EQ(r.log.size(), before) << c.what << ": a stopped routine does not come back";
    }
  }
}

TEST_F(RoutineTest, FixedWaitResumesAfterTheNextStep) {
  Time::SetFixedDeltaTime(0.05f);
  runner().StartCoroutine(runner().Fixed());
  Frames(2);  // 0.033 s: no step yet
  EXPECT_TRUE(runner().log.empty());
  // The third frame brings the total to 0.05 s, one whole step.
  Frames(1);
  EXPECT_EQ(runner().log, (std::vector<std::string>{"fixed"}));
}

TEST_F(RoutineTest, AThrowingRoutineIsLoggedAndEnds) {
  runner().StartCoroutine(runner().Throws());
  Frames(3);
  EXPECT_TRUE(log_.Contains("routine broke"));
}

TEST_F(RoutineTest, InvokeAndTimers) {
  Runner& r = runner();
  int once = 0, repeated = 0, real = 0;
  r.Invoke(
      "once", [&] { ++once; }, 0.5f);
  r.InvokeRepeating(
      "tick", [&] { ++repeated; }, 0.0f, 0.25f);
  Timers::After(0.5f, TimeClock::Real, [&] { ++real; });
  EXPECT_TRUE(r.IsInvoking("once"));
  Frames(30);  // 0.5 s
  EXPECT_EQ(once, 1);
  EXPECT_FALSE(r.IsInvoking("once"));
  EXPECT_EQ(repeated, 3);  // at 0, 0.25 and 0.5
  EXPECT_EQ(real, 1);
  // Without the cancel, the next half second would add two more ticks.
  r.CancelInvoke("tick");
  Frames(30);
  EXPECT_EQ(repeated, 3);
  r.Invoke(
      "late", [&] { ++once; }, 0.1f);
  // Destroyed before the 0.1 s delay is over, so the pending call must be dropped and the count
  // stay at 1.
  Object::Destroy(&r.gameObject());
  Frames(30);
  EXPECT_EQ(once, 1) << "a call dies with its owner";
}

// Routines woken by one pass go on in the order they were started, whatever each waits for
// and however soon its time was due.
TEST_F(RoutineTest, APassWakesRoutinesInTheOrderTheyWereStarted) {
  Runner& r = runner();
  // Parameters are copied into the coroutine's frame, but captures stay in the lambda object, so
  // note must outlive the routines it makes.
  auto note = [&r](std::string what, auto wait) -> Routine {
    co_await wait;
    r.log.push_back(std::move(what));
  };
  r.StartCoroutine(note("seconds 0", WaitForSeconds{0.0f}));
  r.StartCoroutine(note("frame", NextFrame{}));
  r.StartCoroutine(note("real 0.01", WaitForSecondsRealtime{0.01f}));
  r.StartCoroutine(note("seconds 0.04", WaitForSeconds{0.04f}));
  r.StartCoroutine(note("until", WaitUntil{[] { return true; }}));
  r.StartCoroutine(note("seconds 0.035", WaitForSeconds{0.035f}));
  r.StartCoroutine(note("while", WaitWhile{[] { return false; }}));
  Frames(1);
  // After 0.017 s only the 0.035 s and 0.04 s waits are left.
  EXPECT_EQ(r.log, (std::vector<std::string>{"seconds 0", "frame", "real 0.01", "until", "while"}));
  Frames(1);
  EXPECT_EQ(r.log.size(), 5u) << "0.033 s: neither longer wait is over";
  Frames(1);
  // At 0.05 s both waits are over. The 0.04 s routine goes first although it was due later,
  // because it was started first.
  EXPECT_EQ(r.log, (std::vector<std::string>{"seconds 0", "frame", "real 0.01", "until", "while",
                                             "seconds 0.04", "seconds 0.035"}));
}

// A routine started by another in a pass waits for the next pass; one stopped by another in
// a pass does not go on in it, unless its turn came first.
TEST_F(RoutineTest, RoutinesStartedOrStoppedInAPass) {
  Runner& r = runner();
  auto child = [&r]() -> Routine {
    r.log.push_back("child.begin");
    co_await WaitForSeconds{0.0f};
    r.log.push_back("child.end");
  };
  auto starter = [&r, child]() -> Routine {
    co_await NextFrame{};
    r.StartCoroutine(child());
  };
  r.StartCoroutine(starter());
  Frames(1);
  // The child ran to its wait as soon as it was started, but even a wait of zero seconds does not
  // end in the pass that began it.
  EXPECT_EQ(r.log, (std::vector<std::string>{"child.begin"}));
  Frames(1);
  EXPECT_EQ(r.log, (std::vector<std::string>{"child.begin", "child.end"}));

  for (const bool stopperFirst : {true, false}) {
    SCOPED_TRACE(stopperFirst ? "the stopper started first" : "the stopper started second");
    r.log.clear();
    RoutineHandle victim;
    // The handle is captured by reference because, when the stopper starts first, it is assigned
    // only afterwards.
    auto stopper = [&r, &victim]() -> Routine {
      co_await WaitForSeconds{0.0f};
      r.StopCoroutine(victim);
    };
    if (stopperFirst) r.StartCoroutine(stopper());
    victim = r.StartCoroutine(r.Forever());
    if (!stopperFirst) r.StartCoroutine(stopper());
    Frames(3);
    // Forever ticks once on starting. A stopper ahead of it ends it before its turn in the pass,
    // leaving 1; a stopper behind it lets that turn happen, making 2.
    EXPECT_EQ(r.log.size(), stopperFirst ? 1u : 2u) << "ticks of the stopped routine";
  }
}

TEST_F(RoutineTest, DelayedDestroyUsesGameTime) {
  GameObject* o = GameObject::Create("temp");
  Ref<GameObject> ref = o;
  Object::Destroy(o, 1.0f);
  Time::SetTimeScale(0.0f);
  Frames(120);
  EXPECT_TRUE(ref);
  Time::SetTimeScale(1.0f);
  // One game second is 60 frames; the extra one leaves room for rounding.
  Frames(61);
  EXPECT_FALSE(ref);
}

}  // namespace
