#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace engine {

// The user's pictures folder as the desktop names it: $XDG_PICTURES_DIR, else the
// XDG_PICTURES_DIR line of the user-dirs file ($XDG_CONFIG_HOME or ~/.config, then
// user-dirs.dirs), else ~/Pictures. Empty when no home folder is known.
std::string PicturesFolder();

// The PNG and JPEG files directly in `folder` (by extension, any case), sorted by name, at
// most `limit` of them; none when the folder cannot be read.
std::vector<std::string> PictureFiles(const std::string& folder, std::size_t limit);

}  // namespace engine
