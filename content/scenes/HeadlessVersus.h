#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "versus/match/MatchEnd.h"

// One versus match played without a window: the player's choices and the seed. The bot's
// doll, name, vehicle, power and launch delay are drawn from the seed.
struct HeadlessVersusOptions {
  int level = 0;
  int doll = 0;
  int vehicle = -1;  // -1: none
  float power = 1.0f;
  std::uint64_t seed = 1;
  int cups = 0;  // the player's cups before the match
  // Game seconds after the set-up at which the player launches.
  float launchAfter = 0.0f;
  // The match clock's seconds (shorter matches for soak tests).
  int matchSeconds = 90;
};

// What the match did: both sheets, how it ended, the winner, cups and coins.
struct HeadlessVersusReport {
  struct Side {
    std::string name;
    int doll = 0;
    std::string dollName;
    int vehicle = -1;  // what played: a vehicle without a template falls back to none
    float power = 0.0f;
    std::array<std::int64_t, 6> byKind{};  // in SCORE_TYPE order
    std::int64_t total = 0;
  };
  std::string levelName;
  Side player;
  Side bot;
  MatchEnd ended = MatchEnd::None;
  float realSeconds = 0.0f;  // from the set-up to the end
  bool won = false;
  int cupsBefore = 0;
  int cupsAfter = 0;
  int coins = 0;
  int coinsBefore = 0;
  int coinsAfter = 0;
  // Every position of both dolls stayed finite.
  bool finite = true;

  // The printed form, the same for the same options and seed.
  std::string Format(const HeadlessVersusOptions& options) const;
};

// Plays one match in the current engine (whose data folder and content path are set): builds
// the scene "OnlineFake" on the level with the player's doll and vehicle (owned or not),
// launches at the power, and steps 1/60 s frames until the end screen has shown. Nothing when
// the level, the doll or the vehicle does not exist, or the power or cups are out of range
// (`error` says why).
std::optional<HeadlessVersusReport> PlayHeadlessVersus(const HeadlessVersusOptions& options,
                                                       std::string& error);
