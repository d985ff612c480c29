#pragma once

#include <cstdint>
#include <vector>

#include "engine/audio/WavCodec.h"

// Building blocks of our sound effects and music: oscillators with envelopes, pitch sweeps,
// vibrato and FM, filtered noise, filters, echo and reverb. Mono float samples at kRate.
namespace sfx {

constexpr int kRate = 22050;
using Samples = std::vector<float>;

enum class Wave { Sine, Triangle, Square, Saw };
enum class Filter { LowPass, BandPass, HighPass };

// Attack, decay to the sustain level, hold while the note is held, then release; seconds.
struct Envelope {
  float attack = 0.005f;
  float decay = 0.1f;
  float sustain = 1.0f;
  float release = 0.05f;
};

struct ToneDef {
  Wave wave = Wave::Sine;
  float hz = 440.0f;
  float endHz = 0.0f;     // sweep target over the held time (0: no sweep)
  float duration = 0.2f;  // held time; the release follows
  Envelope env;
  float volume = 0.5f;
  float vibratoHz = 0.0f;  // pitch wobble
  float vibratoSemitones = 0.0f;
  float vibratoDecay = 0.0f;  // seconds for the wobble to fall to a third (0: steady)
  float tremoloHz = 0.0f;     // a loudness flutter (a rasp when fast)
  float tremoloDepth = 0.0f;
  float fmRatio = 0.0f;      // a sine modulator at hz × ratio (0: none)
  float fmIndex = 0.0f;      // its depth at the start
  float fmDecay = 0.0f;      // seconds for the depth to fall to a third (0: steady)
  float duty = 0.5f;         // square waves
  float detuneCents = 0.0f;  // a second oscillator this far sharp, for width
};

struct NoiseDef {
  float duration = 0.2f;
  Envelope env;
  float volume = 0.5f;
  Filter filter = Filter::LowPass;
  float hz = 4000.0f;  // cutoff or centre
  float endHz = 0.0f;  // sweep target (0: none)
  float q = 0.7f;
};

// One note from its start, held time plus release long.
Samples Tone(const ToneDef& def);
// A burst of filtered white noise; `seed` makes it repeatable.
Samples Noise(const NoiseDef& def, std::uint32_t seed);

// Adds `sound` × gain into `into` at `atSeconds`, growing `into` as needed.
void Mix(Samples& into, const Samples& sound, float atSeconds, float gain = 1.0f);
// A state-variable filter whose cutoff sweeps exponentially from hz to endHz.
Samples Filtered(const Samples& in, Filter filter, float hz, float endHz = 0.0f, float q = 0.7f);
// A feedback delay.
void Echo(Samples& s, float delaySeconds, float feedback, float wet);
// A small room (combs and all-passes); the tail extends the samples by `tailSeconds`.
void Reverb(Samples& s, float wet, float roomSize = 0.8f, float tailSeconds = 0.0f);
void Normalize(Samples& s, float peak);
// Drops the end once it stays below `floor` (a reverb's inaudible tail).
void TrimSilence(Samples& s, float floor = 0.001f);
// Short fades at both ends so an effect starts and stops without a click.
void FadeEdges(Samples& s, float seconds = 0.004f);

// Frequency of a MIDI note (69 = A4 = 440 Hz).
float NoteHz(float midi);

engine::PcmData ToPcm(const Samples& s);

}  // namespace sfx
