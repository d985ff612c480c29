#pragma once

// Builds the menu's own objects (the persistent services must have woken before): the hub
// with its bars and buttons, the level list, the reward, rank-up and no-internet popups and
// the screen list. Doors to subsystems not built yet stay hidden.
void BuildMenuScene();
