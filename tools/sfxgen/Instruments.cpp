/*
 * Turns a note or a drum hit into a buffer of samples by filling in tone and noise recipes and
 * handing them to the synth. Layered voices render each layer separately and add the second onto
 * the first at time zero, while Brass and Pad run a detuned saw through a low-pass filter. The
 * length a caller passes is the held time and the release rings on after it, so buffers come back
 * longer than asked. Nothing is kept between calls, and equal arguments give equal samples.
 */
#include "tools/sfxgen/Instruments.h"

namespace instruments {

using sfx::Envelope;
using sfx::NoiseDef;
using sfx::NoteHz;
using sfx::Samples;
using sfx::ToneDef;
using sfx::Wave;

// The level is down to about 2% after half of `ring` and near exp(-8), or 0.0003, at its end, so
// the short release has almost nothing left to cut. The FM ratio of 3.5 is not a whole number,
// which puts partials between the harmonics.
Samples Bell(float note, float volume, float ring) {
  ToneDef body{.hz = NoteHz(note),
               .duration = ring,
               .env = Envelope{0.002f, ring * 0.5f, 0.0f, 0.05f},
               .volume = volume,
               .fmRatio = 3.5f,
               .fmIndex = 2.2f,
               .fmDecay = 0.12f};
  Samples s = sfx::Tone(body);
  // The copy keeps the body's attack and length. A ratio of 0 switches the FM off, leaving a plain
  // sine an octave up that dies twice as fast.
  ToneDef shimmer = body;
  shimmer.hz = NoteHz(note + 12.0f);
  shimmer.fmRatio = 0.0f;
  shimmer.volume = volume * 0.25f;
  shimmer.env.decay = ring * 0.25f;
  sfx::Mix(s, sfx::Tone(shimmer), 0.0f);
  return s;
}

// The modulator's depth falls to a third in 35 ms, so the knock is over while the nearly pure sine
// still rings.
Samples Marimba(float note, float volume, float ring) {
  return sfx::Tone(ToneDef{.hz = NoteHz(note),
                           .duration = ring,
                           .env = Envelope{0.002f, ring * 0.45f, 0.0f, 0.05f},
                           .volume = volume,
                           .fmRatio = 4.0f,
                           .fmIndex = 1.6f,
                           .fmDecay = 0.035f});
}

// Unlike the struck voices, this one settles at 35% and stays there until the release. The detune
// makes a slow beat: at 440 Hz the second oscillator runs about 1.5 Hz higher.
Samples Keys(float note, float volume, float held) {
  return sfx::Tone(ToneDef{.hz = NoteHz(note),
                           .duration = held,
                           .env = Envelope{0.003f, 0.25f, 0.35f, 0.12f},
                           .volume = volume,
                           .fmRatio = 1.0f,
                           .fmIndex = 1.3f,
                           .fmDecay = 0.18f,
                           .detuneCents = 6.0f});
}

Samples Brass(float note, float volume, float held) {
  const Samples raw = sfx::Tone(ToneDef{.wave = Wave::Saw,
                                        .hz = NoteHz(note),
                                        .duration = held,
                                        .env = Envelope{0.03f, 0.2f, 0.75f, 0.12f},
                                        .volume = volume,
                                        .vibratoHz = 5.5f,
                                        .vibratoSemitones = 0.08f,
                                        .detuneCents = 8.0f});
  // The cutoff sweep spans the whole buffer, release included, so a longer note darkens more
  // slowly.
  return sfx::Filtered(raw, sfx::Filter::LowPass, 3200.0f, 1800.0f, 0.9f);
}

Samples Bass(float note, float volume, float held) {
  // The triangle starts at its peak, so the 4 ms attack is what keeps the note from opening with a
  // jump.
  Samples s = sfx::Tone(ToneDef{.wave = Wave::Triangle,
                                .hz = NoteHz(note),
                                .duration = held,
                                .env = Envelope{0.004f, 0.18f, 0.6f, 0.06f},
                                .volume = volume});
  sfx::Mix(s,
           sfx::Tone(ToneDef{.hz = NoteHz(note),
                             .duration = held,
                             .env = Envelope{0.004f, 0.3f, 0.5f, 0.06f},
                             .volume = volume * 0.6f}),
           0.0f);
  return s;
}

// A note shorter than the 0.35 s attack never reaches full level: held for 0.1 s, it is released
// at about 29%.
Samples Pad(float note, float volume, float held) {
  const Samples raw = sfx::Tone(ToneDef{.wave = Wave::Saw,
                                        .hz = NoteHz(note),
                                        .duration = held,
                                        .env = Envelope{0.35f, 0.5f, 0.8f, 0.5f},
                                        .volume = volume,
                                        .detuneCents = 12.0f});
  return sfx::Filtered(raw, sfx::Filter::LowPass, 1100.0f, 0.0f, 0.6f);
}

Samples Kick(float volume) {
  // The pitch falls by equal ratios, passing about 82 Hz halfway, then stays at 45 Hz through the
  // release.
  Samples s = sfx::Tone(ToneDef{.hz = 150.0f,
                                .endHz = 45.0f,
                                .duration = 0.12f,
                                .env = Envelope{0.001f, 0.14f, 0.0f, 0.08f},
                                .volume = volume});
  // A 10 ms noise tick marks the strike. Its seed is fixed, so kicks differ only in volume.
  sfx::Mix(s,
           sfx::Noise(NoiseDef{.duration = 0.006f,
                               .env = Envelope{0.0005f, 0.004f, 0.0f, 0.004f},
                               .volume = volume * 0.4f,
                               .hz = 3000.0f},
                      7),
           0.0f);
  return s;
}

// A new `seed` changes the noise of a hit but not the drum tone under it.
Samples Snare(float volume, std::uint32_t seed) {
  Samples s = sfx::Noise(NoiseDef{.duration = 0.1f,
                                  .env = Envelope{0.001f, 0.07f, 0.0f, 0.06f},
                                  .volume = volume,
                                  .filter = sfx::Filter::BandPass,
                                  .hz = 1900.0f,
                                  .q = 0.8f},
                         seed);
  sfx::Mix(s,
           sfx::Tone(ToneDef{.wave = Wave::Triangle,
                             .hz = 210.0f,
                             .endHz = 160.0f,
                             .duration = 0.05f,
                             .env = Envelope{0.001f, 0.04f, 0.0f, 0.03f},
                             .volume = volume * 0.6f}),
           0.0f);
  return s;
}

// Decay and release scale with `ring`, so the hit lasts 1.5 times as long: 45 ms for 0.03, 180 ms
// for 0.12.
Samples HiHat(float volume, std::uint32_t seed, float ring) {
  return sfx::Noise(NoiseDef{.duration = ring,
                             .env = Envelope{0.0005f, ring * 0.6f, 0.0f, ring * 0.5f},
                             .volume = volume,
                             .filter = sfx::Filter::HighPass,
                             .hz = 7000.0f},
                    seed);
}

// Loudness peaks 45% of the way through, while the band is still moving. The centre moves by equal
// ratios: from 400 to 1600 Hz it is at 800 halfway.
Samples Whoosh(float fromHz, float toHz, float seconds, float volume, std::uint32_t seed) {
  return sfx::Noise(NoiseDef{.duration = seconds,
                             .env = Envelope{seconds * 0.45f, seconds * 0.5f, 0.4f, 0.12f},
                             .volume = volume,
                             .filter = sfx::Filter::BandPass,
                             .hz = fromHz,
                             .endHz = toHz,
                             .q = 1.2f},
                    seed);
}

}  // namespace instruments
