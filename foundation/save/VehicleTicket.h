#pragma once

#include "foundation/save/PlayerKeys.h"
#include "foundation/save/codec/LocalClock.h"

// The vehicle ticket: while it runs every vehicle counts as owned. The stored flag says a
// ticket was granted; the stored start and the ticket's length say whether it still runs, so
// a ticket found past its end reads as ended wherever it is asked, even before its countdown
// notices. A ticket granted and waiting for its start (the catalogue's startTicket) runs.
class VehicleTicket {
 public:
  static constexpr float kDurationSeconds = 600.0f;  // the length of a ticket

  // The flag is set and the ticket waits for its start or started less than a ticket's
  // length ago (a start that does not read counts as long past).
  static bool IsRunning();
  static void SetRunning(bool on) { WriteKey(player_keys::UsingTicket, on); }
  static LocalDateTime StartedAt() { return ReadKey(player_keys::TicketTriggeredTime); }
  static void SetStartedAt(const LocalDateTime& moment) {
    WriteKey(player_keys::TicketTriggeredTime, moment);
  }
  // The seconds left at `now` of a ticket of `duration` seconds started at `start`, within 0
  // and `duration` (a clock set back does not lengthen the ticket).
  static float SecondsLeft(const LocalDateTime& start, LocalClock::TimePoint now, float duration);
};
