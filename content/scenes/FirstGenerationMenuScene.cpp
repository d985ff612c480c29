/*
 * Builds the earlier menu over the services: the frame comes first, because each panel builder
 * takes the menu record it returns.
 */
#include "content/scenes/FirstGenerationMenuScene.h"

#include "content/scenes/PersistentServices.h"
#include "content/screens/first_generation/FirstGenerationPanels.h"
#include "content/screens/first_generation/MenuShopPanel.h"
#include "engine/core/Engine.h"

void BuildFirstGenerationMenuScene(engine::Scene& /*scene*/) {
  EnsurePersistentServices();
  // Held until the function returns, so it spans the frame and all the panels.
  engine::BuildScope scope;
  FirstGenerationMenu menu = BuildFirstGenerationMenuFrame();
  BuildLevelPanel(menu);
  BuildAchievementPanel(menu);
  BuildDailyRewardPanel(menu);
  BuildLuckySpinPanel(menu);
  BuildOnlineBonusPanel(menu);
  BuildUpgradePanel(menu);
  BuildMenuShopPanel(menu);
}
