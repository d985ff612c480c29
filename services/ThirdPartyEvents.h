#pragma once

#include "engine/core/Component.h"

// A scene hook: shows the banner when it starts; LoadMenu (a button) hides the banner,
// loads the menu and asks for an interstitial.
class ThirdPartyEvents : public engine::Component {
 public:
  void Start() override;
  void LoadMenu();
};
