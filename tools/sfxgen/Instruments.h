#pragma once

#include "tools/sfxgen/Synth.h"

// Voices shared by the effects and the music; notes are MIDI numbers, times seconds.
namespace instruments {

// A struck bell: bright at the start, ringing down over `ring` seconds.
sfx::Samples Bell(float note, float volume, float ring = 0.8f);
// A mallet on wood: short and round.
sfx::Samples Marimba(float note, float volume, float ring = 0.35f);
// An electric piano: a soft bark and a warm hold.
sfx::Samples Keys(float note, float volume, float held);
// A bright brass-like tone with a soft swell.
sfx::Samples Brass(float note, float volume, float held);
// A round bass.
sfx::Samples Bass(float note, float volume, float held);
// A slow, wide, dark chord tone.
sfx::Samples Pad(float note, float volume, float held);
sfx::Samples Kick(float volume);
sfx::Samples Snare(float volume, std::uint32_t seed);
sfx::Samples HiHat(float volume, std::uint32_t seed, float ring = 0.03f);
// A rush of air rising (or falling) between two band centres.
sfx::Samples Whoosh(float fromHz, float toHz, float seconds, float volume, std::uint32_t seed);

}  // namespace instruments
