/*
 * Opens the Wi-Fi settings and closes the notice pane, even if opening failed.
 */
#include "services/WifiSetting.h"

#include "foundation/screens/NoticePanel.h"
#include "services/WifiSettings.h"

void WifiSetting::OpenWifiSettingsAndroid() {
  OpenWifiSettings();
  NoticePanel::Instance().ClosePane();
}
