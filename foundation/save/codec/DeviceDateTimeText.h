#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "foundation/save/codec/LocalDateTime.h"

// The game's own date-time text for stamps kept by the energy and mission timers:
// "2024-03-07 09:05:00", the same whatever the device's language or region.
std::string FormatDeviceDateTime(const LocalDateTime& moment);
// None when the text does not parse to a valid moment (the stamp then counts as missing).
std::optional<LocalDateTime> ParseDeviceDateTime(std::string_view text);
