#pragma once

// Registers the level objects content builds itself (ground, ramps, bricks, bumpers) in the
// registry of kinds by name, once; the traps and turrets register theirs where they are built.
// Kinds: "Ground", "Ramp", "Brick", "BrickWall", "Bumper", "BounceBall".
void EnsureBuiltInKinds();
