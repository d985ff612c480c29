#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "gameplay/screens/RunScreenDoors.h"
#include "tests/support/EngineTest.h"

class GameController;
class IngameUIController;
class Recycled_EndgameUIController;
class Recycled_PowerBar;
class PlayerPersistentData;

// What the run's screens asked of the world, recorded by RecordingDoors.
struct DoorCalls {
  int interstitials = 0;
  int bannersShown = 0;
  int bannersHidden = 0;
  int kitsConsumed = 0;
  int noticesCancelled = 0;
  std::vector<std::string> events;
  std::vector<std::function<void()>> rewarded;  // completions of the ads asked for
  std::vector<float> versusLaunches;
  bool customMap = false;

  // Completes every rewarded ad asked for so far (as the facade does when each closes).
  void WatchAds();
};

// The doors with the facade and the later subsystems replaced by a recorder.
class RecordingDoors final : public RunScreenDoors {
 public:
  explicit RecordingDoors(std::shared_ptr<DoorCalls> calls) : calls_(std::move(calls)) {}
  void ShowInterstitial() override { ++calls_->interstitials; }
  void ShowRewarded(std::function<void()> onCompleted) override {
    calls_->rewarded.push_back(std::move(onCompleted));
  }
  void ShowBannerAds() override { ++calls_->bannersShown; }
  void HideBanner() override { ++calls_->bannersHidden; }
  void LogEvent(const std::string& name) override { calls_->events.push_back(name); }
  void ConsumeChosenKit(const GameController& run) override {
    ++calls_->kitsConsumed;
    RunScreenDoors::ConsumeChosenKit(run);
  }
  bool isCustomMap() const override { return calls_->customMap; }
  void CancelMissionNotices() override { ++calls_->noticesCancelled; }
  void LaunchVersus(float power) override { calls_->versusLaunches.push_back(power); }

 private:
  std::shared_ptr<DoorCalls> calls_;
};

// A test of the run's screens: a fresh engine with the recording doors, and the scene
// "gameplay" with its HUD (or "first-generation-run" with the earlier screens), built for a
// chosen level.
class RunScreenTest : public testing_support::EngineTest {
 protected:
  RunScreenTest();
  ~RunScreenTest() override;

  // Loads the scene `scene` on level `levelID`, runs frames until the run is ready and turns
  // down a free-trial offer, as a player who came to play does.
  void StartRun(int levelID = 1, const std::string& scene = "gameplay");
  void DismissTrialOffer();
  // Launches at `power`, adds `points` of damage at once and ends the run (no physics step
  // in between, so the sheet holds exactly those points).
  void EndRunWithScore(std::int64_t points, float power = 0.3f);
  // Runs 1/60 s frames until `done` holds (at most `limit` frames); whether it held.
  bool FramesUntil(const std::function<bool()>& done, int limit = 600);

  GameController& run() const;
  IngameUIController& hud() const;
  Recycled_EndgameUIController& endgame() const;
  Recycled_PowerBar& bar() const;
  // The player data store (the persistent services are built on first use).
  PlayerPersistentData& player() const;

  std::shared_ptr<DoorCalls> calls_ = std::make_shared<DoorCalls>();
};
