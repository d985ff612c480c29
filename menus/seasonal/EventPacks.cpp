/*
 * Binds the scene's keys, thresholds, texts and buttons to EventOffer values and passes the button
 * handlers on to them. Start draws the stored progress of both offers, and the space controller
 * first picks the backdrop that goes with the event switch. The offers keep no state between
 * calls: progress lives in the player's saved data.
 */
#include "menus/seasonal/EventPacks.h"

#include "menus/seasonal/SeasonalLook.h"
#include "services/VelmoBridge.h"

using seasonal_look::SetShown;

// Built anew at each call from the scene's fields; the values must follow EventOffer's field
// order: keys, threshold, text, button.
EventOffer ChristmasPackController::santa() const {
  return {{SantaString}, totalWatchSanta, SantaWatchAdsText, santaAdsButton};
}

EventOffer ChristmasPackController::sleigh() const {
  return {{SleighString}, totalWatchSleigh, sleighWatchAdsText, sleighAdsButton};
}

void ChristmasPackController::Start() {
  santa().Show(noAdsIcon);
  sleigh().Show(noAdsIcon);
}

void ChristmasPackController::WatchAdsToGetSanta() const {
  santa().WatchAd(noAdsIcon);
}

void ChristmasPackController::WatchAdsToGetSleigh() const {
  sleigh().WatchAd(noAdsIcon);
}

// Changes the look alone; no count or unlock is stored here.
void ChristmasPackController::OnClaimedSanta() const {
  santa().ShowClaimed(noAdsIcon);
}

void ChristmasPackController::OnClaimedSleigh() const {
  sleigh().ShowClaimed(noAdsIcon);
}

// The first key's counter speaks for the pair, so swapping the two changes which saved count is
// read.
EventOffer SpaceEventController::galaxy() const {
  return {{mrDarthString, sodierString}, totalWatchGalaxyPack, galaxyWatchAdsText, galaxyAdsButton};
}

EventOffer SpaceEventController::wargod() const {
  return {{kingString, angelString}, totalWatchWargod39k, wargodWatchAdsText, wargodAdsButton};
}

void SpaceEventController::Start() {
  const VelmoBridge* facade = VelmoBridge::instance();
  // Without a bridge the normal backdrop is shown.
  SetSpace(facade ? facade->TurnOnEventPack : false);
  galaxy().Show(noAdsIcon);
  wargod().Show(noAdsIcon);
}

void SpaceEventController::SetSpace(bool space) {
  SetShown(SpaceBG, space);
  SetShown(SpaceGround, space);
  SetShown(NormalBG, !space);
  SetShown(NormalGround, !space);
  seasonal_look::SetShowcaseLogo(slowTimeOnHit, space ? SpaceLogo : NormalLogo);
}

void SpaceEventController::WatchAdsToGetGalaxyCombo() const {
  galaxy().WatchAd(noAdsIcon);
}

void SpaceEventController::WatchAdsToGetWargod39k() const {
  wargod().WatchAd(noAdsIcon);
}

void SpaceEventController::OnClaimedGalaxy() const {
  galaxy().ShowClaimed(noAdsIcon);
}

void SpaceEventController::OnClaimedWargod() const {
  wargod().ShowClaimed(noAdsIcon);
}
