#pragma once

#include <cstdint>
#include <span>
#include <string_view>

// The fuzzed readers of outside input, one function each: libFuzzer's programs in fuzz/ and the
// replay test in tests/fuzz call the same ones. A target returns normally on any input; a
// fault shows as a sanitizer report or a broken round trip (FuzzCheck aborts).
namespace fuzz {

using Bytes = std::span<const std::uint8_t>;

struct FuzzTarget {
  std::string_view name;  // also its folder of kept inputs in tests/fixtures/fuzz/
  void (*run)(Bytes input);
};

// The stored-form codecs (lists, stamps, base64 arrays kept in the preferences).
void FuzzCodecs(Bytes input);
// The content readers (catalogue tables, doll tuning and skins, animation clips) on a JSON
// document.
void FuzzContent(Bytes input);
// The remote configuration's document and its numbers.
void FuzzRemoteConfig(Bytes input);
// The map file reader, with a round trip through the map writer.
void FuzzMap(Bytes input);
// The texture loaders: PNG, JPEG and SVG, the SVG also at a size the input chooses.
void FuzzTexture(Bytes input);

// Every target, by name.
std::span<const FuzzTarget> AllTargets();
const FuzzTarget* FindTarget(std::string_view name);

// Aborts with `what` when `ok` is false: a property of the code under test broke.
void FuzzCheck(bool ok, const char* what);

// Quietens the log and points the content folder at the shipped content; call once first.
void PrepareFuzzing();

}  // namespace fuzz
