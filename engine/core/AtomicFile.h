#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>

namespace engine {

// Replaces the file at `path` with `bytes`: they are written to "<path>.tmp", flushed to the
// disk (unless the file lies in a scratch data folder) and renamed over the file, so a reader
// sees the old file or the new one, never a part.
// Every write, the flush and the close are checked. On a failure (a full disk, an I/O error, a
// folder that cannot be written) the temporary file is removed, the file at `path` is left as
// it was, `error` says why and false is returned.
bool WriteFileAtomically(const std::filesystem::path& path, std::span<const std::uint8_t> bytes,
                         std::string& error);
bool WriteFileAtomically(const std::filesystem::path& path, std::string_view text,
                         std::string& error);

}  // namespace engine
