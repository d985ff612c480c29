/*
 * Shows the energy popup and keeps its timer in step with the bar's. Init opens it and sets
 * updateTime only while energy is below the maximum. Update then copies the bar's text until it
 * reads "Full", and Hide closes the popup.
 */
#include "menus/daily/ShopEnergyUI.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/TextLanguage.h"
#include "foundation/save/PlayerPersistentData.h"
#include "menus/daily/EnergyBarUI.h"
#include "menus/daily/EnergyRefill.h"
#include "menus/daily/PopupScale.h"

void ShopEnergyUI::Start() {
  if (popup) popup->gameObject().SetActive(false);
}

void ShopEnergyUI::Update() {
  if (!updateTime) return;
  const EnergyBarUI* bar = ServiceSlot<EnergyBarUI>::registered();
  if (!bar || !bar->energyTimeTxt) return;
  if (bar->energyTimeTxt->text == engine::TextLanguage::Translate("Full")) {
    // Cleared first, so Hide runs once and not on every frame of the closing animation.
    updateTime = false;
    Hide();
    return;
  }
  if (timeTxt) timeTxt->text = bar->energyTimeTxt->text;
}

void ShopEnergyUI::Init() {
  if (!popup) return;
  popup->gameObject().SetActive(true);
  PopupScaleIn(*popup, 0.4f);
  const PlayerPersistentData* store = PlayerPersistentData::instance();
  const int energy = store ? store->Energy() : energy_refill::kMaxEnergy;
  if (amountLiveTxt) amountLiveTxt->text = std::to_string(energy);
  updateTime = energy < energy_refill::kMaxEnergy;
}

void ShopEnergyUI::Hide() {
  if (!popup) return;
  // The callback runs after the scale-out, when the popup may already be gone.
  const engine::Ref<engine::Transform> body = popup;
  PopupScaleOut(*popup, 0.4f, [body] {
    if (body) body->gameObject().SetActive(false);
  });
}
