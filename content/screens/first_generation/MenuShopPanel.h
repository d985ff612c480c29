#pragma once

#include "content/screens/first_generation/FirstGenerationMenu.h"

// The earlier coin shop of the first-generation menu (dolls, vehicles, kits and props by
// category), with its button in the menu's row.
void BuildMenuShopPanel(FirstGenerationMenu& menu);
