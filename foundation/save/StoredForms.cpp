/*
 * Thin adapters that give the codec functions the exact signatures TextForm's function pointers
 * need: a parser returning an optional, and a formatter taking a const reference. StoredKey's
 * templates reach them through the constants in the header.
 */
#include "foundation/save/StoredForms.h"

#include "foundation/save/codec/BestScoreList.h"
#include "foundation/save/codec/FaceSlotText.h"
#include "foundation/save/codec/IntArrayText.h"
#include "foundation/save/codec/ItemKeyList.h"
#include "foundation/save/codec/TextFields.h"

namespace stored_form {

std::optional<std::string> ParsePlainText(std::string_view text) {
  return std::string(text);
}

std::string FormatPlainText(const std::string& text) {
  return text;
}

std::optional<std::vector<std::string>> ParseItemKeys(std::string_view text) {
  return ParseItemKeyList(text);
}

std::optional<std::vector<TrialEntry>> ParseTrials(std::string_view text) {
  return ParseTrialList(text);
}

std::optional<std::vector<std::string>> ParseBestScores(std::string_view text) {
  return SplitBestScores(text);
}

std::string FormatDashList(const std::vector<std::string>& pieces) {
  return JoinText(pieces, '-');
}

std::optional<std::string> ParseFaceSlots(std::string_view text) {
  return PadFaceSlots(text);
}

// DecodeIntArray takes care of malformed text itself and returns an empty vector, so the optional
// here holds a value even then. ReadKey therefore yields an empty array and not the key's default.
std::optional<std::vector<std::int32_t>> ParseIntArray(std::string_view text) {
  return DecodeIntArray(text);
}

std::string FormatIntArray(const std::vector<std::int32_t>& values) {
  return EncodeIntArray(values);
}

}  // namespace stored_form
