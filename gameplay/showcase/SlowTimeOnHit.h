#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "foundation/wiring/ShowcaseLogo.h"

class TumbraVisualMenu;

// Directs the title showcase: 5 s of game time after the start it fires the bombs silently
// and reveals the logo (a fade in, a rise and a growth over `duration` game seconds, unless
// the logo already shows), and 20 s of real time later it clears the doll and the vehicle.
// Nothing of it runs while the claim popup shows at the start.
class SlowTimeOnHit : public engine::Component, public ShowcaseLogo {
 public:
  static constexpr float kBombDelay = 5.0f;  // game seconds
  static constexpr float kLogoRise = 22.6f;  // world units
  static constexpr float kLogoScale = 7.2f;
  static constexpr float kClearWait = 10.0f;  // real seconds, twice

  // Set on the scene.
  engine::Ref<TumbraVisualMenu> TumbraMenu;
  // The logo: inactive, at alpha 0 (a canvas group's, or a world sprite's colour).
  engine::Ref<engine::Transform> GameName;
  engine::Ref<engine::GameObject> claimPopup;
  float duration = 2.0f;  // game seconds of the logo's tweens

  bool slowing = false;  // the sequence runs

  void Start() override;
  void SetGameName(engine::Transform& logo) override { GameName = logo; }

 private:
  engine::Routine Sequence();
  void FireBombs() const;
  void RevealLogo() const;
};
