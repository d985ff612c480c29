/*
 * Packs 32-bit integers into bytes behind a type code and stores them as Base64. Bytes are placed
 * by shifting, so the text does not depend on the machine's byte order: {1} becomes 01 01 00 00
 * 00, or "AQEAAAA=".
 */
#include "foundation/save/codec/IntArrayText.h"

#include "engine/core/Log.h"
#include "foundation/save/codec/Base64.h"

namespace {

constexpr std::uint8_t kInt32Code = 1;

}  // namespace

std::string EncodeIntArray(std::span<const std::int32_t> values) {
  std::vector<std::uint8_t> bytes{kInt32Code};
  for (const std::int32_t value : values) {
    const auto bits = static_cast<std::uint32_t>(value);
    for (int shift = 0; shift < 32; shift += 8)
      bytes.push_back(static_cast<std::uint8_t>(bits >> shift));
  }
  return EncodeBase64(bytes);
}

std::vector<std::int32_t> DecodeIntArray(std::string_view text) {
  // Returns early so that an empty text does not log an error.
  if (text.empty()) return {};
  const auto bytes = DecodeBase64(text);
  // The emptiness test must precede the other two, which read the first byte and subtract 1 from
  // an unsigned size.
  if (!bytes || bytes->empty() || (*bytes)[0] != kInt32Code || (bytes->size() - 1) % 4 != 0) {
    engine::Log::Error("Stored integer array '{}' is malformed; reading it as empty", text);
    return {};
  }
  std::vector<std::int32_t> values;
  for (std::size_t i = 1; i < bytes->size(); i += 4) {
    std::uint32_t bits = 0;
    for (std::size_t k = 0; k < 4; ++k)
      bits |= static_cast<std::uint32_t>((*bytes)[i + k]) << (8 * k);
    values.push_back(static_cast<std::int32_t>(bits));
  }
  return values;
}
