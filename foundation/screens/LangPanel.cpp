/*
 * Hides the panel at start and flips it on each toggle, writing the preference on every opening
 * and not on closing.
 */
#include "foundation/screens/LangPanel.h"

#include "engine/prefs/PlayerPrefs.h"

void LangPanel::Start() {
  if (panelToToggle) panelToToggle->SetActive(false);
}

void LangPanel::Toggle() {
  if (!panelToToggle) return;
  if (isHidden) {
    panelToToggle->SetActive(true);
    engine::PlayerPrefs::SetInt("SelectedLang?", 1);
  } else {
    panelToToggle->SetActive(false);
  }
  isHidden = !isHidden;
}
