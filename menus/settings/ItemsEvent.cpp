/*
 * Hands the scene's timing and height to the fold before the first click.
 */
#include "menus/settings/ItemsEvent.h"

void ItemsEvent::Start() {
  fold_.duration = settingRotateDuration;
  fold_.height = settingPaneHeight;
  fold_.Reset();
}
