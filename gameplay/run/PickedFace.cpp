/*
 * Checks that a slot is picked, that it is Used and that its file yields a texture before touching
 * the doll; only the last failure is logged.
 */
#include "gameplay/run/PickedFace.h"

#include "engine/core/Log.h"
#include "foundation/save/CustomFaceFiles.h"
#include "foundation/save/CustomFaceSlots.h"
#include "foundation/save/FacePicture.h"
#include "gameplay/ragdoll/Doll.h"

void WearPickedFace(Doll& doll) {
  const int slot = CustomFaceSlots::Picked();
  if (slot < 0 || CustomFaceSlots::At(slot) != SlotState::Used) return;
  FacePicture face = FacePicture::Load(CustomFaceFiles::PathOf(slot));
  if (!face.texture) {
    engine::Log::Warning("custom face {} cannot be shown on the doll", slot);
    return;
  }
  doll.SetFace(face.texture, 1.0f);
}
