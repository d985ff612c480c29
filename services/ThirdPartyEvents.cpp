/*
 * Shows the banner at start. On the way to the menu it hides the banner, asks for the menu and
 * then for an interstitial, whose callback is empty because no step depends on it.
 */
#include "services/ThirdPartyEvents.h"

#include "foundation/scenes/LoadUIAsync.h"
#include "services/VelmoBridge.h"

void ThirdPartyEvents::Start() {
  if (VelmoBridge* bridge = VelmoBridge::instance()) bridge->ShowBannerAds();
}

void ThirdPartyEvents::LoadMenu() {
  VelmoBridge* bridge = VelmoBridge::instance();
  if (bridge) bridge->HideBanner();
  if (LoadUIAsync* loader = LoadUIAsync::instance()) loader->LoadMenu();
  if (bridge) bridge->ShowInterstitial([] {});
}
