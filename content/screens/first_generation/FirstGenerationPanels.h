#pragma once

#include "content/screens/first_generation/FirstGenerationMenu.h"

// The panels of the first-generation menu, each with its button in the menu's row.
void BuildLevelPanel(FirstGenerationMenu& menu);
void BuildAchievementPanel(FirstGenerationMenu& menu);
void BuildDailyRewardPanel(FirstGenerationMenu& menu);
void BuildLuckySpinPanel(FirstGenerationMenu& menu);
void BuildOnlineBonusPanel(FirstGenerationMenu& menu);
void BuildUpgradePanel(FirstGenerationMenu& menu);
