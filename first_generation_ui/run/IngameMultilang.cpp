/*
 * Fills the labels of the run screens from a language pack, using one table that pairs each label
 * with its key and a suffix. Start applies the selected pack once; nothing here listens for a
 * later change, so a language switch has to call ChangeLanguage again.
 */
#include "first_generation_ui/run/IngameMultilang.h"

#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "first_generation_ui/PackText.h"
#include "foundation/catalogue/GameData.h"

void IngameMultilang::Start() {
  const GameData* data = GameData::instance();
  // Without a catalogue or a selected pack the labels keep the text they already have.
  if (const nlohmann::json* pack = data ? data->selectedLangpack() : nullptr) ChangeLanguage(*pack);
}

void IngameMultilang::ChangeLanguage(const nlohmann::json& pack) {
  // Refers to the component's own label field instead of copying it; the table is built for each
  // call and gone at its end.
  struct Caption {
    const engine::Ref<TextLabel>& label;
    const char* key;
    const char* suffix;
  };
  const std::vector<Caption> captions = {
      {lbScore, "score", ":"},
      {lbBest, "best", ":"},
      {lbDismount, "dismount", ""},
      {lbReady, "ready", ""},
      {lbReset, "reset", ""},
      {lbClearProp, "clearprop", ""},
      {lbPause, "pause", ""},
      {lbToMenu, "tomenu", ""},
      {lbResume, "resume", ""},
      {lbComplete, "dismountcomplete", ""},
      {lbcoins, "coinearned", ""},
      {lbdamage, "damagescore", ""},
      {lbair, "airtimescore", ""},
      {lbflip, "flipscore", ""},
      {lbbone, "bonebreakingscore", ""},
      {lbvehicle, "vehiclebreakingscore", ""},
      {lbdis, "dismemberscore", ""},
      {lbagain, "again", ""},
      {lbtolevel, "tolevels", ""},
      {lbeject, "eject", ""},
      {lbusekit, "usekit", ""},
      {lbDoll, "doll", ""},
      {lbVehicle, "vehicle", ""},
      {lbProps, "prop", ""},
      {lbKit, "kit", ""},
      {lbPose, "nextpose", ""},
  };
  for (const Caption& caption : captions) {
    TextLabel* label = caption.label.get();
    // Labels that are not set are skipped. The colon is added here, so a pack entry "Score" shows
    // as "Score:".
    if (label) label->SetText(PackText(&pack, caption.key) + caption.suffix);
  }
}
