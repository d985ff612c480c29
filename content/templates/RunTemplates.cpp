/*
 * Fills the empty prefab slots of the catalogue, matching records to templates by id. A slot that
 * is already set is skipped, so a repeated call adds only what is still empty.
 */
#include "content/templates/RunTemplates.h"

#include <algorithm>

#include "content/levels/Levels.h"
#include "content/templates/DollSkin.h"
#include "content/templates/DollTemplate.h"
#include "content/templates/KitTemplates.h"
#include "content/templates/PropTemplates.h"
#include "content/templates/VehicleTable.h"
#include "content/templates/VehicleTemplate.h"
#include "foundation/catalogue/GameData.h"

namespace {

// Loaded on first use and kept for the rest of the program; changes to the skin data after that
// are not seen.
const std::vector<DollSkin>& Skins() {
  static const std::vector<DollSkin> skins = DollSkin::LoadAll();
  return skins;
}

void AttachLevel(LevelTemplate& level) {
  if (!level.prefab) level.prefab = LevelLayout(level.levelID);
}

}  // namespace

void AttachRunTemplates(GameData& data) {
  for (ItemTemplate& doll : data.dollPoolPrefab) {
    // Tested before Skins(), so the skins are not loaded when every doll already has a template.
    if (doll.prefab) continue;
    const auto& skins = Skins();
    const auto skin = std::find_if(skins.begin(), skins.end(),
                                   [&](const DollSkin& s) { return s.id == doll.id; });
    if (skin != skins.end()) doll.prefab = DollTemplate(*skin);
  }
  for (ItemTemplate& kit : data.kitPoolPrefab)
    if (!kit.prefab) kit.prefab = KitTemplate(kit.id);
  for (ItemTemplate& prop : data.propPoolPrefab)
    if (!prop.prefab) prop.prefab = PropTemplate(prop.id);
  for (ItemTemplate& vehicle : data.vehiclePoolPrefab)
    if (const VehicleRow* row = FindVehicleRow(vehicle.id); row && !vehicle.prefab)
      vehicle.prefab = VehicleTemplate(*row);
  for (LevelTemplate& level : data.levelList) AttachLevel(level);
  // A separate record beside the list, given its layout by the same rule when present.
  if (data.levelPrefab) AttachLevel(*data.levelPrefab);
}
