#include "engine/core/FileRead.h"

#include <filesystem>
#include <fstream>
#include <system_error>

namespace engine {
namespace {

// Sized to the file first and read in one go: no copy through a stream buffer. Only a regular
// file is read: a folder would report a size of its own, and a pipe could block.
template <typename Buffer>
std::optional<Buffer> ReadWhole(const std::string& path) {
  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(path, error);
  if (error) return std::nullopt;
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  Buffer buffer(static_cast<std::size_t>(size), {});
  if (!in.read(reinterpret_cast<char*>(buffer.data()), static_cast<std::streamsize>(size)))
    return std::nullopt;
  return buffer;
}

}  // namespace

std::optional<std::string> ReadFileText(const std::string& path) {
  return ReadWhole<std::string>(path);
}

std::optional<std::vector<std::uint8_t>> ReadFileBytes(const std::string& path) {
  return ReadWhole<std::vector<std::uint8_t>>(path);
}

}  // namespace engine
