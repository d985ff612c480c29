#pragma once

#include "engine/core/Component.h"

// The Wi-Fi button of the toast panel's no-connection pane.
class WifiSetting : public engine::Component {
 public:
  // Opens the Wi-Fi settings, then hides the pane.
  void OpenWifiSettingsAndroid();
};
