/*
 * Applies the player's chosen colours to the scene and repositions the background shapes. Without
 * player data Paint changes nothing. Ground and sky are handled separately, so a missing colour
 * for one does not hold back the other.
 */
#include "gameplay/run/RunScenery.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "foundation/catalogue/GameData.h"
#include "foundation/catalogue/LevelColours.h"
#include "foundation/save/PlayerPersistentData.h"
#include "gameplay/props/RandomHexagon.h"

void RunScenery::Paint(const GameData& data) const {
  const PlayerPersistentData* player = PlayerPersistentData::instance();
  if (!player) return;
  const LevelColours colours = LevelColours::Chosen(data, *player);
  // Walks the roots present now; a level spawned later is not painted by this call.
  if (colours.hasGround)
    for (const auto& root : engine::SceneManager::GetActiveScene().roots())
      ColorGroundPieces(*root, colours.ground);
  if (engine::Camera* backdrop = Background.get(); backdrop && colours.hasSky)
    backdrop->backgroundColor = colours.sky;
}

void RunScenery::Reposition() const {
  for (const auto* hexagon : {&hexaLevel1, &hexaLevel2, &hexaLevel3})
    if (RandomHexagon* h = hexagon->get()) h->Reposition();
}
