#pragma once

// Builds the services that every scene after the boot relies on, in the order they must
// wake: the persistent canvas with the coin pane, the localisation, the player data store,
// the catalogue (with its content tables) and the first-run set-up. Each survives scene
// loads. Does nothing when the player data store exists already.
void EnsurePersistentServices();
