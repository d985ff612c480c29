/*
 * Copies the shared no-connection message into the assigned text once, at start.
 */
#include "services/ChangeTextColor.h"

#include "services/NoInternetText.h"

void ChangeTextColor::Start() {
  if (myText) myText->text = kNoInternetText;
}
