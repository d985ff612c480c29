#include "engine/core/FileRead.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace engine {
namespace {

// One open, one fstat and reads straight into a buffer of the file's size. Only a regular file
// is read: a folder has no content to read, and a pipe could block (opened without blocking,
// which a regular file's reads ignore).
template <typename Buffer>
std::optional<Buffer> ReadWhole(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return std::nullopt;
  std::optional<Buffer> result;
  struct stat info {};
  if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode)) {
    Buffer buffer(static_cast<std::size_t>(info.st_size), {});
    std::size_t done = 0;
    while (done < buffer.size()) {
      const ssize_t got = ::read(fd, buffer.data() + done, buffer.size() - done);
      if (got < 0 && errno == EINTR) continue;
      if (got <= 0) break;
      done += static_cast<std::size_t>(got);
    }
    if (done == buffer.size()) result = std::move(buffer);
  }
  ::close(fd);
  return result;
}

}  // namespace

std::optional<std::string> ReadFileText(const std::string& path) {
  return ReadWhole<std::string>(path);
}

std::optional<std::vector<std::uint8_t>> ReadFileBytes(const std::string& path) {
  return ReadWhole<std::vector<std::uint8_t>>(path);
}

}  // namespace engine
