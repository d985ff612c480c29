/*
 * Checks how audio clips come into being: from WAV files, from samples in memory and by name from
 * the shipped sounds. The fixture encodes its own PCM data and writes it out, so lengths and
 * sample values are known in advance. Loading a file settles the layout, while the samples are
 * read at the first call of data(), which is why several tests watch the log before and after that
 * call.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/audio/AudioClip.h"
#include "engine/audio/WavCodec.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::AudioClip;
using engine::PcmData;

class AudioClipTest : public testing_support::EngineTest {
 protected:
  std::string WriteFile(const std::string& name, const std::vector<std::uint8_t>& bytes) {
    const std::string path = dataDir_.path() + "/" + name;
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
    return path;
  }
  static PcmData Pcm(int channels, int frequency, int frames) {
    PcmData pcm;
    pcm.channels = channels;
    pcm.frequency = frequency;
    // Samples of all channels share one list, so 2 channels of 12000 frames make 24000 entries.
    // The value 100 is not zero, which lets a test tell real samples from silence.
    pcm.samples.assign(static_cast<std::size_t>(channels * frames), 100);
    return pcm;
  }
};

TEST_F(AudioClipTest, LoadsAGoodFileWithItsLengthAndLayout) {
  const auto path = WriteFile("tone.wav", engine::WavCodec::Encode(Pcm(2, 8000, 12000)));
  const auto clip = AudioClip::LoadWav(path);
  ASSERT_TRUE(clip);
  EXPECT_EQ(clip->channels(), 2);
  EXPECT_EQ(clip->frequency(), 8000);
  EXPECT_EQ(clip->samples(), 12000);
  EXPECT_FLOAT_EQ(clip->length(), 1.5f);
  EXPECT_EQ(clip->data().size(), 24000u);
  EXPECT_TRUE(log_.lines().empty());
}

// A clip of a file knows its layout at once and reads its samples when first asked for them;
// a file gone by then plays silence of the clip's length.
TEST_F(AudioClipTest, AFileClipReadsItsSamplesWhenFirstAskedFor) {
  const auto path = WriteFile("tone.wav", engine::WavCodec::Encode(Pcm(1, 8000, 400)));
  const auto played = AudioClip::LoadWav(path);
  // The two clips come from the same file but are read apart: asking one for its data must not
  // fill the other, which still has to find the file gone.
  const auto gone = AudioClip::LoadWav(path);
  ASSERT_TRUE(played && gone);
  EXPECT_EQ(played->data().size(), 400u);
  EXPECT_EQ(played->data()[399], 100);
  std::filesystem::remove(path);
  EXPECT_EQ(played->data()[0], 100) << "read once, kept";
  EXPECT_EQ(gone->samples(), 400);
  EXPECT_TRUE(log_.lines().empty());
  EXPECT_EQ(gone->data().size(), 400u);
  EXPECT_EQ(gone->data()[0], 0);
  EXPECT_TRUE(log_.Contains("cannot be read any more"));
}

TEST_F(AudioClipTest, BadFilesYieldNoClipAndOneLogLine) {
  // Half the bytes are missing while the header still describes 800 frames. LoadWav has to notice
  // this itself, although it leaves the samples for later.
  auto truncated = engine::WavCodec::Encode(Pcm(1, 8000, 800));
  truncated.resize(truncated.size() / 2);
  const struct {
    const char* what;
    std::string path;
  } cases[] = {
      {"missing", dataDir_.path() + "/absent.wav"},
      {"truncated", WriteFile("cut.wav", truncated)},
      {"garbage", WriteFile("junk.wav", std::vector<std::uint8_t>(300, 0xEE))},
      {"a folder", dataDir_.path()},
  };
  for (const auto& c : cases) {
    log_.Clear();
    EXPECT_FALSE(AudioClip::LoadWav(c.path)) << c.what;
    ASSERT_EQ(log_.lines().size(), 1u) << c.what;
    EXPECT_NE(log_.lines()[0].find("not loaded"), std::string::npos) << log_.lines()[0];
  }
}

TEST_F(AudioClipTest, CreateRefusesSamplesThatMakeNoClip) {
  EXPECT_FALSE(AudioClip::Create("none", Pcm(1, 8000, 0)));
  EXPECT_FALSE(AudioClip::Create("surround", Pcm(6, 8000, 10)));
  EXPECT_FALSE(AudioClip::Create("no rate", Pcm(1, 0, 10)));
  // Three stereo frames are 6 samples and the extra one makes 7. The incomplete frame is dropped
  // and the clip is still made with 6.
  PcmData ragged = Pcm(2, 8000, 3);
  ragged.samples.push_back(1);  // half a frame
  const auto clip = AudioClip::Create("ragged", ragged);
  ASSERT_TRUE(clip);
  EXPECT_EQ(clip->data().size(), 6u);
}

TEST_F(AudioClipTest, ContentSoundsLoadByNameAndAreShared) {
  const auto ouch = AudioClip::Load("Ouch");
  ASSERT_TRUE(ouch) << (log_.lines().empty() ? "" : log_.lines()[0]);
  EXPECT_EQ(ouch->name(), "Ouch");
  // Compares pointers: the second load must return the same clip, not an equal copy.
  EXPECT_EQ(AudioClip::Load("Ouch"), ouch);

  log_.Clear();
  EXPECT_FALSE(AudioClip::Load("NoSuchSound"));
  EXPECT_FALSE(AudioClip::Load("../CMakeLists"));
  EXPECT_EQ(log_.lines().size(), 2u);
}

// The shipped sounds: every clip the game names, small, and a music loop without a seam.
TEST_F(AudioClipTest, ShippedSoundsAreCompleteAndSmall) {
  const char* names[] = {"homeBG",    "btn_Click", "winNewRecord", "winBase",   "loseBase",
                         "openMap",   "addCoin",   "countDown",    "startFall", "unlockItem",
                         "getReward", "scream",    "Bounce",       "Ouch"};
  for (const char* name : names) {
    const auto clip = AudioClip::Load(name);
    ASSERT_TRUE(clip) << name;
    EXPECT_EQ(clip->channels(), 1) << name;
    EXPECT_EQ(clip->frequency(), 22050) << name;
    // The string_view is needed because == on two char pointers would compare addresses, not text.
    // The music may last up to 16.5 s, the other sounds up to 3 s.
    EXPECT_LT(clip->length(), std::string_view(name) == "homeBG" ? 16.5f : 3.0f) << name;
  }
  const auto music = AudioClip::Load("homeBG");
  ASSERT_TRUE(music);
  EXPECT_GE(music->length(), 8.0f);
  EXPECT_LT(std::filesystem::file_size(std::string(TUMBRA_CONTENT_DIR) + "/sounds/homeBG.wav"),
            1u << 20);
  // Wrapping from the last sample to the first is no bigger a step than the music takes
  // anyway, so the loop does not click.
  const auto s = music->data();
  int largestStep = 0;
  for (std::size_t i = 1; i < s.size(); ++i)
    largestStep = std::max(largestStep, std::abs(s[i] - s[i - 1]));
  // The bound is stricter than the largest step itself: if neighbouring samples differ by at most
  // 3000, the seam may differ by 1500.
  EXPECT_LE(std::abs(s.front() - s.back()), largestStep / 2);
}

}  // namespace
