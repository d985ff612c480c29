/*
 * Checks the way of settings from the remote configuration into PlayerPrefs and the facade, and
 * the way of events out to analytics. At launch a dependency check comes first, then the app_open
 * event and the fetch, whose values are stored under fixed keys. A failed fetch leaves the stored
 * values alone, so the last good ones stay in force. The configuration and the wanted outcome have
 * to be in place before Boot().
 */
#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string>

#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/Screen.h"
#include "services/AnalyticsManager.h"
#include "services/PromotionManager.h"
#include "services/VelmoBridge.h"
#include "tests/support/game/ServicesTest.h"

namespace {

class RemoteSettingsTest : public ServicesTest {};

TEST_F(RemoteSettingsTest, AFetchedConfigurationIsStoredUnderTheFacadesKeys) {
  struct Case {
    const char* json;
    float timeShowAds;
    float timeShowAoa;
    int realBlood;
    bool coinRate;
    const char* clickUrl;
  };
  // Times lose their fraction, so 20.7 is stored as 20. A missing key is stored as 0 or as an
  // empty text. Whole numbers are held in the signed 64-bit range, so 18446744073709551615 becomes
  // about 9.223372e18, and is_real_blood is clamped further to the range of int.
  const Case cases[] = {
      {R"({"game_time_show_ad": 60, "game_time_show_aoa": 30, "rate_and_receive": 1,
           "is_real_blood": 1, "crosspromotion_url_game": "https://a.test",
           "image_url_game": "https://a.test/i.png"})",
       60.0f, 30.0f, 1, true, "https://a.test"},
      {R"({"game_time_show_ad": 20.7, "is_real_blood": 2})", 20.0f, 0.0f, 2, false, ""},
      {R"({})", 0.0f, 0.0f, 0, false, ""},
      // Numbers past every range clamp, and a text that is no number reads as 0.
      {R"({"game_time_show_ad": 1e12, "game_time_show_aoa": -1e12, "is_real_blood": 1e12,
           "rate_and_receive": "NaN"})",
       1e12f, -1e12f, std::numeric_limits<int>::max(), false, ""},
      {R"({"game_time_show_ad": "NaN", "is_real_blood": -1e12, "rate_and_receive": 1e300})", 0.0f,
       0.0f, std::numeric_limits<int>::min(), true, ""},
      {R"({"is_real_blood": "many", "game_time_show_aoa": 18446744073709551615})", 0.0f,
       9.223372e18f, 0, false, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.json);
    Restart();
    WriteRemoteConfig(c.json);
    VelmoBridge& facade = Boot();
    Run(2.0f);
    // The fallback of -1 differs from the expected 0 of a missing key, so the check also proves
    // that a value was written.
    EXPECT_EQ(engine::PlayerPrefs::GetFloat("TimeShowAds", -1.0f), c.timeShowAds);
    EXPECT_EQ(engine::PlayerPrefs::GetFloat("TimeShowAOA", -1.0f), c.timeShowAoa);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("isRealBlood", -1), c.realBlood);
    EXPECT_EQ(facade.GetCoinRate(), c.coinRate);
    EXPECT_EQ(facade.promo->CrossPromotionUrl, c.clickUrl);
    EXPECT_EQ(facade.promo->position, CrossPromotionPosition::BottomLeft);
    EXPECT_EQ(analytics_->Count("app_open"), 1);
  }
}

TEST_F(RemoteSettingsTest, AFailedFetchKeepsTheValuesOfTheLastLaunch) {
  Boot();
  Run(2.0f);
  ASSERT_EQ(engine::PlayerPrefs::GetFloat("TimeShowAds", -1.0f), 45.0f);
  // 33 differs from the 45 that a successful fetch stores, so a fetch that went through by mistake
  // would show.
  engine::PlayerPrefs::SetFloat("TimeShowAds", 33.0f);
  struct Case {
    const char* what;
    bool offline;
    std::optional<engine::DesktopRemoteConfig::Outcome> outcome;
    const char* line;
  };
  // The offline case gets its failure from the settings and needs no forced outcome; the others
  // set theirs on the config service.
  const Case cases[] = {
      {"offline", true, std::nullopt, "Fetch encountered an error."},
      {"throttled", false, engine::DesktopRemoteConfig::Outcome::Throttled,
       "Fetch throttled until"},
      {"pending", false, engine::DesktopRemoteConfig::Outcome::Pending,
       "Latest Fetch call still pending."},
      {"canceled", false, engine::DesktopRemoteConfig::Outcome::Canceled, "Fetch canceled."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Restart();
    engine::DesktopServiceSettings settings = Defaults();
    settings.offline = c.offline;
    Install(settings);
    // Has to come after Install(), which sets up the service for this launch, and before Boot(),
    // which leads to the fetch.
    if (c.outcome) config_->nextOutcome = *c.outcome;
    log_.Clear();
    Boot();
    Run(2.0f);
    EXPECT_TRUE(log_.Contains(c.line));
    EXPECT_EQ(engine::PlayerPrefs::GetFloat("TimeShowAds", -1.0f), 33.0f);
  }
}

TEST_F(RemoteSettingsTest, AFailedDependencyCheckSkipsTheAppOpenEventAndTheFetch) {
  // Set before Boot(), since the result of the check decides during launch whether app_open is
  // logged and the configuration fetched.
  analytics_->dependencyStatus = engine::DependencyStatus::UnavailableMissing;
  VelmoBridge& facade = Boot();
  Run(2.0f);
  EXPECT_TRUE(log_.Contains("UnavailableMissing"));
  EXPECT_EQ(config_->fetchCount(), 0);
  EXPECT_EQ(analytics_->Count("app_open"), 0);
  facade.LogEvent("rate_5");
  EXPECT_EQ(analytics_->Count("rate_5"), 1) << "events still go to the service";
}

TEST_F(RemoteSettingsTest, EventParametersAreConvertedToTheServicesTypes) {
  VelmoBridge& facade = Boot();
  facade.LogEvent("spend_virtual_currency", {{"virtual_currency_name", "gold"},
                                             {"value", 150},
                                             {"big", std::int64_t{1} << 40},
                                             {"price", 2.5f},
                                             {"exact", 0.125},
                                             {"flag", true},
                                             {"off", false},
                                             {"item_name", std::string("KIT1")}});
  // Integers widen to 64 bits, a float becomes a double, and a bool becomes the text "True" or
  // "False". 2.5 and 0.125 have exact binary forms, so they can be compared for equality.
  const std::vector<engine::AnalyticsParameter> expected = {
      {"virtual_currency_name", std::string("gold")},
      {"value", std::int64_t{150}},
      {"big", std::int64_t{1} << 40},
      {"price", 2.5},
      {"exact", 0.125},
      {"flag", std::string("True")},
      {"off", std::string("False")},
      {"item_name", std::string("KIT1")}};
  ASSERT_FALSE(analytics_->events().empty());
  EXPECT_EQ(analytics_->events().back(),
            (engine::AnalyticsEvent{"spend_virtual_currency", expected}));
  // The short form with a name and a text gives an event with one text parameter.
  facade.LogEvent("one", "param", "text");
  EXPECT_EQ(analytics_->events().back(),
            (engine::AnalyticsEvent{"one", {{"param", std::string("text")}}}));
  const auto count = analytics_->events().size();
  facade.SetUserProperty("AmountPlay", "3");
  EXPECT_EQ(analytics_->events().size(), count) << "user properties send nothing";
}

}  // namespace
