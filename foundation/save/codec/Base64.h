#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Standard Base64 (RFC 4648 alphabet, '=' padding).
std::string EncodeBase64(std::span<const std::uint8_t> bytes);
// None when the text is not canonical padded Base64.
std::optional<std::vector<std::uint8_t>> DecodeBase64(std::string_view text);
