#pragma once

#include <cstdint>
#include <string>

// The versus ladder's cups and coins for one match, from the cups before it.
namespace cup_table {

// Cups from which they no longer move (the CHALLENGE tier).
inline constexpr int kFrozenCups = 700;
// The most coins the player earns in one match.
inline constexpr int kCoinCap = 3500;

// What a win gains and a loss costs at the tier of `cupsBefore` (cups / 100): 100/0, 50/0,
// 35/10, 30/15, 30/15, 25/20, 25/20, then 0/0 from 700 cups.
struct TierMove {
  int win = 0;
  int loss = 0;  // subtracted
  bool moves() const { return win != 0 || loss != 0; }
};
TierMove ForCups(int cupsBefore);

// The outcome of one match for the player: a tie is a loss.
struct MatchResult {
  bool won = false;
  int cupsAfter = 0;
  bool cupsMoved = false;  // false: the cup labels keep their text
  std::string cupLabelP1;  // "35" on a win, "-10" on a loss
  std::string cupLabelP2;
  int coinsP1 = 0;  // capped at kCoinCap
  int coinsP2 = 0;
};

// The coins a total pays: its low 32 bits divided by the rate cut to a whole number (a rate
// that cuts to 0 or less pays nothing); never negative.
int CoinsFor(std::int64_t total, float coinExchangeRate);

// Decides the match: the winner (the player's total above the bot's), the coins and the
// cups. A win gains cups only `online`; a loss costs them either way.
MatchResult Decide(std::int64_t totalP1, std::int64_t totalP2, int cupsBefore,
                   float coinExchangeRate, bool online);

}  // namespace cup_table
