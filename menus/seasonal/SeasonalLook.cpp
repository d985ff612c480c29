/*
 * Small null-tolerant helpers for the seasonal controllers, plus the read of the saved Christmas
 * flag.
 */
#include "menus/seasonal/SeasonalLook.h"

#include "foundation/save/PlayerKeys.h"
#include "foundation/wiring/ShowcaseLogo.h"

namespace seasonal_look {

// The comparison is exact: "true" or "1" counts as off.
bool ChristmasStored() {
  return ReadKey(player_keys::ChristmasEvent) == "True";
}

void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

void SetShowcaseLogo(const engine::Ref<engine::Component>& showcase,
                     const engine::Ref<engine::GameObject>& logo) {
  // The cast gives null both for an unset showcase and for a component of another type.
  if (auto* director = dynamic_cast<ShowcaseLogo*>(showcase.get()); director && logo)
    director->SetGameName(logo->transform());
}

}  // namespace seasonal_look
