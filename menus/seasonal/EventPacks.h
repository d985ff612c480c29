#pragma once

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Text.h"
#include "foundation/wiring/Singleton.h"
#include "menus/seasonal/EventOffer.h"

class AnimatedButton;

// The two Christmas items, each unlocked by enough rewarded ads. Set canDestroyOnLoad.
class ChristmasPackController : public Singleton<ChristmasPackController> {
 public:
  // Set on the scene.
  std::string SantaString, SleighString;  // item keys
  int totalWatchSanta = 5, totalWatchSleigh = 5;
  engine::Ref<engine::Text> SantaWatchAdsText, sleighWatchAdsText;
  engine::Ref<AnimatedButton> santaAdsButton, sleighAdsButton;
  std::shared_ptr<engine::Sprite> noAdsIcon;

  void Start() override;
  void WatchAdsToGetSanta() const;
  void WatchAdsToGetSleigh() const;
  void OnClaimedSanta() const;
  void OnClaimedSleigh() const;

  EventOffer santa() const;
  EventOffer sleigh() const;
};

// The space theme (on with the facade's TurnOnEventPack) and its two pairs of items.
// Set canDestroyOnLoad.
class SpaceEventController : public Singleton<SpaceEventController> {
 public:
  // Set on the scene.
  std::string mrDarthString, sodierString;  // the galaxy combo's keys
  std::string kingString, angelString;      // the war-god pair's keys
  int totalWatchGalaxyPack = 5, totalWatchWargod39k = 5;
  engine::Ref<engine::Text> galaxyWatchAdsText, wargodWatchAdsText;
  engine::Ref<AnimatedButton> galaxyAdsButton, wargodAdsButton;
  std::shared_ptr<engine::Sprite> noAdsIcon;
  engine::Ref<engine::GameObject> SpaceBG, SpaceGround, SpaceLogo, NormalBG, NormalGround,
      NormalLogo;
  engine::Ref<engine::Component> slowTimeOnHit;  // the showcase's director (a ShowcaseLogo)

  void Start() override;
  void SetSpace(bool space);
  void WatchAdsToGetGalaxyCombo() const;
  void WatchAdsToGetWargod39k() const;
  void OnClaimedGalaxy() const;
  void OnClaimedWargod() const;

  EventOffer galaxy() const;
  EventOffer wargod() const;
};
