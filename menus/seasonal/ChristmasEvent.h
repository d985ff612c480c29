#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "foundation/feedback/AudioManager.h"
#include "foundation/wiring/Singleton.h"

// The Christmas theme. Its stored flag "isChrismasEvent" ("True" or "False") is written by
// CheckChristmasEvent in the first scenes and read by the title screen, the menu and the
// loading bar.

// Writes the stored flag from its own setting when it starts.
class CheckChristmasEvent : public engine::Component {
 public:
  bool isChristmasEvent = false;  // set on the scene

  void Start() override;
};

// The title screen's Christmas look: background, ground, snow, logo and home music. The flag
// "True" turns it on; otherwise the scene's own isChristmas decides. Set canDestroyOnLoad.
class ChristmasEventController : public Singleton<ChristmasEventController> {
 public:
  // Set on the scene.
  engine::Ref<engine::GameObject> ChristmasBG, ChristmasGround, SnowParticle, NormalBG,
      NormalGround, NormalLogo, ChristmasLogo;
  ClipPtr NormalSound, ChristmasSound;
  engine::Ref<engine::Component> slowTimeOnHit;  // the showcase's director (a ShowcaseLogo)
  bool isChristmas = false;

  void Start() override;
  // Swaps the scene's look and the home music (played only with the sound setting on) and
  // the logo the showcase reveals.
  void SetChristmas(bool christmas);
};

// The menu's Christmas icons: shown with the theme.
class ChristmasMenu : public engine::Component {
 public:
  bool isChristmas = false;  // set on the scene
  std::vector<engine::Ref<engine::GameObject>> ChristmasIcon;

  void Awake() override;
  // Its own object and every icon take the value.
  void SetChristmas(bool christmas);
};

// Shows the Christmas offer panel while the theme is stored on, the space one otherwise.
class IsEventChristmas : public engine::Component {
 public:
  engine::Ref<engine::GameObject> Christmas, Space;  // set on the scene

  void Awake() override;
};
