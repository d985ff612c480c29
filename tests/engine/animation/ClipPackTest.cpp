/*
 * Checks that clips survive the trip through a binary pack and that a pack is used only while it
 * matches the JSON it was made from. Encode stores a source fingerprint with the clips, and Decode
 * must be given the same number or it refuses. LoadAll ties this together: data registered in
 * memory comes first, then a pack that fits the JSON text, then the JSON itself. ExpectSameClips
 * is the yardstick throughout, comparing floats by their bits.
 */
#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>

#include "engine/animation/ClipPack.h"
#include "engine/core/Resources.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::AnimationClip;
using Clips = std::vector<std::shared_ptr<const AnimationClip>>;
namespace clip_pack = engine::clip_pack;

constexpr const char* kPoses = "Anim/DollPoses";

using KeyBits = std::array<std::uint32_t, 4>;
// bit_cast compiles only while Keyframe is trivially copyable and as large as four 32-bit words,
// so a field added there must be matched in KeyBits. Comparing bits also tells 0.0 from -0.0,
// which == does not.
KeyBits Bits(const engine::Keyframe& key) {
  return std::bit_cast<KeyBits>(key);
}

// Two lists of clips hold the same names, flags, curves and keys, every float bit for bit.
void ExpectSameClips(const Clips& actual, const Clips& expected) {
  // The size checks are fatal so that the indexing below stays in range. They leave this function,
  // not the calling test.
  ASSERT_EQ(actual.size(), expected.size());
  for (std::size_t c = 0; c < actual.size(); ++c) {
    const AnimationClip& a = *actual[c];
    const AnimationClip& e = *expected[c];
    SCOPED_TRACE(e.name);
    EXPECT_EQ(a.name, e.name);
    EXPECT_EQ(std::bit_cast<std::uint32_t>(a.length), std::bit_cast<std::uint32_t>(e.length));
    EXPECT_EQ(a.loop, e.loop);
    ASSERT_EQ(a.curves().size(), e.curves().size());
    for (std::size_t i = 0; i < a.curves().size(); ++i) {
      const auto& ac = a.curves()[i];
      const auto& ec = e.curves()[i];
      EXPECT_EQ(ac.path, ec.path);
      EXPECT_EQ(ac.property, ec.property);
      ASSERT_EQ(ac.curve.keys().size(), ec.curve.keys().size());
      for (std::size_t k = 0; k < ac.curve.keys().size(); ++k)
        EXPECT_EQ(Bits(ac.curve.keys()[k]), Bits(ec.curve.keys()[k]));
    }
    ASSERT_EQ(a.targets().size(), e.targets().size());
    for (std::size_t t = 0; t < a.targets().size(); ++t) {
      EXPECT_EQ(a.targets()[t].path, e.targets()[t].path);
      EXPECT_EQ(a.targets()[t].curve, e.targets()[t].curve);
    }
  }
}

// Clips with what the pack must keep: several curves on one path, a curve on the object
// itself, keys out of order, odd tangents, a length given and one taken from the keys.
Clips SampleClips() {
  // "Wave" states a length of 1.25 although its last key is at 0.75, while "Still" gets 2 from its
  // one key. Values such as 0.1 and -30.1 have no exact binary form, so any rounding on the way
  // shows in the bit comparison.
  const auto data = nlohmann::json::parse(R"({"clips": [
    {"name": "Wave", "length": 1.25, "loop": true, "curves": [
      {"path": "Arm/Hand", "property": "localEulerAngles.z",
       "keys": [{"time": 0.5, "value": -30.1, "inTangent": 1e-7, "outTangent": -2.5},
                {"time": 0, "value": 0.1}]},
      {"path": "Arm/Hand", "property": "localPosition.x", "keys": [{"time": 0, "value": 3}]},
      {"property": "localScale.y", "keys": [{"time": 0.75, "value": 1.5}]}]},
    {"name": "Still", "curves": [
      {"path": "Hip", "property": "localPosition.y", "keys": [{"time": 2, "value": 1.95}]}]}
  ]})");
  return AnimationClip::ListFromJson(data, "sample");
}

TEST(ClipPack, DecodesTheClipsItEncoded) {
  const Clips clips = SampleClips();
  ASSERT_EQ(clips.size(), 2u);
  const auto decoded = clip_pack::Decode(clip_pack::Encode(clips, 42), 42);
  ASSERT_TRUE(decoded);
  ExpectSameClips(*decoded, clips);
  // An empty list is a valid pack. The fallback holds one null entry, so a refused decode fails
  // the check instead of passing for an empty result.
  EXPECT_TRUE(clip_pack::Decode(clip_pack::Encode({}, 7), 7).value_or(Clips{nullptr}).empty());
}

TEST(ClipPack, RefusesAPackThatIsDamagedCutOrMadeFromOtherText) {
  const std::string pack = clip_pack::Encode(SampleClips(), 42);
  const auto flipped = [&pack](std::size_t at) {
    std::string copy = pack;
    copy[at] = static_cast<char>(copy[at] ^ 0x10);
    return copy;
  };
  // Flipping one bit keeps the size, so those cases need more than a length check to be refused.
  // Offset 28 lies just past the 24 bytes of the header, and size - 3 lies among the last bytes.
  // The added zero byte shows that trailing data is refused as well.
  const struct {
    const char* what;
    std::string bytes;
    std::uint64_t source;
  } cases[] = {
      {"made from other text", pack, 43},
      {"empty", "", 42},
      {"the header alone", pack.substr(0, 24), 42},
      {"cut in the middle", pack.substr(0, pack.size() / 2), 42},
      {"one byte short", pack.substr(0, pack.size() - 1), 42},
      {"a byte more", pack + '\0', 42},
      {"its mark changed", flipped(0), 42},
      {"a byte of the first clip changed", flipped(28), 42},
      {"a byte of a key changed", flipped(pack.size() - 3), 42},
  };
  for (const auto& c : cases) EXPECT_FALSE(clip_pack::Decode(c.bytes, c.source)) << c.what;
}

TEST(ClipPack, FingerprintsTellTextsApart) {
  const std::string text = "{\"clips\": []}";
  EXPECT_EQ(clip_pack::Fingerprint(text), clip_pack::Fingerprint(std::string(text)));
  for (std::size_t at = 0; at < text.size(); ++at) {
    std::string changed = text;
    changed[at] = static_cast<char>(changed[at] + 1);
    EXPECT_NE(clip_pack::Fingerprint(changed), clip_pack::Fingerprint(text)) << at;
  }
  EXPECT_NE(clip_pack::Fingerprint(text + " "), clip_pack::Fingerprint(text));
  // A zero byte must count too: a hash that merely added up its bytes would give both texts the
  // same result.
  EXPECT_NE(clip_pack::Fingerprint(""), clip_pack::Fingerprint(std::string(1, '\0')));
}

class ClipPackLoadTest : public testing_support::EngineTest {
 protected:
  // A pack file of its own for each call.
  std::string PackFile(const std::string& bytes) {
    // The counter gives each call a new name, so the files made for one table of cases exist side
    // by side.
    const std::string file =
        (std::filesystem::path(dataDir_.path()) / (std::to_string(++files_) + ".clips")).string();
    // The temporary stream closes at the end of this statement, so the bytes are written out
    // before a caller opens the file.
    std::ofstream(file, std::ios::binary) << bytes;
    return file;
  }
  // Taken from the JSON's raw text, not its parsed clips, so even an added space makes a pack out
  // of date.
  static std::uint64_t PosesFingerprint() {
    return clip_pack::Fingerprint(
        *engine::Resources::LoadText("data/" + std::string(kPoses) + ".json"));
  }

 private:
  int files_ = 0;
};

TEST_F(ClipPackLoadTest, TakesAFreshPackAndElseParsesTheJson) {
  const Clips parsed = AnimationClip::LoadAll(kPoses);
  ASSERT_GT(parsed.size(), 10u);
  // A pack whose clips differ from the JSON's shows which of the two was read.
  const Clips other = SampleClips();
  // Only a pack with content that does not fit is worth a warning; an empty or missing file falls
  // back to the JSON without one. The expected lists are held by reference and must outlive the
  // table.
  const struct {
    const char* what;
    std::string file;
    const Clips& expected;
    bool warned;
  } cases[] = {
      {"a fresh pack", PackFile(clip_pack::Encode(other, PosesFingerprint())), other, false},
      {"a pack of other text", PackFile(clip_pack::Encode(other, PosesFingerprint() + 1)), parsed,
       true},
      {"a damaged pack", PackFile(clip_pack::Encode(other, PosesFingerprint()).substr(0, 99)),
       parsed, true},
      {"an empty pack file", PackFile(""), parsed, false},
      {"no pack file", dataDir_.path() + "/missing.clips", parsed, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    log_.Clear();
    ExpectSameClips(AnimationClip::LoadAll(kPoses, c.file), c.expected);
    EXPECT_EQ(log_.Contains("out of date or damaged"), c.warned);
  }
}

TEST_F(ClipPackLoadTest, DataRegisteredInMemoryWinsOverAPack) {
  const std::string fresh = PackFile(clip_pack::Encode(SampleClips(), PosesFingerprint()));
  engine::Resources::Register(kPoses, {{"clips", {{{"name", "Only"}}}}});
  const Clips clips = AnimationClip::LoadAll(kPoses, fresh);
  // Cleared before the assertions, since a fatal one would return and leave the data registered
  // for later tests.
  engine::Resources::ClearRegistered();
  ASSERT_EQ(clips.size(), 1u);
  EXPECT_EQ(clips[0]->name, "Only");
}

TEST_F(ClipPackLoadTest, TheBuildsPackHoldsThePosesOfTheJson) {
  const std::string baked =
      std::string(TUMBRA_BINARY_DIR) + "/baked/" + clip_pack::FileName(kPoses);
  std::ifstream in(baked, std::ios::binary);
  // A file that cannot be opened reads as an empty string, which Decode refuses, so the assertion
  // below then names the path.
  const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  const auto decoded = clip_pack::Decode(bytes, PosesFingerprint());
  ASSERT_TRUE(decoded) << baked;
  ExpectSameClips(*decoded, AnimationClip::LoadAll(kPoses));
}

}  // namespace
