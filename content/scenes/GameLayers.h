#pragma once

// Names the game's physics layers (the player's doll and vehicle, the versus opponent's,
// ground pieces and prop slots) and sets which of them touch. Safe to call again.
void RegisterGameLayers();
