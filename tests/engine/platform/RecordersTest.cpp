/*
 * Tests the desktop versions of analytics, attribution and audio ads. The first two write one JSON
 * object per line to a file, which the tests parse again to check names, types and nulls. The
 * audio ad runs on simulated time: frames move it from initialising through loading and showing to
 * closing, and its events are collected in order.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/platform/DesktopAnalytics.h"
#include "engine/platform/DesktopAttribution.h"
#include "engine/platform/DesktopAudioAds.h"
#include "engine/platform/Overlay.h"
#include "engine/platform/Platform.h"
#include "tests/support/EngineTest.h"

namespace {

using testing_support::EngineTest;

// A line that is not valid JSON makes parse throw, which fails the calling test. A missing file
// gives an empty list, caught by the callers' size checks.
std::vector<nlohmann::json> ReadLines(const std::string& path) {
  std::vector<nlohmann::json> out;
  std::ifstream in(path);
  for (std::string line; std::getline(in, line);) out.push_back(nlohmann::json::parse(line));
  return out;
}

class RecordersTest : public EngineTest {};

TEST_F(RecordersTest, AnalyticsEventsAreKeptAndWrittenAsJsonLinesWithTypedValues) {
  engine::DesktopAnalytics analytics;
  analytics.LogEvent({"app_open", {}});
  analytics.LogEvent({"ad_impression",
                      {{"ad_source", std::string("desktop")},
                       {"value", 0.5},
                       {"valuemicros", std::int64_t{2500}},
                       {"bad_text", std::string("\xff")}}});
  EXPECT_EQ(analytics.Count("ad_impression"), 1);
  // The file is read while the analytics object is still alive, so each event must have reached it
  // by the time LogEvent returns.
  const auto lines = ReadLines(analytics.filePath());
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0]["event"], "app_open");
  const auto& params = lines[1]["parameters"];
  // The byte 0xff cannot occur in valid UTF-8, yet the fourth parameter must still be written and
  // leave the line parseable.
  ASSERT_EQ(params.size(), 4u);
  EXPECT_EQ(params[0]["name"], "ad_source");
  // The number types must survive the trip: 0.5 stays a float and 2500 an integer.
  EXPECT_TRUE(params[1]["value"].is_number_float());
  EXPECT_TRUE(params[2]["value"].is_number_integer());
}

TEST_F(RecordersTest, TheDependencyCheckAnswersOnALaterFrame) {
  engine::DesktopAnalytics analytics;
  analytics.dependencyStatus = engine::DependencyStatus::UnavailableMissing;
  std::optional<engine::DependencyStatus> status;
  analytics.CheckAndFixDependencies([&](engine::DependencyStatus s) { status = s; });
  // The callback must not run inside the call itself; the next frame delivers it.
  EXPECT_FALSE(status);
  Frames(1);
  EXPECT_EQ(status, engine::DependencyStatus::UnavailableMissing);
}

TEST_F(RecordersTest, AttributionImpressionsAreWrittenWithOrWithoutAnAdId) {
  engine::DesktopAttribution attribution({});
  attribution.RecordAdImpression(
      {"platform", "mediation", "key", "GameInter", 3, 12.5, "USD", true});
  attribution.RecordAdImpression(
      {"platform", "mediation", "key", std::nullopt, 0, 1.0, "USD", true});
  const auto lines = ReadLines(dataDir_.path() + "/attribution.jsonl");
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0]["adId"], "GameInter");
  // An absent ad id is written as an explicit null under its key, not left out.
  EXPECT_TRUE(lines[1]["adId"].is_null());
  EXPECT_EQ(lines[1]["adType"], 0);
}

TEST_F(RecordersTest, AnAudioAdShowsItsIconAndEndsWithAClose) {
  auto overlay = std::make_unique<engine::NullOverlayPresenter>();
  // Taken before the move below, since the unique_ptr is empty afterwards. The platform then holds
  // the presenter, and this pointer only watches it.
  auto* shown = overlay.get();
  engine::Platform::SetOverlay(std::move(overlay));
  engine::DesktopServiceSettings settings;
  settings.responseSeconds = 0.1f;
  settings.audioAdSeconds = 2.0f;
  engine::DesktopAudioAds audio(settings);
  std::vector<std::string> seen;
  audio.events().initFinished.Subscribe([&] { seen.push_back("init"); });
  audio.events().shown.Subscribe([&] { seen.push_back("shown"); });
  audio.events().clicked.Subscribe([&] { seen.push_back("clicked"); });
  audio.events().closed.Subscribe([&] { seen.push_back("closed"); });
  audio.Init("key");
  // Ten frames of 0.02 s make 0.2 s, more than the 0.1 s response time, so initialising has
  // finished before the ad is created.
  Frames(10, 0.02f);
  audio.CreateIconAd("123", {engine::IconCorner::BottomLeft, 80, 0, 70});
  // Creating the ad only starts its loading; it is available after the response time has passed
  // again.
  EXPECT_FALSE(audio.IsAdAvailable("123"));
  Frames(10, 0.02f);
  ASSERT_TRUE(audio.IsAdAvailable("123"));
  EXPECT_FALSE(audio.IsAdAvailable("other"));
  audio.Show("123");
  EXPECT_TRUE(shown->audioIconVisible());
  Frames(1);
  EXPECT_TRUE(shown->PressAudioIcon());
  Frames(1);
  // 110 * 0.02 = 2.2 s, past the 2.0 s the ad lasts, so it closes by itself.
  Frames(110, 0.02f);
  EXPECT_FALSE(shown->audioIconVisible());
  EXPECT_EQ(seen, (std::vector<std::string>{"init", "shown", "clicked", "closed"}));
}

}  // namespace
