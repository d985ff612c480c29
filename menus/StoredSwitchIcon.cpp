/*
 * Polls the stored flag each frame, so no caller must refresh the icon.
 */
#include "menus/StoredSwitchIcon.h"

#include "engine/prefs/PlayerPrefs.h"

void StoredSwitchIcon::Update() {
  if (image)
    image->sprite = engine::PlayerPrefs::GetInt(key, defaultValue) == 1 ? onSprite : offSprite;
}
