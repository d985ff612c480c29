#pragma once

#include <AL/al.h>
#include <AL/alc.h>

#include <string>

namespace engine {

// The OpenAL calls the sound output makes, bound when a device is first opened (the game is
// not linked to OpenAL: a run that never opens a device never loads it).
// clang-format off
#define TUMBRA_OPENAL_CALLS(X)                                                      \
  X(alcOpenDevice) X(alcCloseDevice) X(alcCreateContext) X(alcDestroyContext)       \
  X(alcMakeContextCurrent) X(alcGetString)                                          \
  X(alGetError) X(alGenBuffers) X(alDeleteBuffers) X(alBufferData)                  \
  X(alGenSources) X(alDeleteSources) X(alSourcei) X(alSourcef) X(alSource3f)        \
  X(alGetSourcei) X(alSourcePlay) X(alSourcePause) X(alSourceStop) X(alListenerf)
// clang-format on

struct OpenAlLibrary {
#define TUMBRA_OPENAL_POINTER(name) decltype(&::name) name = nullptr;
  TUMBRA_OPENAL_CALLS(TUMBRA_OPENAL_POINTER)
#undef TUMBRA_OPENAL_POINTER

  // The library, loaded on the first call and kept; null, with the reason in `error`, when
  // it cannot be loaded (then every later call returns null too).
  static const OpenAlLibrary* Get(std::string& error);
};

}  // namespace engine
