#pragma once

#include <string>
#include <string_view>

#include "foundation/save/PlayerKeys.h"
#include "foundation/save/codec/FaceSlotText.h"

// Which custom-face slots the player owns and fills ("CustomFaceSlotOwned", one digit per
// slot) and the slot in use ("PickedCustomFaceIndex", -1: none). The faces themselves are
// CustomFaceFiles.
class CustomFaceSlots {
 public:
  static std::string Text() { return ReadKey(player_keys::CustomFaceSlotOwned); }
  static void SetText(std::string_view text) {
    WriteKey(player_keys::CustomFaceSlotOwned, std::string(text));
  }
  static SlotState At(int index) { return FaceSlotAt(Text(), index); }
  // Writes '2' for Used, '1' for any other state; an index outside the slots sets no digit.
  static void Set(int index, SlotState state) { SetText(WithFaceSlot(Text(), index, state)); }
  static int Picked() { return ReadKey(player_keys::PickedCustomFaceIndex); }
  static void SetPicked(int index) { WriteKey(player_keys::PickedCustomFaceIndex, index); }
};
