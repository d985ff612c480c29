#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "foundation/save/CustomFaceFiles.h"
#include "foundation/save/CustomFaceSlots.h"
#include "gameplay/ragdoll/Doll.h"
#include "tests/support/game/RunFixture.h"

namespace {

constexpr int kSlot = 2;

// The run's doll wears the face of the picked slot when the slot is filled and its file reads.
class PickedFace : public RunFixture {
 protected:
  static void SaveFace() {
    std::filesystem::create_directories(CustomFaceFiles::FolderPath());  // made at first launch
    const auto face = engine::Texture::Create(64, 64);
    ASSERT_TRUE(CustomFaceFiles::Save(*face, kSlot));
  }
  bool Wears() const {
    const engine::GameObject* overlay = doll().dollCustomFace.get();
    const engine::SpriteRenderer* face = doll().dollFace.get();
    return overlay && overlay->activeSelf() && face && face->sprite && face->sprite->texture();
  }
};

TEST_F(PickedFace, APickedFilledSlotIsWornInTheRun) {
  SaveFace();
  CustomFaceSlots::Set(kSlot, SlotState::Used);
  CustomFaceSlots::SetPicked(kSlot);
  SetUpRun();
  EXPECT_TRUE(Wears());
}

TEST_F(PickedFace, NoPickAnUnfilledSlotOrADamagedFileKeepsTheDollsOwnFace) {
  SaveFace();
  SetUpRun();  // nothing picked
  EXPECT_FALSE(Wears());

  CustomFaceSlots::SetPicked(kSlot);  // picked, but the slot was never filled
  SetUpRun();
  EXPECT_FALSE(Wears());

  CustomFaceSlots::Set(kSlot, SlotState::Used);
  std::ofstream(CustomFaceFiles::PathOf(kSlot), std::ios::binary | std::ios::trunc) << "not a png";
  SetUpRun();
  EXPECT_FALSE(Wears());
}

}  // namespace
