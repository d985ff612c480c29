/*
 * Checks the handles of a slot table: an id finds its value until the slot is freed, and stays
 * dead once the slot is reused. Id 0 means "no slot", both as the answer at the limit and as a
 * lookup that finds nothing.
 */
#include <gtest/gtest.h>

#include "engine/audio/VoiceSlots.h"

namespace {

TEST(VoiceSlots, AReusedSlotMakesOldHandlesStale) {
  engine::VoiceSlots<int> slots;
  const engine::VoiceId first = slots.Acquire(2);
  *slots.Find(first) = 7;
  slots.Free(first);
  const engine::VoiceId again = slots.Acquire(2);
  EXPECT_NE(again, first);
  EXPECT_EQ(slots.Find(first), nullptr);
  ASSERT_NE(slots.Find(again), nullptr);
  EXPECT_EQ(*slots.Find(again), 0);  // a freed slot's value is reset
  slots.Free(first);                 // stale: ignored
  EXPECT_NE(slots.Find(again), nullptr);
  EXPECT_EQ(slots.Find(0), nullptr);
}

TEST(VoiceSlots, TheLimitCapsLiveSlots) {
  engine::VoiceSlots<int> slots;
  const engine::VoiceId a = slots.Acquire(2);
  const engine::VoiceId b = slots.Acquire(2);
  EXPECT_NE(a, 0u);
  EXPECT_NE(b, 0u);
  EXPECT_EQ(slots.Acquire(2), 0u);
  EXPECT_EQ(slots.live(), 2u);
  slots.Free(a);
  EXPECT_NE(slots.Acquire(2), 0u);
}

TEST(VoiceSlots, GenerationsWrapWithoutReachingZero) {
  engine::VoiceSlots<int> slots;
  engine::VoiceId id = slots.Acquire(1);
  // With a limit of 1, each Acquire succeeds only because the Free before it worked, and no new id
  // may equal the failure value 0.
  for (int i = 0; i < 70000; ++i) {
    slots.Free(id);
    id = slots.Acquire(1);
    ASSERT_NE(id, 0u);
    ASSERT_NE(slots.Find(id), nullptr);
  }
}

}  // namespace
