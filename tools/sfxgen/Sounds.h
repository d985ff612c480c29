#pragma once

#include <span>

#include "tools/sfxgen/Synth.h"

// The game's sounds, by the names its content uses.
struct SoundRecipe {
  const char* name;
  sfx::Samples (*make)();
};

std::span<const SoundRecipe> GameSounds();

// The menu music: 16 s at 120 beats a minute that loops without a seam.
sfx::Samples HomeMusic();
// The same tune for the Christmas theme, on bells and sleigh bells.
sfx::Samples WinterMusic();
