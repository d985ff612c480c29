/*
 * Fills in the message and starts the animation at start; closing only deactivates the object, so
 * it can be activated again.
 */
#include "services/PopUpCheckInternet.h"

#include "engine/core/GameObject.h"
#include "services/NoInternetText.h"
#include "services/WifiSettings.h"

void PopUpCheckInternet::Start() {
  if (myText) myText->text = kNoInternetText;
  if (animWait) animWait->Show();
}

void PopUpCheckInternet::CheckNetWork() {
  OpenWifiSettings();
  Close();
}

void PopUpCheckInternet::Close() {
  gameObject().SetActive(false);
}
