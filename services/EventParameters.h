#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

// A value as game code hands it to the facade's LogEvent; the analytics manager converts it
// to the service's types (text, double, 64-bit integer; a boolean becomes "True"/"False").
using EventValue = std::variant<std::string, const char*, bool, int, std::int64_t, float, double>;

// Parameters in the order given (the order in which they are sent).
using EventParameters = std::vector<std::pair<std::string, EventValue>>;
