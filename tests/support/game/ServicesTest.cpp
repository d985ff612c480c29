#include "tests/support/game/ServicesTest.h"

#include <filesystem>
#include <fstream>

#include "engine/core/Engine.h"
#include "engine/platform/Platform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextLanguage.h"
#include "foundation/screens/NoticePanel.h"
#include "services/AdMediationBridge.h"
#include "services/AdMediationManager.h"
#include "services/ServiceObjects.h"
#include "services/VelmoBridge.h"

engine::HttpRequestId ScriptedHttp::Send(const engine::HttpRequest& request,
                                         std::function<void(const engine::HttpResponse&)> done) {
  // requested_ keeps answered and cancelled requests too, so requests() counts everything sent.
  requested_.push_back(request);
  // next_ is raised before use, so the first id is 1.
  open_.push_back({++next_, std::move(done)});
  return next_;
}

void ScriptedHttp::Cancel(engine::HttpRequestId id) {
  // The callback is dropped without being called; an id that is no longer open matches nothing.
  std::erase_if(open_, [id](const Open& o) { return o.id == id; });
}

bool ScriptedHttp::Answer(engine::HttpResponse response) {
  if (open_.empty()) return false;
  // The callback is moved out first because erasing the entry destroys it.
  auto done = std::move(open_.front().done);
  open_.erase(open_.begin());
  // Posting lets Answer return before the callback runs. The lambda owns both callback and
  // response, so neither depends on this stack frame.
  engine::MainThread::Post([done = std::move(done), response = std::move(response)] {
    if (done) done(response);
  });
  return true;
}

ServicesTest::ServicesTest() {
  // Set first, because WriteRemoteConfig and Install both use configPath_.
  configPath_ = (std::filesystem::path(dataDir_.path()) / "remote_config.json").string();
  WriteRemoteConfig(R"({"game_time_show_ad": 45, "game_time_show_aoa": 10,
                        "rate_and_receive": 1, "is_real_blood": 1,
                        "crosspromotion_url_game": "https://promo.test/game",
                        "image_url_game": "https://promo.test/icon.png"})");
  Install(Defaults());
  BuildNoticePanel();
}

void ServicesTest::BuildNoticePanel() {
  engine::RectTransform& root = engine::RectTransform::Create("NoticePanel");
  engine::BuildScope scope;
  notice_ = &root.gameObject().AddComponent<NoticePanel>();
  notice_->canvasGroup = &root.gameObject().AddComponent<engine::CanvasGroup>();
  notice_->noticeTxt = &engine::RectTransform::Create("text", &root.transform())
                            .gameObject()
                            .AddComponent<engine::Text>();
}

// Runs before the EngineTest destructor, so the base fixture still stands while the language is
// cleared.
ServicesTest::~ServicesTest() {
  engine::TextLanguage::Clear();
}

engine::DesktopServiceSettings ServicesTest::Defaults() {
  engine::DesktopServiceSettings settings;
  settings.responseSeconds = 0.5f;
  settings.adsDemo = true;  // every kind fills, so the pacing runs
  return settings;
}

void ServicesTest::Install(engine::DesktopServiceSettings settings) {
  using engine::Platform;
  settings_ = settings;
  // The fixture's own file replaces any path the caller put in the settings.
  settings_.remoteConfigPath = configPath_;
  auto own = [](auto ptr, auto*& observer) {
    observer = ptr.get();
    return ptr;
  };
  Platform::SetOverlay(own(std::make_unique<engine::NullOverlayPresenter>(), overlay_));
  Platform::SetAds(own(std::make_unique<engine::DesktopAdNetwork>(settings_), ads_));
  Platform::SetAppOpenAds(own(std::make_unique<engine::DesktopAppOpenAds>(settings_), appOpen_));
  Platform::SetAudioAds(own(std::make_unique<engine::DesktopAudioAds>(settings_), audio_));
  Platform::SetAnalytics(own(std::make_unique<engine::DesktopAnalytics>(), analytics_));
  Platform::SetAttribution(
      own(std::make_unique<engine::DesktopAttribution>(settings_), attribution_));
  Platform::SetRemoteConfig(own(std::make_unique<engine::DesktopRemoteConfig>(settings_), config_));
  Platform::SetConsent(own(std::make_unique<engine::DesktopConsent>(settings_), consent_));
  Platform::SetReview(own(std::make_unique<engine::DesktopReview>(), review_));
  Platform::SetConnectivity(own(std::make_unique<engine::FixedConnectivity>(
                                    engine::NetworkReachability::ReachableViaLocalAreaNetwork),
                                connectivity_));
  Platform::SetHttp(own(std::make_unique<ScriptedHttp>(), http_));
  Platform::SetUrls(own(std::make_unique<engine::DesktopUrlOpener>(false), urls_));
  Platform::SetWallClock(own(std::make_unique<engine::ManualWallClock>(), clock_));
}

void ServicesTest::Restart() {
  Relaunch();
  // settings_ still holds what the last Install was given, so a test's special settings survive
  // the relaunch.
  Install(settings_);
  BuildNoticePanel();
}

VelmoBridge& ServicesTest::Boot() {
  VelmoBridge& facade = EnsureServiceObjects();
  Frames(1, 0.02f);
  return facade;
}

void ServicesTest::Run(float seconds) {
  // Adding 0.5 before the cast rounds to the nearest frame: 1.5 s gives 75.5, cut to 75 frames.
  const int frames = static_cast<int>(seconds * 50.0f + 0.5f);
  Frames(frames, 0.02f);
}

void ServicesTest::WriteRemoteConfig(const std::string& json) {
  // Opening the stream replaces the old content, and the temporary closes the file at the end of
  // the statement.
  std::ofstream(configPath_) << json;
}

std::string ServicesTest::toast() const {
  return notice_->noticeTxt->text;
}

AdMediationBridge& ServicesTest::bridge() const {
  return *AdMediationBridge::instance();
}
AdMediationManager& ServicesTest::manager() const {
  return *bridge().mediation;
}
