#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class Doll;

// Development keys for clean recordings: U switches the HUD off and on (and unlocks every doll
// and vehicle), B fires an invisible bomb.
class CropGamePlay : public engine::Component {
 public:
  engine::Ref<engine::GameObject> uiCanvas;  // the canvas switched by OnOffUI
  engine::Ref<Doll> doll;                    // not used

  void Update() override;
  // Switches uiCanvas, then unlocks "DOLL0".. and "VEHICLE0".. up to the catalogue's last.
  void OnOffUI() const;
  // Creates the bomb kit through the run controller, hides its sprite and uses it.
  static void freebomb();
};
