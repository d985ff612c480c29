#pragma once

// The five reminder notifications scheduled at every start, 1, 2, 4, 6 and 8 days ahead.
class Reminders {
 public:
  // Cancels every notification the app has scheduled, then schedules the five reminders.
  static void Reschedule();
};
