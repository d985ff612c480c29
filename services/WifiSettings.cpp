/*
 * Asks the platform's URL opener for the settings screen; an empty result means success and logs
 * nothing.
 */
#include "services/WifiSettings.h"

#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "engine/platform/UrlOpener.h"

void OpenWifiSettings() {
  if (const auto error = engine::Platform::urls().OpenWifiSettings())
    engine::Log::Info("Error opening Wi-Fi settings: {}", *error);
}
