#pragma once

// Registers every scene of the game in the build list, in build-index order.
void RegisterScenes();
