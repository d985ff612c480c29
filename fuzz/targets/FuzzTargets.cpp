/*
 * Holds the table of fuzz targets and the lookup, check and setup that their runners share. A
 * target can be found by name only once it has a row here.
 */
#include "fuzz/targets/FuzzTargets.h"

#include <array>
#include <cstdio>
#include <cstdlib>

#include "engine/core/Application.h"
#include "engine/core/Log.h"

namespace fuzz {
namespace {

// The count is part of the type: a sixth row needs it raised, or the table does not compile.
constexpr std::array<FuzzTarget, 5> kTargets{{
    {"codecs", &FuzzCodecs},
    {"content", &FuzzContent},
    {"map", &FuzzMap},
    {"remote_config", &FuzzRemoteConfig},
    {"texture", &FuzzTexture},
}};

}  // namespace

std::span<const FuzzTarget> AllTargets() {
  // The table has static storage, so the span and the pointers from FindTarget stay valid for the
  // whole program.
  return kTargets;
}

const FuzzTarget* FindTarget(std::string_view name) {
  for (const FuzzTarget& target : kTargets)
    if (target.name == name) return &target;
  return nullptr;
}

void FuzzCheck(bool ok, const char* what) {
  if (ok) return;
  std::fprintf(stderr, "fuzz check failed: %s\n", what);
  // libFuzzer treats the abort as a crash and saves the input that led to it.
  std::abort();
}

void PrepareFuzzing() {
  engine::Log::SetEnabled(false);
  engine::Application::SetContentPath(TUMBRA_CONTENT_DIR);
}

}  // namespace fuzz
