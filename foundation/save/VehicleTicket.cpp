/*
 * Decides whether the ticket runs from the stored flag, the catalogue's waiting mark and the
 * clock, in that order.
 */
#include "foundation/save/VehicleTicket.h"

#include <algorithm>
#include <chrono>

#include "foundation/catalogue/GameData.h"

bool VehicleTicket::IsRunning() {
  if (!ReadKey(player_keys::UsingTicket)) return false;
  if (const GameData* data = GameData::instance(); data && data->startTicket) return true;
  // With 599.5 seconds gone, 0.5 are left and the ticket already counts as ended.
  return SecondsLeft(StartedAt(), LocalClock::Now(), kDurationSeconds) >= 1.0f;
}

float VehicleTicket::SecondsLeft(const LocalDateTime& start, LocalClock::TimePoint now,
                                 float duration) {
  const std::chrono::duration<float> since = now - start.ToTimePoint();
  return std::clamp(duration - since.count(), 0.0f, duration);
}
