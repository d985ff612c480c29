/*
 * Looks each title up by a fixed key rather than by its present text, so ChangeLanguage can run
 * again with another pack; labels that are not set are skipped.
 */
#include "first_generation_ui/menu/MenuMultilang.h"

#include "first_generation_ui/PackText.h"

void MenuMultilang::ChangeLanguage(const nlohmann::json* pack) {
  const std::pair<const engine::Ref<engine::Text>*, const char*> labels[] = {
      {&lbtap, "taptostart"},
      {&lbshopcoin, "shopcoin"},
      {&lbtitledaily, "dailyloginreward"},
      {&lbtitleachie, "achievements"},
      {&lbearnedachie, "achievementsearned"},
      {&lbtitleselectmap, "selectlevel"}};
  for (const auto& [label, key] : labels)
    if (*label) (*label)->text = PackText(pack, key);
}
