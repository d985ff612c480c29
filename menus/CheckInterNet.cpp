/*
 * Writes 0 to the stored notice flag, which Recycled_MenuUIController sets to 1.
 */
#include "menus/CheckInterNet.h"

#include "engine/prefs/PlayerPrefs.h"

void CheckInterNet::Start() {
  engine::PlayerPrefs::SetInt("HasInternetYet?", 0);
}
