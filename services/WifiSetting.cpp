#include "services/WifiSetting.h"

#include "foundation/NoticePanel.h"
#include "services/WifiSettings.h"

void WifiSetting::OpenWifiSettingsAndroid() {
  OpenWifiSettings();
  NoticePanel::Instance().ClosePane();
}
