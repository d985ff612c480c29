#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "gameplay/run/RunEnd.h"

// A prop for one of the level's slots: the slot's index among the level's slots (from 0)
// and the prop's id.
struct HeadlessProp {
  int slot = 0;
  int id = 0;
};

// One run played without a window: the choices and the seed.
struct HeadlessRunOptions {
  int level = 0;
  // A saved map of the data folder's "Map Editor/" to play instead of the level (empty: the
  // level).
  std::string map;
  int doll = 0;
  int vehicle = -1;  // -1: none
  int kit = -1;      // -1: none
  float power = 1.0f;
  std::uint64_t seed = 1;
  // Game seconds after the launch at which the use-kit button is pressed, once each.
  std::vector<float> useKitAt;
  std::vector<HeadlessProp> props;
};

// What the run did: the score sheet by kind, how it ended, the flight and the damage.
struct HeadlessRunReport {
  std::string levelName;
  std::string dollName;
  int vehicle = -1;  // what the run played: a missing vehicle or kit falls back to none
  int kit = -1;
  int vehicleBreaks = 0;                 // joints of the vehicle broken in the run
  std::array<std::int64_t, 6> byKind{};  // in SCORE_TYPE order
  std::int64_t total = 0;
  RunEnd ended = RunEnd::None;
  float gameSeconds = 0.0f;  // from the launch to the end
  float flightTime = 0.0f;   // seconds off the ground
  float flips = 0.0f;
  std::vector<std::string> broken;
  std::vector<std::string> torn;
  // What blew up (kits and explosives), each with the game seconds after the launch.
  std::vector<std::pair<std::string, float>> blownUp;
  // The lowest point any part of the doll reached, and whether every position stayed finite.
  float lowestY = 0.0f;
  bool finite = true;
  float levelBottom = 0.0f;  // the level's lower bound

  // The printed form, the same for the same options and seed.
  std::string Format(const HeadlessRunOptions& options) const;
};

// Plays one run in the current engine (whose data folder and content path are set): builds the
// scene "gameplay" with the chosen level (or saved map, built as the map list plays it: on the
// blank level, the end-of-run screen paying no run coins), doll, vehicle, kit and props (owned
// or not), launches at the given power, presses the use-kit button at the given times and steps
// 1/60 s frames until the run ends. Nothing when the level, the map, the doll, the vehicle, the
// kit, a prop or a slot does not exist, or kit presses come without a kit (`error` says why).
std::optional<HeadlessRunReport> PlayHeadlessRun(const HeadlessRunOptions& options,
                                                 std::string& error);

// The two halves of PlayHeadlessRun. The set-up loads the scene and waits for the run to stand
// ready (false, with `error`, when it cannot); the flight launches it and steps it to its end.
bool SetUpHeadlessRun(const HeadlessRunOptions& options, std::string& error);
HeadlessRunReport FlyHeadlessRun(const HeadlessRunOptions& options);
