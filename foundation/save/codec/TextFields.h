#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Splits `text` at any of the `separators` and reads every piece as a whole decimal number
// (an optional leading '-', digits only). None when a piece is empty or not a number.
std::optional<std::vector<std::int64_t>> ParseNumberFields(std::string_view text,
                                                           std::string_view separators);

// One whole decimal number (optional leading '-'), nothing else; none otherwise.
std::optional<std::int64_t> ParseWholeNumber(std::string_view text);

// Splits at every `separator`; pieces are kept as they are, empty ones included.
std::vector<std::string_view> SplitText(std::string_view text, char separator);
// Joins the pieces with `separator` between them.
std::string JoinText(const std::vector<std::string>& pieces, char separator);
