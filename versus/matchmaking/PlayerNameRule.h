#pragma once

#include <optional>
#include <string>
#include <string_view>

// The rule for the name a player types for the versus mode: control characters removed, blanks
// trimmed from both ends, then 1 to 16 characters (UTF-8 code points) kept; anything else is
// refused (none).
namespace player_name_rule {

inline constexpr std::size_t kMostCharacters = 16;

std::optional<std::string> Accept(std::string_view typed);

}  // namespace player_name_rule
