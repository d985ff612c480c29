// Box2D times every phase of a step for b2World::GetProfile, reading the wall clock about
// twenty times a step. The game never reads that profile, and on virtual machines the clock
// read costs as much as a joint solve, so these definitions take the place of the library's
// own timer (its calls go through the dynamic symbol table). Every profile time reads as 0.
#include <box2d/b2_timer.h>

b2Timer::b2Timer() = default;

void b2Timer::Reset() {}

float b2Timer::GetMilliseconds() const {
  return 0.0f;
}
