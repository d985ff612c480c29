/*
 * Toggles the pane from its own flag rather than the pane's real state, so isOn has to match the
 * pane at the start.
 */
#include "foundation/widgets/Show.h"

void Show::ShowOnClick() {
  if (pane) pane->SetActive(!isOn);
  isOn = !isOn;
}
