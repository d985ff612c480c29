#pragma once

// Opens the system's Wi-Fi settings; a failure writes "Error opening Wi-Fi settings: " and
// its message to the debug log.
void OpenWifiSettings();
