#pragma once

class Doll;

// Puts the player's picked custom face on `doll`: the face of the slot stored as picked, when
// that slot is filled and its file still reads as a picture; otherwise the doll keeps its own.
void WearPickedFace(Doll& doll);
