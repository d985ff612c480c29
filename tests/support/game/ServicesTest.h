#pragma once

#include <memory>
#include <string>

#include "engine/platform/CurlHttpClient.h"
#include "engine/platform/DesktopAdNetwork.h"
#include "engine/platform/DesktopAnalytics.h"
#include "engine/platform/DesktopAppOpenAds.h"
#include "engine/platform/DesktopAttribution.h"
#include "engine/platform/DesktopAudioAds.h"
#include "engine/platform/DesktopConnectivity.h"
#include "engine/platform/DesktopConsent.h"
#include "engine/platform/DesktopRemoteConfig.h"
#include "engine/platform/DesktopReview.h"
#include "engine/platform/DesktopUrlOpener.h"
#include "engine/platform/Overlay.h"
#include "engine/platform/WallClock.h"
#include "tests/support/EngineTest.h"

class VelmoBridge;
class AdMediationBridge;
class AdMediationManager;
class NoticePanel;

// An HTTP client whose answers the test gives.
class ScriptedHttp final : public engine::HttpClient {
 public:
  engine::HttpRequestId Send(const engine::HttpRequest& request,
                             std::function<void(const engine::HttpResponse&)> done) override;
  void Cancel(engine::HttpRequestId id) override;
  void Poll() override {}
  // Answers the oldest open request (on the next frame); false when none is open.
  bool Answer(engine::HttpResponse response);
  int requests() const { return static_cast<int>(requested_.size()); }
  const std::vector<engine::HttpRequest>& requested() const { return requested_; }

 private:
  struct Open {
    engine::HttpRequestId id;
    std::function<void(const engine::HttpResponse&)> done;
  };
  std::vector<Open> open_;
  std::vector<engine::HttpRequest> requested_;
  engine::HttpRequestId next_ = 0;
};

// A test with every platform service replaced by a stand-in it can drive (answers after
// 0.5 s of real time), a wall clock moved by hand, a toast panel, and the remote
// configuration read from a file in the data folder.
class ServicesTest : public testing_support::EngineTest {
 protected:
  ServicesTest();
  void BuildNoticePanel();
  ~ServicesTest() override;

  // The stand-ins' settings of this fixture: answers after 0.5 s, no switch on.
  static engine::DesktopServiceSettings Defaults();
  // Installs the stand-ins with these settings (the constructor installs the defaults).
  void Install(engine::DesktopServiceSettings settings);
  // Builds the service objects and runs their first frame.
  VelmoBridge& Boot();
  // A relaunch over the same data folder: a new engine with new stand-ins and toast panel.
  void Restart();
  // Runs frames of 1/50 s for `seconds` of real time.
  void Run(float seconds);
  void WriteRemoteConfig(const std::string& json);
  // The last toast text ("" when none).
  std::string toast() const;

  AdMediationBridge& bridge() const;
  AdMediationManager& manager() const;

  engine::DesktopServiceSettings settings_;
  engine::NullOverlayPresenter* overlay_ = nullptr;
  engine::DesktopAdNetwork* ads_ = nullptr;
  engine::DesktopAppOpenAds* appOpen_ = nullptr;
  engine::DesktopAudioAds* audio_ = nullptr;
  engine::DesktopAnalytics* analytics_ = nullptr;
  engine::DesktopAttribution* attribution_ = nullptr;
  engine::DesktopRemoteConfig* config_ = nullptr;
  engine::DesktopConsent* consent_ = nullptr;
  engine::DesktopReview* review_ = nullptr;
  engine::FixedConnectivity* connectivity_ = nullptr;
  ScriptedHttp* http_ = nullptr;
  engine::DesktopUrlOpener* urls_ = nullptr;
  engine::ManualWallClock* clock_ = nullptr;
  NoticePanel* notice_ = nullptr;
  std::string configPath_;
};
