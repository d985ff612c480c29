#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/ObjectRegistry.h"

namespace engine {

struct SubscriptionId {
  std::uint64_t id = 0;
  bool empty() const { return id == 0; }
};

// A subscription list. Invoke walks a copy of the list, so subscribing and unsubscribing
// inside a handler are safe (a handler removed during a dispatch is still called in that
// dispatch, as with a delegate). A subscriber tied to an owner object is dropped once the
// owner is gone: no call ever reaches a destroyed component. A handler that throws is
// logged and the rest still run.
template <class... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;

  SubscriptionId Subscribe(Handler handler) { return Add(ObjectId{}, false, std::move(handler)); }
  SubscriptionId Subscribe(const Object& owner, Handler handler) {
    return Add(owner.id(), true, std::move(handler));
  }
  void Unsubscribe(SubscriptionId id) {
    std::erase_if(subs_, [&](const Sub& s) { return s.id == id.id; });
  }
  void UnsubscribeAll(const Object& owner) {
    std::erase_if(subs_, [&](const Sub& s) { return s.hasOwner && s.owner == owner.id(); });
  }
  void Clear() { subs_.clear(); }
  std::size_t count() const { return subs_.size(); }

  // Calls every live handler; returns how many were called.
  std::size_t Invoke(Args... args) {
    std::erase_if(subs_,
                  [](const Sub& s) { return s.hasOwner && !ObjectRegistry::Resolve(s.owner); });
    const std::vector<Sub> snapshot = subs_;
    std::size_t called = 0;
    for (const Sub& s : snapshot) {
      if (s.hasOwner && !ObjectRegistry::Resolve(s.owner)) continue;
      ++called;
      try {
        s.handler(args...);
      } catch (const std::exception& e) {
        Log::Error("event handler failed: {}", e.what());
      } catch (...) {
        Log::Error("event handler failed");
      }
    }
    return called;
  }

 private:
  struct Sub {
    std::uint64_t id;
    ObjectId owner;
    bool hasOwner;
    Handler handler;
  };
  SubscriptionId Add(ObjectId owner, bool hasOwner, Handler handler) {
    const std::uint64_t id = ++nextId_;
    subs_.push_back(Sub{id, owner, hasOwner, std::move(handler)});
    return SubscriptionId{id};
  }
  std::vector<Sub> subs_;
  std::uint64_t nextId_ = 0;
};

}  // namespace engine
