/*
 * Finds the user's pictures folder and lists the image files in a given folder. The two jobs are
 * separate: the first tries a chain of sources, each only when the one before gave nothing, and
 * the second takes any folder string. An unset variable counts as an empty one, and an unreadable
 * config file just leads to the next source.
 */
#include "engine/platform/PicturesFolder.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string_view>
#include <system_error>

namespace engine {
namespace {

namespace fs = std::filesystem;

std::string Env(const char* name) {
  const char* value = std::getenv(name);
  return value ? std::string(value) : std::string();
}

// The value of XDG_PICTURES_DIR="..." in a user-dirs file, "$HOME" expanded; none when the
// file has no such line or the value is not a quoted absolute or $HOME path.
std::optional<std::string> FromUserDirs(const fs::path& file, const std::string& home) {
  std::ifstream in(file);
  std::string line;
  constexpr std::string_view kKey = "XDG_PICTURES_DIR=";
  while (std::getline(in, line)) {
    const std::size_t start = line.find_first_not_of(" \t");
    // The key must open the line after any blanks, so a line commented out with '#' is passed
    // over.
    if (start == std::string::npos || line.compare(start, kKey.size(), kKey) != 0) continue;
    std::string value = line.substr(start + kKey.size());
    // The first line with the key decides: if its value is malformed the search ends here and
    // later lines are not read. The size test keeps a lone quote from passing as both the opening
    // and the closing one.
    if (value.size() < 2 || value.front() != '"' || value.back() != '"') return std::nullopt;
    value = value.substr(1, value.size() - 2);
    if (value.rfind("$HOME", 0) == 0) {
      if (home.empty()) return std::nullopt;
      // Drops the five characters of "$HOME": with home "/home/ann", "$HOME/Pics" becomes
      // "/home/ann/Pics".
      value = home + value.substr(5);
    }
    if (value.empty() || value.front() != '/') return std::nullopt;
    return value;
  }
  return std::nullopt;
}

bool IsPictureName(const fs::path& path) {
  std::string ext = path.extension().string();
  // tolower is undefined for negative values, which a plain char of a non-ASCII name can hold,
  // hence the unsigned char.
  std::transform(ext.begin(), ext.end(), ext.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return ext == ".png" || ext == ".jpg" || ext == ".jpeg";
}

}  // namespace

std::string PicturesFolder() {
  // Taken as it stands, without the absolute-path test that a value from the file must pass.
  if (std::string direct = Env("XDG_PICTURES_DIR"); !direct.empty()) return direct;
  const std::string home = Env("HOME");
  std::string config = Env("XDG_CONFIG_HOME");
  if (config.empty() && !home.empty()) config = home + "/.config";
  if (!config.empty())
    if (auto named = FromUserDirs(fs::path(config) / "user-dirs.dirs", home)) return *named;
  return home.empty() ? std::string() : home + "/Pictures";
}

std::vector<std::string> PictureFiles(const std::string& folder, std::size_t limit) {
  std::vector<std::string> files;
  std::error_code error;
  fs::directory_iterator it(folder, fs::directory_options::skip_permission_denied, error);
  for (; !error && it != fs::directory_iterator(); it.increment(error)) {
    // Kept apart from `error`, so an entry whose kind cannot be read is skipped without ending the
    // loop.
    std::error_code kindError;
    if (it->is_regular_file(kindError) && IsPictureName(it->path()))
      files.push_back(it->path().string());
  }
  // Directory order is unspecified, so sorting comes before the cut: the limit then keeps the
  // first names, in byte order ("B.png" before "a.png").
  std::sort(files.begin(), files.end());
  if (files.size() > limit) files.resize(limit);
  return files;
}

}  // namespace engine
