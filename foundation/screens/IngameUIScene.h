#pragma once

// Indexes into UISceneManager::scenes of the run scene.
enum class Ingame_UIScene : int {
  GamePlayHUD = 0,
  Option = 1,
  BuyBooster = 2,
  Shop = 3,
  Endgame = 4,
  Purchase = 5,
  Claim = 6
};
