/*
 * Checks that Event keeps dispatching correctly when its handlers change the subscriptions, lose
 * their owner or throw. Invoke works on the handlers present when it began, so changes made by a
 * handler count from the next call on.
 */
#include <gtest/gtest.h>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "tests/support/EngineTest.h"

using namespace engine;

namespace {

class Listener : public Component {
 public:
  int calls = 0;
};

class EventTest : public testing_support::EngineTest {};

TEST_F(EventTest, SubscribingAndUnsubscribingDuringDispatchIsSafe) {
  Event<int> event;
  std::vector<std::string> seen;
  // Declared before the first handler, which captures it by reference; it gets its value before
  // the first Invoke.
  SubscriptionId second;
  event.Subscribe([&](int v) {
    seen.push_back("a" + std::to_string(v));
    event.Unsubscribe(second);
    event.Subscribe([&](int w) { seen.push_back("late" + std::to_string(w)); });
  });
  second = event.Subscribe([&](int v) { seen.push_back("b" + std::to_string(v)); });
  event.Invoke(1);
  EXPECT_EQ(seen, (std::vector<std::string>{"a1", "b1"})) << "the dispatch walks a copy";
  seen.clear();
  // "late" was added during the first dispatch. The one added during this dispatch must wait, so
  // "late2" appears once.
  event.Invoke(2);
  EXPECT_EQ(seen, (std::vector<std::string>{"a2", "late2"}));
}

TEST_F(EventTest, NoCallReachesADestroyedOwner) {
  Event<> event;
  auto& listener = GameObject::Create("l")->AddComponent<Listener>();
  Ref<Listener> ref = listener;
  // Naming the listener as owner ties the subscription to its life.
  event.Subscribe(listener, [ref] { ++ref->calls; });
  event.Invoke();
  EXPECT_EQ(listener.calls, 1);
  Object::Destroy(&listener.gameObject());
  Frames(1);
  event.Invoke();  // would touch freed memory under ASan if it were called
  EXPECT_EQ(event.count(), 0u);
}

TEST_F(EventTest, AThrowingHandlerDoesNotStopTheOthers) {
  Event<> event;
  int after = 0;
  event.Subscribe([] { throw std::runtime_error("handler broke"); });
  event.Subscribe([&] { ++after; });
  event.Invoke();
  EXPECT_EQ(after, 1);
  // The exception stops at the event and its text goes to the log.
  EXPECT_TRUE(log_.Contains("handler broke"));
}

}  // namespace
