#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// The whole content of the file at `path`; none when it cannot be opened or read to its end.
std::optional<std::string> ReadFileText(const std::string& path);
std::optional<std::vector<std::uint8_t>> ReadFileBytes(const std::string& path);

}  // namespace engine
