/*
 * Stores the Christmas flag and switches scene objects by it. CheckChristmasEvent writes the flag,
 * and the other classes read it once as they wake or start, so it has to be written before they
 * do; a later change does not reach them by itself.
 */
#include "menus/seasonal/ChristmasEvent.h"

#include "foundation/save/PlayerKeys.h"
#include "menus/seasonal/SeasonalLook.h"

using seasonal_look::SetShown;

void CheckChristmasEvent::Start() {
  WriteKey(player_keys::ChristmasEvent, std::string(isChristmasEvent ? "True" : "False"));
  // Read back after the write, so the member reflects what is stored.
  isChristmasEvent = seasonal_look::ChristmasStored();
}

void ChristmasEventController::Start() {
  // The stored flag can only turn the look on, never off.
  if (seasonal_look::ChristmasStored()) isChristmas = true;
  SetChristmas(isChristmas);
}

void ChristmasEventController::SetChristmas(bool christmas) {
  SetShown(ChristmasBG, christmas);
  SetShown(ChristmasGround, christmas);
  SetShown(SnowParticle, christmas);
  SetShown(NormalBG, !christmas);
  SetShown(NormalGround, !christmas);
  AudioManager& audio = AudioManager::Instance();
  // A missing clip still replaces homeBG but starts no playback.
  audio.homeBG = christmas ? ChristmasSound : NormalSound;
  // The music plays only with the sound setting on (the music source asks it).
  if (audio.homeBG) audio.PlayBGAudioSource(audio.homeBG, true);
  seasonal_look::SetShowcaseLogo(slowTimeOnHit, christmas ? ChristmasLogo : NormalLogo);
}

void ChristmasMenu::Awake() {
  if (seasonal_look::ChristmasStored()) isChristmas = true;
  SetChristmas(isChristmas);
}

void ChristmasMenu::SetChristmas(bool christmas) {
  isChristmas = christmas;
  for (const auto& icon : ChristmasIcon) SetShown(icon, christmas);
  gameObject().SetActive(christmas);
}

void IsEventChristmas::Awake() {
  const bool christmas = seasonal_look::ChristmasStored();
  // Opposite values, so one panel replaces the other.
  SetShown(Christmas, christmas);
  SetShown(Space, !christmas);
}
