#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// The command line of the tumbra executable.
struct Options {
  bool headless = false;
  bool help = false;
  std::string dataDir;                // empty: the per-user folder
  std::optional<std::uint64_t> seed;  // empty: seeded from the clock
  std::optional<long> frames;         // run this many frames, then quit
  std::string screenshot;             // non-empty: save the last frame as this PNG file
  // --run: play one run headless and print its score sheet.
  bool run = false;
  // --versus: play one versus match headless (the level, doll, vehicle and power) and print
  // both sheets, the winner, the cups and the coins.
  bool versus = false;
  int level = 0;
  int doll = 0;
  int vehicle = -1;  // -1: none
  int kit = -1;      // -1: none
  float power = 1.0f;
  // --use-kit T (repeatable): game seconds after the launch at which the kit is used.
  std::vector<float> useKitAt;
  // --prop SLOT:ID (repeatable): the prop with that id on the level's slot SLOT (from 0).
  std::vector<std::pair<int, int>> props;
  // --map NAME (with --run): play the saved map NAME of the data folder instead of a level.
  std::string map;
  // --map-thumbnail NAME (with --headless): draw the saved map NAME's thumbnail again.
  std::string mapThumbnail;
  // Given on the command line. Without --run, the boot flow takes them: the doll, vehicle
  // and kit become the runs' choices and the level plays straight from the menu.
  bool levelChosen = false;
  bool dollChosen = false;
  bool vehicleChosen = false;
  bool kitChosen = false;
  // --autolaunch P: every run launches at power P through the pointer; the app quits once
  // the end-of-run screen has paid.
  std::optional<float> autoLaunch;
  int runs = 1;  // --runs N with --autolaunch: play N runs in a row (replaying), then quit
  // --dev: the developer keys in the run (screenshot, recording switch, keyboard launcher).
  bool dev = false;
  // Development switches of the service stand-ins.
  bool adsDemo = false;          // interstitial, banner and app-open ads fill too
  bool adsNoFill = false;        // every ad load fails with "no fill"
  int adsFailLoads = 0;          // the first N loads of each ad kind fail
  bool offline = false;          // no network: connectivity, requests and fetches fail
  bool consentRequired = false;  // the consent form must be answered before ads load
  // The address of a tumbra-leaderboard service; empty: the board in the data folder.
  std::string leaderboard;
  // --scene NAME: open the scene of the build list named NAME instead of the boot scene.
  std::string scene;
};

// Parses argv; on a bad argument returns nullopt and fills `error`.
std::optional<Options> ParseOptions(const std::vector<std::string>& args, std::string& error);

// The usage text printed by --help.
const char* UsageText();
