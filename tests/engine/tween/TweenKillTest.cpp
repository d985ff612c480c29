/*
 * Covers the ways a tween ends early: a kill through its handle or its target, replacement by a
 * newer tween, a destroyed target, and a callback that throws. The tests start tweens through the
 * fixture, which counts writes to value_, and then count completions to tell a completed tween
 * from a dropped one. Later tests kill and start tweens from inside callbacks and use handles that
 * outlive their tween or engine.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"
#include "tests/engine/tween/TweenTestFixture.h"

namespace {

using engine::Ease;
using engine::LoopType;
using engine::Tween;
using engine::Tweener;

TEST_F(TweenTest, KillStopsWithOrWithoutCompleting) {
  struct Case {
    bool complete;
    int loops;
    LoopType type;
    float expected;  // after 0.25 s of a 0 -> 10 linear tween of 1 s per loop, then the kill
    int completions;
  };
  // An odd count of yoyo loops finishes on a forward pass, so 3 ends at 10 where 2 ends at 0.
  // Without completion the value stays at 0.25 * 10 = 2.5.
  const Case kCases[] = {
      {false, 1, LoopType::Restart, 2.5f, 0},
      {true, 1, LoopType::Restart, 10.0f, 1},
      {true, 2, LoopType::Yoyo, 0.0f, 1},  // an even count of yoyo loops ends at the start
      {true, 3, LoopType::Yoyo, 10.0f, 1},
      {true, -1, LoopType::Restart, 10.0f, 1},  // endless: the end value
  };
  for (const Case& c : kCases) {
    // The tween reads its start from value_, and the table assumes a start of 0.
    value_ = 0.0f;
    int completions = 0;
    const Tweener t =
        TweenValue(10.0f, 1.0f).SetEase(Ease::Linear).SetLoops(c.loops, c.type).OnComplete([&] {
          ++completions;
        });
    Step();
    t.Kill(c.complete);
    EXPECT_FALSE(t.IsActive());
    // Two more seconds, enough to show a late write or a second completion if the kill had left
    // the tween running.
    Step(8);
    const auto label = testing::Message() << "complete " << c.complete << ", " << c.loops
                                          << " loops, type " << static_cast<int>(c.type);
    EXPECT_FLOAT_EQ(value_, c.expected) << label;
    EXPECT_EQ(completions, c.completions) << label;
  }
}

TEST_F(TweenTest, KillTargetEndsOnlyThatTargetsTweens) {
  engine::GameObject* other = engine::GameObject::Create("other");
  float otherValue = 0.0f;
  int completions = 0;
  TweenValue(1.0f, 1.0f, "a").OnComplete([&] { ++completions; });
  TweenValue(1.0f, 1.0f, "b").OnComplete([&] { ++completions; }).SetDelay(5.0f);
  // Shares the property name "a" with a tween above but not its target, so it is neither replaced
  // nor killed.
  const Tweener kept = Tween::To(
      other, "a", [&] { return otherValue; }, [&](float v) { otherValue = v; }, 1.0f, 1.0f);

  // No frame is stepped in this test, so both completions and the final value come from inside
  // this call.
  EXPECT_EQ(Tween::Kill(object_, true), 2);
  EXPECT_EQ(completions, 2);
  EXPECT_FLOAT_EQ(value_, 1.0f);  // the delayed one read its start and jumped to the end
  EXPECT_TRUE(kept.IsActive());
  // Nothing is left on the target, and a null target matches nothing, not even as a wildcard.
  EXPECT_EQ(Tween::Kill(object_), 0);
  EXPECT_EQ(Tween::Kill(nullptr), 0);
}

TEST_F(TweenTest, NewTweenReplacesTheSameTargetAndProperty) {
  engine::GameObject* other = engine::GameObject::Create("other");
  struct Case {
    const char* first;
    const char* second;
    bool secondOnOther;
    bool replaced;
  };
  // Replacement needs the same target and either the same name or an older name that continues the
  // new one after a dot. A shared prefix alone is not enough, as the anchorPosition row shows.
  const Case kCases[] = {
      {"fill", "fill", false, true},
      {"fill", "alpha", false, false},
      {"fill", "fill", true, false},
      {"anchorPos.x", "anchorPos", false, true},   // the whole covers its part
      {"anchorPos", "anchorPos.x", false, false},  // a part leaves the whole running
      {"anchorPos.x", "anchorPosition", false, false},
  };
  for (const Case& c : kCases) {
    int completions = 0;
    const Tweener first = TweenValue(1.0f, 1.0f, c.first).OnComplete([&] { ++completions; });
    // An empty Ref makes TweenValue fall back to the fixture's object.
    const Tweener second = TweenValue(
        2.0f, 1.0f, c.second,
        c.secondOnOther ? engine::Ref<engine::Object>(other) : engine::Ref<engine::Object>());
    const auto label = testing::Message() << c.first << " then " << c.second
                                          << (c.secondOnOther ? " on another target" : "");
    EXPECT_EQ(first.IsActive(), !c.replaced) << label;
    EXPECT_TRUE(second.IsActive()) << label;
    // One full second: a first tween that was not replaced completes here, and a replaced one must
    // stay silent. It also lets the second finish before the next row.
    Step(4);
    EXPECT_EQ(completions, c.replaced ? 0 : 1) << label;
  }
}

TEST_F(TweenTest, DestroyedTargetDropsItsTweensSilently) {
  int completions = 0;
  const Tweener t = TweenValue(10.0f, 1.0f).OnComplete([&] { ++completions; });
  Step();
  const int writesBefore = writes_;
  // Destruction is deferred, so the tween may still step once during the coming frame.
  engine::Object::Destroy(object_);
  Step();  // flushed at the end of this frame
  Step(4);
  EXPECT_FALSE(t.IsActive());
  EXPECT_EQ(completions, 0);
  EXPECT_LE(writes_, writesBefore + 1);  // at most the step of the frame it was flushed in
  EXPECT_TRUE(log_.lines().empty());

  // Inactive as soon as the target is flushed; a kill with completion then runs nothing.
  engine::GameObject* gone = engine::GameObject::Create("gone");
  // Its target is gone, but its setter still writes the fixture's value_, so a stray write shows
  // up in writes_.
  const Tweener late = TweenValue(10.0f, 1.0f, "value", gone).OnComplete([&] { ++completions; });
  engine::Object::Destroy(gone);
  Step();
  // Taken after the flush, so the comparison below can be exact.
  const int writesAtFlush = writes_;
  EXPECT_FALSE(late.IsActive());
  late.Kill(true);
  EXPECT_EQ(completions, 0);
  EXPECT_EQ(writes_, writesAtFlush);
}

TEST_F(TweenTest, CallbacksThatThrowAreLoggedAndContained) {
  float other = 0.0f;
  // Runs beside the failing tweens to show that their exceptions do not stop the others from being
  // stepped.
  const Tweener healthy = Tween::To(
      nullptr, "other", [&] { return other; }, [&](float v) { other = v; }, 1.0f, 1.0f);
  int afterThrow = 0;
  // Lasts one frame, so its completion throws in the first Step. The tweens on the shared target
  // need different property names, or each would replace the last.
  TweenValue(1.0f, 0.25f, "throwsOnComplete").OnComplete([] { throw std::runtime_error("boom"); });
  const Tweener badSetter = Tween::To(
                                nullptr, "badSetter", [] { return 0.0f; },
                                [](float) { throw std::runtime_error("setter"); }, 1.0f, 1.0f)
                                .OnComplete([&] { ++afterThrow; });
  // An int is not a std::exception and carries no text, hence "unknown exception" in the log.
  const Tweener badUpdate = TweenValue(1.0f, 1.0f, "badUpdate").OnUpdate([] { throw 7; });

  Step();
  EXPECT_TRUE(log_.Contains("completion failed: boom"));
  EXPECT_TRUE(log_.Contains("'badSetter'"));
  EXPECT_TRUE(log_.Contains("'badUpdate' on 'target': step failed: unknown exception"));
  EXPECT_FALSE(badSetter.IsActive());
  EXPECT_FALSE(badUpdate.IsActive());
  // Brings the healthy tween to its full second. The bad setter's completion must not run, as a
  // failed step ends the tween without completing it.
  Step(3);
  EXPECT_EQ(afterThrow, 0);
  EXPECT_FLOAT_EQ(other, 1.0f);
  EXPECT_FALSE(healthy.IsActive());
}

TEST_F(TweenTest, CallbacksMayStartAndKillTweens) {
  std::vector<std::string> events;
  // Declared ahead of the tweens because the callbacks capture them by reference and use them
  // after they are assigned.
  Tweener b;
  Tweener self;
  // The update callback kills its own tween: it stops there and does not complete.
  self = TweenValue(1.0f, 1.0f, "self")
             .OnUpdate([&] {
               events.push_back("self update");
               self.Kill();
             })
             .OnComplete([&] { events.push_back("self complete"); });
  // A's completion kills B with completion, and B's completion tries to kill A again.
  const Tweener a = TweenValue(1.0f, 0.25f, "a").OnComplete([&] {
    events.push_back("a complete");
    b.Kill(true);
  });
  b = TweenValue(1.0f, 1.0f, "b").OnComplete([&] {
    events.push_back("b complete");
    // A is already completing, so this must not run its completion again; otherwise the two would
    // call each other without end.
    a.Kill(true);
    TweenValue(5.0f, 0.25f, "chained").OnComplete([&] { events.push_back("chained complete"); });
  });
  // The first frame yields the first three events, B's completion running inside A's. The chained
  // tween starts on the second frame and lasts just that one.
  Step(3);
  EXPECT_EQ(events, (std::vector<std::string>{"self update", "a complete", "b complete",
                                              "chained complete"}));

  // Completing a target's tweens while their callbacks complete its other tweens.
  events.clear();
  Tweener second;
  TweenValue(1.0f, 1.0f, "first").OnComplete([&] {
    events.push_back("first");
    Tween::Kill(object_, true);
  });
  second = TweenValue(1.0f, 1.0f, "second").OnComplete([&] { events.push_back("second"); });
  // The count is 1 because the nested kill in the first callback has already ended the second
  // tween, and the outer call does not count it.
  EXPECT_EQ(Tween::Kill(object_, true), 1);
  EXPECT_EQ(events, (std::vector<std::string>{"first", "second"}));
  EXPECT_FALSE(second.IsActive());
}

TEST_F(TweenTest, StaleHandlesAreHarmless) {
  const Tweener none;
  EXPECT_FALSE(none.IsActive());
  none.Kill(true);
  // Setters on an empty handle do nothing and return a handle that is still inactive, so chains
  // need no check.
  EXPECT_FALSE(none.SetDelay(1.0f).IsActive());

  const Tweener done = TweenValue(1.0f, 0.25f);
  Step();
  EXPECT_FALSE(done.IsActive());
  int completions = 0;
  // Adding loops or a callback to a finished tween must not bring it back.
  done.OnComplete([&] { ++completions; }).SetLoops(3);
  Step(4);
  EXPECT_EQ(completions, 0);

  // Ids are never reused, even by the next engine.
  const Tweener old = TweenValue(1.0f, 1.0f);
  Relaunch();
  // Takes no target, so it does not depend on object_, which was created before the relaunch.
  const Tweener fresh = Tween::To(
      nullptr, "x", [] { return 0.0f; }, [](float) {}, 1.0f, 1.0f);
  EXPECT_NE(fresh, old);
  EXPECT_FALSE(old.IsActive());
}

}  // namespace
