#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The command line of the tumbra executable.
struct Options {
  bool headless = false;
  bool help = false;
  std::string dataDir;                // empty: the per-user folder
  std::optional<std::uint64_t> seed;  // empty: seeded from the clock
  std::optional<long> frames;         // run this many frames, then quit
  std::string screenshot;             // non-empty: save the last frame as this PNG file
};

// Parses argv; on a bad argument returns nullopt and fills `error`.
std::optional<Options> ParseOptions(const std::vector<std::string>& args, std::string& error);

// The usage text printed by --help.
const char* UsageText();
