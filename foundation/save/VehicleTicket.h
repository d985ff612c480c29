#pragma once

#include "foundation/save/PlayerKeys.h"

// The vehicle ticket: while it runs every vehicle counts as owned. Its start is kept so that
// its screen can time it.
class VehicleTicket {
 public:
  static bool IsRunning() { return ReadKey(player_keys::UsingTicket); }
  static void SetRunning(bool on) { WriteKey(player_keys::UsingTicket, on); }
  static LocalDateTime StartedAt() { return ReadKey(player_keys::TicketTriggeredTime); }
  static void SetStartedAt(const LocalDateTime& moment) {
    WriteKey(player_keys::TicketTriggeredTime, moment);
  }
};
