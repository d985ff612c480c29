/*
 * Creates two objects: one holds the ad manager and its bridge, the other the facade and its
 * helper components. The ad manager comes first because the consent component on the second object
 * is given a reference to it and later starts the ads through it. Once a facade is registered,
 * further calls return it before anything is created.
 */
#include "services/ServiceObjects.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "services/AOA.h"
#include "services/AdMediationBridge.h"
#include "services/AdMediationManager.h"
#include "services/AnalyticsManager.h"
#include "services/AudioAdsManager.h"
#include "services/GDPRScript.h"
#include "services/PromotionManager.h"
#include "services/ServiceKeys.h"
#include "services/VelmoBridge.h"

VelmoBridge& EnsureServiceObjects() {
  if (VelmoBridge* existing = VelmoBridge::instance()) return *existing;
  engine::BuildScope scope;
  engine::GameObject* adObject = engine::GameObject::Create("AdMediationBridge");
  auto& manager = adObject->AddComponent<AdMediationManager>();
  adObject->AddComponent<AdMediationBridge>().mediation = manager;

  engine::GameObject* object = engine::GameObject::Create("VelmoBridge");
  auto& analytics = object->AddComponent<AnalyticsManager>();
  auto& promo = object->AddComponent<PromotionManager>();
  auto& aoa = object->AddComponent<AOA>();
  auto& gdpr = object->AddComponent<GDPRScript>();
  gdpr.adMediationManager = manager;
  // GDPRScript reads this flag when CallGDPR builds its request, so it has to be set before that
  // call.
  gdpr.test = ServiceKeys::Get().consentTest;
  auto& audioAds = object->AddComponent<AudioAdsManager>();
  auto& facade = object->AddComponent<VelmoBridge>();
  facade.analytics = analytics;
  facade.promo = promo;
  facade.aoa = aoa;
  facade.gdpr = gdpr;
  facade.audioAds = audioAds;
  return facade;
}
