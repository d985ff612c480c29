/*
 * Maps a prop id to the trap, turret or explosive function that describes it; the returned prefab
 * is a recipe, and nothing is built here.
 */
#include "content/templates/PropTemplates.h"

#include "content/templates/ExplosiveTemplates.h"
#include "content/templates/TrapTemplates.h"
#include "content/templates/TurretTemplates.h"

engine::Prefab PropTemplate(int propID) {
  switch (propID) {
    case 0:
      return trap_templates::SpringPlate();
    case 1:
      return trap_templates::BoxingGlove();
    case 2:
      return trap_templates::Saw();
    case 3:
      return trap_templates::Piston();
    case 4:
      return trap_templates::BearTrap();
    case 5:
      return trap_templates::SteamVent();
    case 6:
      return trap_templates::Bumper();
    case 7:
      return turret_templates::ArrowTurret();
    case 8:
      return turret_templates::LazerTurret();
    case 9:
      return turret_templates::BladeTurret();
    case 10:
      return turret_templates::BombTurret();
    // The id alone decides, not the kind of prop: this explosive sits between two turret entries,
    // so renumbering a case gives existing catalogue records a different prop.
    case 11:
      return explosive_templates::TntBarrel();
    case 12:
      return turret_templates::ArrowShower();
    default:
      return {};
  }
}
