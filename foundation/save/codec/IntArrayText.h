#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// An integer array stored as text: Base64 of the element-type code 1 (32-bit integers)
// followed by each element as 4 bytes, least significant first. Four zeros are
// "AQAAAAAAAAAAAAAAAAAAAAA=".
std::string EncodeIntArray(std::span<const std::int32_t> values);
// The stored array; empty (with an error line in the log) when the text is not Base64, its
// first byte is not 1 or the rest is not whole 4-byte elements. An empty text is empty.
std::vector<std::int32_t> DecodeIntArray(std::string_view text);
