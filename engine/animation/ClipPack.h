#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimationClip.h"

// A clip file's clips in a compact binary form that the build writes (tools/clipbake), so
// that a doll is posed without parsing its JSON. A pack carries a fingerprint of the JSON
// text it was made from and a checksum of its own body: a pack made from other text, cut
// short or damaged reads as none, and the caller parses the JSON instead.
namespace engine::clip_pack {

// The pack of content data file `resourcePath` ("Anim/Doll"), relative to the folder the
// build bakes into: "Anim/Doll.clips".
std::string FileName(std::string_view resourcePath);

// A 64-bit fingerprint of `bytes`; text that differs anywhere differs here but by chance.
std::uint64_t Fingerprint(std::string_view bytes);

// The pack of `clips`, made from JSON text of fingerprint `source`. Every float is kept
// bit for bit, and the curves in their order, so Decode gives back the same clips.
std::string Encode(std::span<const std::shared_ptr<const AnimationClip>> clips,
                   std::uint64_t source);

// The clips of `pack`; none unless it is a whole, undamaged pack made from text of
// fingerprint `source`.
std::optional<std::vector<std::shared_ptr<const AnimationClip>>> Decode(std::string_view pack,
                                                                        std::uint64_t source);

}  // namespace engine::clip_pack
