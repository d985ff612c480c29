#pragma once

#include <functional>
#include <string>

#include "engine/core/Ref.h"

class GameController;
class Kit;

// What the run's screens (the HUD, the power bar and the end-of-run screen) ask of the world
// around them: the ad and analytics facade, and the subsystems built after them (the coin
// shop, the kit cells, the mission notices, the map builder, the versus match). A subsystem
// registers its own through Seam while it stands; until then this base reaches the facade
// when one lives, answers from the player data store alone and does nothing else, so a run
// plays from start to end without them.
class RunScreenDoors {
 public:
  virtual ~RunScreenDoors() = default;

  // The facade (nothing without one).
  virtual void ShowInterstitial();
  // `onCompleted` runs on a later frame once the ad was watched; never without an ad.
  virtual void ShowRewarded(std::function<void()> onCompleted);
  virtual void ShowBannerAds();
  virtual void HideBanner();
  virtual void LogEvent(const std::string& name);

  // Whether the coins cover `price`; when they do not, the coin shop opens (the coin shop's
  // door).
  virtual bool CheckEnoughCoin(int price);
  // Shows or hides the coin shop's open button.
  virtual void ShowShopOpenButton(bool shown);
  // Takes one unit of the kit the doll carries into the launch from the stock, by the kit's
  // key, once per carried kit (a flight resumed from the pause takes nothing more); an empty
  // stock stays at 0.
  virtual void ConsumeChosenKit(const GameController& run);
  // The current scene plays a custom map (the end-of-run screen then pays no run coins).
  // Without an override: what the map builder says through scene switching's seam.
  virtual bool isCustomMap() const;
  // Hides the unlock-mission toast and the new-map notice at once.
  virtual void CancelMissionNotices();
  // Launches the versus match's doll (the power bar without a single-player run): the versus
  // stage's launch.
  virtual void LaunchVersus(float power);

 private:
  engine::Ref<Kit> stockTaken_;  // the carried kit whose unit was taken
};
