/*
 * Turns map names into paths inside the map folder and does the listing, reading, writing and
 * deleting there. Read, Write and Delete get their path from TextPath, which gives an empty string
 * for a name that IsPlainName refuses, so an empty path is the signal to stop before touching the
 * disk. The file system calls take an error_code, so a missing folder or file shows up as an empty
 * result, not an exception.
 */
#include "editor/MapFiles.h"

#include <filesystem>
#include <system_error>

#include "editor/MapJson.h"
#include "editor/MapLimits.h"
#include "engine/core/Application.h"
#include "engine/core/AtomicFile.h"
#include "engine/core/FileRead.h"
#include "engine/core/Log.h"

namespace fs = std::filesystem;

bool MapFiles::IsPlainName(std::string_view name) {
  if (name.empty() || name == "." || name == "..") return false;
  for (const char c : name) {
    // Plain char may be signed, so the bytes of a UTF-8 letter could be negative and compare below
    // 0x20; as unsigned they are 0x80 or more and pass.
    const auto u = static_cast<unsigned char>(c);
    if (c == '/' || c == '\\' || u < 0x20 || u == 0x7F) return false;
  }
  return true;
}

std::string MapFiles::FolderPath() {
  return engine::Application::persistentDataPath() + "/Map Editor";
}

std::string MapFiles::TextPath(std::string_view name) {
  return IsPlainName(name) ? FolderPath() + "/" + std::string(name) + ".txt" : std::string();
}

std::string MapFiles::ThumbnailPath(std::string_view name) {
  return IsPlainName(name) ? FolderPath() + "/" + std::string(name) + ".png" : std::string();
}

std::vector<std::string> MapFiles::ListNames() {
  std::vector<std::string> names;
  std::error_code ec;
  // A folder that does not exist sets ec, which ends the loop at once and gives an empty list.
  for (fs::directory_iterator it(FolderPath(), ec), end; !ec && it != end; it.increment(ec)) {
    const fs::path& path = it->path();
    if (path.extension() != ".txt" || !it->is_regular_file(ec)) continue;
    std::string name = path.stem().string();
    if (IsPlainName(name)) names.push_back(std::move(name));
  }
  return names;
}

std::optional<DataClasses::Map> MapFiles::Read(std::string_view name) {
  const std::string path = TextPath(name);
  if (path.empty()) return std::nullopt;
  std::error_code ec;
  const auto size = fs::file_size(path, ec);
  // The size is checked before the text is loaded: 1048576 bytes pass, one more is refused.
  if (ec || size > map_limits::kMaxFileBytes) {
    if (!ec) engine::Log::Warning("map file too large: {}", path);
    return std::nullopt;
  }
  const auto text = engine::ReadFileText(path);
  if (!text) return std::nullopt;
  auto map = map_json::Read(*text, std::string(name));
  if (!map) engine::Log::Warning("not a map file: {}", path);
  return map;
}

bool MapFiles::Write(const DataClasses::Map& map) {
  const std::string path = TextPath(map.name);
  if (path.empty()) {
    engine::Log::Warning("map name is not a file name: {}", map.name);
    return false;
  }
  std::error_code ec;
  fs::create_directories(FolderPath(), ec);
  std::string error;
  if (!engine::WriteFileAtomically(path, map_json::Write(map), error)) {
    engine::Log::Error("cannot write the map file {}: {}", path, error);
    return false;
  }
  return true;
}

bool MapFiles::Delete(std::string_view name) {
  const std::string text = TextPath(name);
  if (text.empty()) return false;
  std::error_code ec;
  fs::remove(text, ec);
  fs::remove(ThumbnailPath(name), ec);
  return true;
}
