/*
 * Toggles a pane per click; isOn flips even without a pane.
 */
#include "foundation/Show.h"

void Show::ShowOnClick() {
  if (pane) pane->SetActive(!isOn);
  isOn = !isOn;
}
