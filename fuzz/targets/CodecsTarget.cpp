/*
 * Runs one fuzz input through the save codecs, as raw bytes for the base64 encoder and as text for
 * the parsers. Round trips compare parsed values, not texts, so a reader may accept a spelling
 * that its writer would not produce. Calls whose result is dropped are there only to run the code
 * on odd input.
 */
#include <string>
#include <string_view>
#include <vector>

#include "foundation/save/codec/Base64.h"
#include "foundation/save/codec/BestScoreList.h"
#include "foundation/save/codec/DeviceDateTimeText.h"
#include "foundation/save/codec/FaceSlotText.h"
#include "foundation/save/codec/IntArrayText.h"
#include "foundation/save/codec/ItemKeyList.h"
#include "foundation/save/codec/MomentText.h"
#include "foundation/save/codec/RankingStamp.h"
#include "foundation/save/codec/TextFields.h"
#include "foundation/save/codec/TrialList.h"
#include "fuzz/targets/FuzzTargets.h"

namespace fuzz {

// Every stored form is read from the same text; what reads back is written and read again,
// which must give the same value.
void FuzzCodecs(Bytes input) {
  const std::string_view text(reinterpret_cast<const char*>(input.data()), input.size());

  // Arbitrary bytes must survive encoding, so this check runs on every input, even one that is no
  // valid base64 text.
  const std::vector<std::uint8_t> raw(input.begin(), input.end());
  FuzzCheck(DecodeBase64(EncodeBase64(raw)) == raw, "base64 round trip");
  if (const auto bytes = DecodeBase64(text)) EncodeBase64(*bytes);

  const std::vector<std::int32_t> ints = DecodeIntArray(text);
  // An empty result is not checked, so nothing is required of how an empty array is written.
  if (!ints.empty()) FuzzCheck(DecodeIntArray(EncodeIntArray(ints)) == ints, "int array");

  for (const std::string& piece : SplitBestScores(text)) {
    if (const auto entry = ParseBestScoreEntry(piece))
      FuzzCheck(ParseBestScoreEntry(entry->text()) == entry, "best score entry");
  }
  if (const auto moment = ParseMoment(text)) {
    // The right side is the optional itself, so a text that fails to read back counts as a
    // mismatch. All three formats must keep the whole moment.
    FuzzCheck(ParseMoment(FormatMoment(*moment)) == moment, "moment");
    FuzzCheck(ParseRankingStamp(FormatRankingStamp(*moment)) == moment, "ranking stamp");
    FuzzCheck(ParseDeviceDateTime(FormatDeviceDateTime(*moment)) == moment, "device time");
  }
  if (const auto stamp = ParseDailyReward(text))
    FuzzCheck(ParseDailyReward(FormatDailyReward(*stamp)) == stamp, "daily reward");
  // The checks above give these two parsers only text from their own writers; here they also meet
  // the raw input.
  ParseRankingStamp(text);
  ParseDeviceDateTime(text);

  const std::vector<TrialEntry> trials = ParseTrialList(text);
  FuzzCheck(ParseTrialList(FormatTrialList(trials)) == trials, "trial list");

  const std::vector<std::string> keys = ParseItemKeyList(text);
  FuzzCheck(ParseItemKeyList(JoinText(keys, '-')) == keys, "item key list");

  const std::string slots = PadFaceSlots(text);
  // Runs from -1 to the slot count inclusive, so one index past each end is tried as well.
  for (int i = -1; i <= static_cast<int>(kFaceSlotCount); ++i) {
    FaceSlotAt(slots, i);
    // Takes the raw text, while FaceSlotAt above takes the padded form.
    WithFaceSlot(text, i, SlotState::Used);
  }
  ParseNumberFields(text, ":- ");
}

}  // namespace fuzz
