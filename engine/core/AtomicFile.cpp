#include "engine/core/AtomicFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

#include "engine/core/Application.h"

namespace engine {
namespace {

std::string Describe(const char* step, const std::filesystem::path& file, int code) {
  return std::string(step) + " '" + file.string() + "': " + std::strerror(code);
}

// Writes every byte, going on after a partial write or an interruption.
bool WriteAll(int fd, std::span<const std::uint8_t> bytes, int& code) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      code = errno;
      return false;
    }
    bytes = bytes.subspan(static_cast<std::size_t>(written));
  }
  return true;
}

// Writes `bytes` to a new file at `temp`, flushed to the disk when `durable`; on failure
// `error` says why.
bool WriteTemp(const std::filesystem::path& temp, std::span<const std::uint8_t> bytes, bool durable,
               std::string& error) {
  const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) {
    error = Describe("cannot create", temp, errno);
    return false;
  }
  int code = 0;
  const char* step = nullptr;
  if (!WriteAll(fd, bytes, code))
    step = "cannot write";
  else if (durable && ::fsync(fd) != 0)
    code = errno, step = "cannot flush";
  if (::close(fd) != 0 && step == nullptr) code = errno, step = "cannot close";
  if (step == nullptr) return true;
  error = Describe(step, temp, code);
  return false;
}

}  // namespace

bool WriteFileAtomically(const std::filesystem::path& path, std::span<const std::uint8_t> bytes,
                         std::string& error) {
  std::filesystem::path temp = path;
  temp += ".tmp";
  std::error_code ignored;
  // A scratch folder goes with the process: its files need not outlive a power cut.
  if (!WriteTemp(temp, bytes, !Application::InScratchFolder(path), error)) {
    std::filesystem::remove(temp, ignored);
    return false;
  }
  if (::rename(temp.c_str(), path.c_str()) != 0) {
    error = Describe("cannot replace", path, errno);
    std::filesystem::remove(temp, ignored);
    return false;
  }
  return true;
}

bool WriteFileAtomically(const std::filesystem::path& path, std::string_view text,
                         std::string& error) {
  return WriteFileAtomically(
      path, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()), error);
}

}  // namespace engine
