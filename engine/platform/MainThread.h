#pragma once

#include <functional>
#include <memory>

namespace engine {

// Hands work to the engine's main thread. A posted call runs in the systems' AfterUpdate of
// a later frame than the one in which it was posted, never inside the call that posted it;
// the calls run in the order posted. A call that throws is logged and the rest still run.
// Main thread only.
class MainThread {
 public:
  static void Post(std::function<void()> call);
  // Runs `call` after `seconds` of real time (on a later frame even for 0).
  static void PostAfter(float seconds, std::function<void()> call);
};

// Posts calls that are dropped unrun once this scope has been destroyed: a service keeps
// one as a member, so no late completion reaches it after it is gone.
class CallbackScope {
 public:
  CallbackScope() = default;
  CallbackScope(const CallbackScope&) = delete;
  CallbackScope& operator=(const CallbackScope&) = delete;

  void Post(std::function<void()> call) const;
  void PostAfter(float seconds, std::function<void()> call) const;
  // Wraps a call so that it does nothing once this scope is gone.
  std::function<void()> Guard(std::function<void()> call) const;
  // Expires with this scope (for callbacks that take arguments).
  std::weak_ptr<int> token() const { return alive_; }

 private:
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace engine
