#pragma once

#include <chrono>
#include <stdexcept>

#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "foundation/save/codec/LocalClock.h"
#include "tests/support/game/MenuTest.h"

// The local clock, fixed before the game's services start (7 March 2024, 09:05:00).
class FixedDay {
 protected:
  FixedDay();
  ~FixedDay();
  void SetNow(const LocalDateTime& moment) { now_ = moment.ToTimePoint(); }

  LocalClock::TimePoint now_;
};

// A menu test that opens the scene "first-generation-menu" as --scene does.
class FirstGenerationTest : protected FixedDay, public MenuTest {
 protected:
  // Loads the scene and runs its first frames.
  void OpenScene();
  // The scene's one component of type T.
  template <class T>
  T& Find() const {
    T* found = engine::FindObjectOfType<T>(true);
    if (!found) throw std::runtime_error("no such component in the scene");
    return *found;
  }
};
