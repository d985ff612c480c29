#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "editor/DataClasses.h"

// The map folder, "<data folder>/Map Editor/": a map named N is "N.txt" (its JSON text) and
// "N.png" (its thumbnail). A name becomes a path only when it is a plain file name; every
// call below refuses any other name and touches nothing.
class MapFiles {
 public:
  // Not empty, no "/" or "\", no control character, not "." or "..".
  static bool IsPlainName(std::string_view name);

  static std::string FolderPath();
  // The file paths of a plain name; empty for any other.
  static std::string TextPath(std::string_view name);
  static std::string ThumbnailPath(std::string_view name);

  // The base names of the folder's ".txt" files with plain names, in the folder's listing order.
  static std::vector<std::string> ListNames();
  // The map stored under that name (its name is the file's base name); none when the file is
  // missing, too large or not a map.
  static std::optional<DataClasses::Map> Read(std::string_view name);
  // Writes the map's text to a temporary file beside its ".txt" and renames it over the old
  // one (creating the folder if needed); false (logged) when the name is not plain or the
  // write fails, the old file then untouched.
  static bool Write(const DataClasses::Map& map);
  // Deletes the ".txt" and then the ".png" of that name; false when the name is not plain.
  static bool Delete(std::string_view name);
};
