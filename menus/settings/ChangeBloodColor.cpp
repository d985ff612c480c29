/*
 * Picks the blood effect's start colour once, from the stored preference.
 */
#include "menus/settings/ChangeBloodColor.h"

#include "engine/core/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"

void ChangeBloodColor::Start() {
  // Any value but 1 means green, as does a missing key, which reads as 0.
  isRealBlood = engine::PlayerPrefs::GetInt("isRealBlood", 0) == 1;
  engine::ParticleSystem* particles = particleSystem.get();
  if (!particles) particles = gameObject().GetComponent<engine::ParticleSystem>();
  if (particles) particles->startColor = isRealBlood ? kRed : kGreen;
}
