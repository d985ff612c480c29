/*
 * Reads and changes single slots in a text with one character per slot. Reading needs no padding,
 * because a missing slot and a '0' both give None.
 */
#include "foundation/save/codec/FaceSlotText.h"

std::string PadFaceSlots(std::string_view text) {
  std::string padded(text);
  if (padded.size() < kFaceSlotCount) padded.resize(kFaceSlotCount, '0');
  return padded;
}

SlotState FaceSlotAt(std::string_view text, int index) {
  if (index < 0 || static_cast<std::size_t>(index) >= text.size()) return SlotState::None;
  switch (text[static_cast<std::size_t>(index)]) {
    case '1':
      return SlotState::JustBought;
    case '2':
      return SlotState::Used;
    default:
      return SlotState::None;
  }
}

std::string WithFaceSlot(std::string_view text, int index, SlotState state) {
  // Padding comes first so that a slot beyond the end of a short text can be set: index 2 in "22"
  // gives "22100000000000" for JustBought.
  std::string padded = PadFaceSlots(text);
  if (index >= 0 && static_cast<std::size_t>(index) < padded.size())
    padded[static_cast<std::size_t>(index)] = state == SlotState::Used ? '2' : '1';
  return padded;
}
