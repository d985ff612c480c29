#pragma once

#include <optional>
#include <string>

namespace engine {

// How the desktop stand-ins behave; the development switches of the command line land here.
// Read when a stand-in is created (Platform creates them on first use).
struct DesktopServiceSettings {
  // Real seconds an ad load, a consent update or a configuration fetch takes.
  float responseSeconds = 0.5f;
  // A desktop player never chose ads: interstitial, banner and app-open loads answer "no
  // fill" unless the demonstration is on (every kind then fills, to try the ad flows). Rewarded
  // ads, which the player asks for, fill either way.
  bool adsDemo = false;
  // Every ad load fails with "no fill".
  bool adsNoFill = false;
  // The first N loads of each ad kind fail.
  int adsFailLoads = 0;
  // A shown ad or consent form answers itself after this many real seconds (headless runs);
  // unset: it waits for its button.
  std::optional<float> autoAnswerSeconds;
  // Real seconds an audio ad plays before it closes.
  float audioAdSeconds = 15.0f;
  // No network: connectivity reports none, requests and fetches fail.
  bool offline = false;
  // The consent form is required (a player inside a consent region).
  bool consentRequired = false;
  // Web addresses open in the desktop's browser; off: they are only logged (tests, headless).
  bool openExternally = false;
  // The remote configuration file; empty: data/remote_config.json of the content folder.
  std::string remoteConfigPath;
};

}  // namespace engine
