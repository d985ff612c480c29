#pragma once

#include <string>
#include <vector>

// How one doll looks and is built: its palette (the colours that replace the art's key
// colours), its headwear and its build. Rows of content/data/run/doll_skins.json.
struct DollSkin {
  int id = 0;
  std::string prefab = "Doll";  // the template's name
  std::string skin = "#F1C27D";
  std::string shirt = "#3A7BD5";
  std::string pants = "#2E3A59";
  std::string shoes = "#1E1E1E";
  std::string hair = "#5B3A1E";
  std::string accent = "#E94B3C";
  std::string hat = "none";
  std::string build = "normal";

  // The skins of the table; a bad row is logged and skipped, a bad field keeps its default.
  static std::vector<DollSkin> LoadAll();
};
