/*
 * Checks how command-line arguments become Options and how bad ones are refused. The tests go
 * through Parse, which hands the arguments to ParseOptions and gives back the options or nothing,
 * with the error text on request. Good input is compared field by field; bad input sits mainly in
 * tables that pair the arguments with a fragment the error must contain, so its other wording may
 * change.
 */
#include <gtest/gtest.h>

#include "app/Options.h"

namespace {

// Tests that expect success can leave errorOut out; when given, it is overwritten even if parsing
// succeeded, so no older text survives in it.
std::optional<Options> Parse(std::vector<std::string> args, std::string* errorOut = nullptr) {
  std::string error;
  auto options = ParseOptions(args, error);
  if (errorOut) *errorOut = error;
  return options;
}

TEST(OptionsTest, ParsesEveryOption) {
  // Some switches stand directly before an option with a value, as --run before --level 3, so a
  // switch that swallowed its neighbour would spoil the next field.
  const auto o = Parse({"--headless",
                        "--data-dir",
                        "/tmp/x",
                        "--seed",
                        "42",
                        "--frames",
                        "10",
                        "--screenshot",
                        "shot.png",
                        "--run",
                        "--level",
                        "3",
                        "--doll",
                        "2",
                        "--power",
                        "0.5",
                        "--ads-demo",
                        "--dev",
                        "--ads-no-fill",
                        "--ads-fail",
                        "2",
                        "--offline",
                        "--consent-required",
                        "--leaderboard",
                        "http://127.0.0.1:8080"});
  // Stops the test on a refusal, since the lines below dereference the result.
  ASSERT_TRUE(o);
  EXPECT_TRUE(o->headless);
  EXPECT_EQ(o->dataDir, "/tmp/x");
  EXPECT_EQ(o->seed, 42u);
  EXPECT_EQ(o->frames, 10);
  EXPECT_EQ(o->screenshot, "shot.png");
  EXPECT_TRUE(o->run);
  EXPECT_EQ(o->level, 3);
  EXPECT_EQ(o->doll, 2);
  // The chosen flags tell an option that was given from its default: --level and --doll are in the
  // list, --vehicle and --kit are not.
  EXPECT_TRUE(o->levelChosen && o->dollChosen);
  EXPECT_FALSE(o->vehicleChosen || o->kitChosen);
  EXPECT_FLOAT_EQ(o->power, 0.5f);
  EXPECT_TRUE(o->adsDemo);
  EXPECT_TRUE(o->dev);
  EXPECT_TRUE(o->adsNoFill);
  EXPECT_EQ(o->adsFailLoads, 2);
  EXPECT_TRUE(o->offline);
  EXPECT_TRUE(o->consentRequired);
  EXPECT_EQ(o->leaderboard, "http://127.0.0.1:8080");
}

TEST(OptionsTest, ASceneIsNamedForTheWindowOrHeadlessWithFramesAndAScreenshot) {
  // The same arguments are parsed with and without --headless, which must change none of the other
  // fields checked here.
  for (const bool headless : {false, true}) {
    std::vector<std::string> args{"--scene", "first-generation-menu", "--frames",
                                  "5",       "--screenshot",          "shot.png"};
    if (headless) args.push_back("--headless");
    const auto o = Parse(args);
    ASSERT_TRUE(o);
    EXPECT_EQ(o->scene, "first-generation-menu");
    EXPECT_EQ(o->headless, headless);
    EXPECT_EQ(o->frames, 5);
    EXPECT_EQ(o->screenshot, "shot.png");
  }
}

TEST(OptionsTest, DefaultsWithNoArguments) {
  const auto o = Parse({});
  ASSERT_TRUE(o);
  EXPECT_FALSE(o->headless);
  EXPECT_TRUE(o->dataDir.empty());
  EXPECT_FALSE(o->seed);
  EXPECT_FALSE(o->frames);
  // -1 marks a number that was not given.
  EXPECT_EQ(o->vehicle, -1);
  EXPECT_EQ(o->kit, -1);
  EXPECT_TRUE(o->scene.empty());
}

TEST(OptionsTest, BadArgumentsAreRefusedWithAReason) {
  struct Case {
    std::vector<std::string> args;
    const char* reason;
  };
  // A value has to be a number as a whole, so 5x fails although it begins with one. A headless
  // --map without --run is refused with a message naming --run, and --scene is refused beside
  // --run, --map-thumbnail or --versus.
  const Case cases[] = {
      {{"--seed"}, "needs a value"},
      {{"--seed", "-1"}, "--seed"},
      {{"--frames", "ten"}, "--frames"},
      {{"--frames", "5x"}, "--frames"},
      {{"--bogus"}, "unknown option"},
      {{"--data-dir", ""}, "--data-dir wants a folder"},
      {{"--screenshot", ""}, "--screenshot wants a file name"},
      {{"--leaderboard", "ftp://x"}, "--leaderboard"},
      {{"--leaderboard", "localhost:80"}, "--leaderboard"},
      {{"--map"}, "needs a value"},
      {{"--headless", "--run", "--map", ""}, "--map"},
      {{"--map", "Mine"}, "--map"},
      {{"--headless", "--map", "Mine"}, "--run"},
      {{"--scene"}, "needs a value"},
      {{"--scene", ""}, "--scene wants the name"},
      {{"--headless", "--run", "--scene", "menu"}, "--scene"},
      {{"--headless", "--map-thumbnail", "Mine", "--scene", "menu"}, "--scene"},
      {{"--headless", "--versus", "--scene", "menu"}, "--scene"},
  };
  for (const Case& c : cases) {
    std::string error;
    EXPECT_FALSE(Parse(c.args, &error)) << c.args[0];
    EXPECT_NE(error.find(c.reason), std::string::npos) << error;
  }
}

TEST(OptionsTest, ALevelWithoutRunPlaysItAtOnceAndAutolaunchTakesAPower) {
  const auto plain = Parse({"--level", "4", "--autolaunch", "0.25"});
  ASSERT_TRUE(plain);
  EXPECT_TRUE(plain->levelChosen);
  EXPECT_EQ(plain->level, 4);
  // 0.25 is exact in binary, so plain equality holds here.
  EXPECT_EQ(plain->autoLaunch, 0.25f);
  const auto none = Parse({});
  ASSERT_TRUE(none);
  EXPECT_FALSE(none->levelChosen);
  EXPECT_FALSE(none->autoLaunch);
  // One value lies above the accepted powers, one below, and one is no number.
  for (const char* bad : {"1.5", "-0.1", "half"}) {
    std::string error;
    EXPECT_FALSE(Parse({"--autolaunch", bad}, &error)) << bad;
    EXPECT_NE(error.find("--autolaunch"), std::string::npos) << error;
  }
  const auto many = Parse({"--autolaunch", "0.8", "--runs", "20"});
  ASSERT_TRUE(many);
  EXPECT_EQ(many->runs, 20);
  EXPECT_EQ(none->runs, 1);
  struct Case {
    std::vector<std::string> args;
    const char* reason;
  };
  // A count of 0 is refused as well as a non-number; --runs alone is refused with a message naming
  // --autolaunch, which it needs.
  for (const Case& c : {Case{{"--autolaunch", "1", "--runs", "0"}, "--runs"},
                        Case{{"--autolaunch", "1", "--runs", "x"}, "--runs"},
                        Case{{"--runs", "3"}, "--autolaunch"}}) {
    std::string error;
    EXPECT_FALSE(Parse(c.args, &error)) << c.args.back();
    EXPECT_NE(error.find(c.reason), std::string::npos) << error;
  }
}

TEST(OptionsTest, KitPressesAndPropsRepeatAndTheirBadValuesAreRefused) {
  const auto o = Parse({"--headless", "--run", "--kit", "3", "--use-kit", "0.5", "--use-kit", "2",
                        "--prop", "0:11", "--prop", "2:11"});
  ASSERT_TRUE(o);
  // Repeated options are kept in the order given: 0.5 then 2, while 0:11 and 2:11 become the pairs
  // {0, 11} and {2, 11}.
  EXPECT_EQ(o->useKitAt, (std::vector<float>{0.5f, 2.0f}));
  EXPECT_EQ(o->props, (std::vector<std::pair<int, int>>{{0, 11}, {2, 11}}));
  struct Case {
    std::vector<std::string> args;
    const char* reason;
  };
  // 500 is a number but still refused as a press time, and 1:2:3 has one part too many. The last
  // two rows carry well-formed values and fail because --run is missing.
  const Case cases[] = {
      {{"--headless", "--run", "--use-kit", "-1"}, "--use-kit wants seconds"},
      {{"--headless", "--run", "--use-kit", "soon"}, "--use-kit wants seconds"},
      {{"--headless", "--run", "--use-kit", "500"}, "--use-kit wants seconds"},
      {{"--headless", "--run", "--prop", "3"}, "--prop wants SLOT:ID"},
      {{"--headless", "--run", "--prop", "a:1"}, "--prop wants SLOT:ID"},
      {{"--headless", "--run", "--prop", "1:-2"}, "--prop wants SLOT:ID"},
      {{"--headless", "--run", "--prop", "1:2:3"}, "--prop wants SLOT:ID"},
      {{"--use-kit", "1"}, "add --headless --run"},
      {{"--headless", "--prop", "0:11"}, "add --headless --run"},
  };
  for (const Case& c : cases) {
    std::string error;
    // The last argument labels a failure, because many rows begin alike.
    EXPECT_FALSE(Parse(c.args, &error)) << c.args.back();
    EXPECT_NE(error.find(c.reason), std::string::npos) << error;
  }
}

TEST(OptionsTest, AMapIsPlayedByNameWithARun) {
  const auto o = Parse({"--headless", "--run", "--map", "My map", "--power", "0.7"});
  ASSERT_TRUE(o);
  EXPECT_EQ(o->map, "My map");
  // 0.7 has no exact binary form, hence the tolerant comparison.
  EXPECT_FLOAT_EQ(o->power, 0.7f);
  // A thumbnail is accepted without --run, which playing a map headless requires.
  const auto thumbnail = Parse({"--headless", "--map-thumbnail", "My map"});
  ASSERT_TRUE(thumbnail);
  EXPECT_EQ(thumbnail->mapThumbnail, "My map");
}

}  // namespace
