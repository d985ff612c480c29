#pragma once

#include <string>
#include <string_view>

// The state of one custom-face slot, stored as its digit.
enum class SlotState : int { None = 0, JustBought = 1, Used = 2 };

// The face-slot text: one digit per slot in slot order ("22000000000000": slots 0 and 1
// hold the default faces).
constexpr int kFaceSlotCount = 14;
constexpr std::string_view kDefaultFaceSlots = "22000000000000";

// The text padded with '0' to the slot count (longer texts are kept whole).
std::string PadFaceSlots(std::string_view text);
// The state at `index`: None for a missing slot or a character other than '1' or '2'.
SlotState FaceSlotAt(std::string_view text, int index);
// The padded text with the digit of `index` set: '2' for Used, '1' for any other state.
// An index outside the slots leaves the text as it is (padded).
std::string WithFaceSlot(std::string_view text, int index, SlotState state);
