#pragma once

// Registers the level objects content builds itself (ground, ramps, bricks, bumpers, the TNT
// barrel) in the registry of kinds by name, once; the traps and turrets register theirs where
// they are built. Kinds: "Ground", "Ramp", "Brick", "BrickWall", "Bumper", "BounceBall", "TNT".
void EnsureBuiltInKinds();
