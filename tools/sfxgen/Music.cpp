#include <array>
#include <cmath>

#include "tools/sfxgen/Instruments.h"
#include "tools/sfxgen/Sounds.h"

namespace {

using namespace instruments;
using sfx::Samples;

constexpr float kBeat = 0.5f;  // 120 beats a minute
constexpr int kBars = 8;
constexpr float kBar = 4.0f * kBeat;
constexpr float kLength = kBars * kBar;  // 16 s
constexpr float kTail = 3.0f;            // rendered past the end, then folded onto the start

struct Chord {
  float root;                  // bass note
  std::array<float, 3> tones;  // keys and pad
};

// I V vi IV | I V IV V in C major.
constexpr std::array<Chord, kBars> kChords{{
    {36, {64, 67, 72}},  // C
    {43, {62, 67, 71}},  // G
    {45, {64, 69, 72}},  // Am
    {41, {65, 69, 72}},  // F
    {36, {64, 67, 72}},  // C
    {43, {62, 67, 71}},  // G
    {41, {65, 69, 72}},  // F
    {43, {62, 65, 71}},  // G7
}};

struct Note {
  float note;
  float beat;  // from the start of the loop
  float beats;
};

// The tune, two four-bar phrases; the last bar leads back into the first.
constexpr Note kMelody[] = {
    {76, 0, 1},      {79, 1, 0.5},    {81, 1.5, 0.5},  {79, 2, 1},      {76, 3, 0.5},
    {74, 3.5, 0.5},  {74, 4, 1.5},    {71, 5.5, 0.5},  {74, 6, 0.5},    {79, 6.5, 1.5},
    {72, 8, 0.5},    {76, 8.5, 0.5},  {81, 9, 1},      {79, 10, 0.5},   {76, 10.5, 0.5},
    {72, 11, 1},     {77, 12, 0.5},   {76, 12.5, 0.5}, {72, 13, 0.5},   {69, 13.5, 0.5},
    {72, 14, 2},     {76, 16, 1},     {79, 17, 0.5},   {81, 17.5, 0.5}, {79, 18, 1},
    {76, 19, 0.5},   {74, 19.5, 0.5}, {74, 20, 0.5},   {79, 20.5, 0.5}, {83, 21, 1},
    {81, 22, 0.5},   {79, 22.5, 0.5}, {74, 23, 1},     {81, 24, 0.5},   {79, 24.5, 0.5},
    {77, 25, 0.5},   {76, 25.5, 0.5}, {77, 26, 0.5},   {81, 26.5, 1.5}, {79, 28, 1},
    {74, 29, 0.5},   {76, 29.5, 0.5}, {77, 30, 0.5},   {74, 30.5, 0.5}, {71, 31, 0.5},
    {74, 31.5, 0.5},
};

float At(float beat) {
  return beat * kBeat;
}

// The winter version trades the snare for sleigh bells shaken on every eighth.
Samples Drums(bool winter) {
  Samples s;
  std::uint32_t seed = 100;
  for (int beat = 0; beat < kBars * 4; ++beat) {
    const float t = At(static_cast<float>(beat));
    if (beat % 2 == 0) sfx::Mix(s, Kick(winter ? 0.5f : 0.75f), t);
    if (beat % 8 == 6) sfx::Mix(s, Kick(0.45f), t + At(0.5f));  // a push into the next bar
    if (beat % 2 == 1 && !winter) sfx::Mix(s, Snare(0.4f, seed++), t);
    if (winter) {
      for (const float eighth : {0.0f, 0.5f})
        sfx::Mix(s, HiHat(beat % 2 == 1 && eighth == 0.0f ? 0.3f : 0.18f, seed++, 0.12f),
                 t + At(eighth));
      continue;
    }
    sfx::Mix(s, HiHat(0.16f, seed++), t);
    sfx::Mix(s, HiHat(0.1f, seed++), t + At(0.5f));
  }
  return s;
}

Samples BassLine() {
  Samples s;
  // Root, root, octave, root on the eighths of each half bar.
  constexpr std::array<float, 8> kPattern{0, 0, 12, 0, 0, 0, 12, 7};
  for (int bar = 0; bar < kBars; ++bar)
    for (std::size_t i = 0; i < kPattern.size(); ++i) {
      const float beat = static_cast<float>(bar) * 4.0f + 0.5f * static_cast<float>(i);
      sfx::Mix(s, Bass(kChords[static_cast<std::size_t>(bar)].root + kPattern[i], 0.5f, 0.2f),
               At(beat));
    }
  return s;
}

// Chord stabs on the off-beats over a soft pad.
Samples Harmony() {
  Samples s;
  for (int bar = 0; bar < kBars; ++bar) {
    const Chord& chord = kChords[static_cast<std::size_t>(bar)];
    const float start = static_cast<float>(bar) * 4.0f;
    for (int beat = 0; beat < 4; ++beat)
      for (const float n : chord.tones)
        sfx::Mix(s, Keys(n - 12.0f, 0.16f, 0.18f), At(start + static_cast<float>(beat) + 0.5f));
    for (const float n : chord.tones) sfx::Mix(s, Pad(n - 12.0f, 0.07f, kBar - 0.3f), At(start));
  }
  return s;
}

// The winter version rings the tune on bells.
Samples Melody(bool winter) {
  Samples s;
  for (const Note& n : kMelody) {
    if (winter) {
      sfx::Mix(s, Bell(n.note, 0.34f, 0.5f + 0.4f * n.beats * kBeat), At(n.beat));
      sfx::Mix(s, Marimba(n.note - 12.0f, 0.12f, 0.3f), At(n.beat));
      continue;
    }
    sfx::Mix(s, Marimba(n.note, 0.42f, 0.25f + 0.3f * n.beats * kBeat), At(n.beat));
    sfx::Mix(s, Bell(n.note + 12.0f, 0.05f, 0.4f), At(n.beat));  // a glint on top
  }
  sfx::Echo(s, 0.375f, 0.3f, 0.22f);  // dotted eighth
  return s;
}

Samples Song(bool winter) {
  const std::size_t loop = static_cast<std::size_t>(kLength * sfx::kRate);
  Samples tonal = Harmony();
  sfx::Mix(tonal, Melody(winter), 0.0f);
  tonal.resize(loop + static_cast<std::size_t>(kTail * sfx::kRate), 0.0f);
  sfx::Reverb(tonal, 0.22f, 0.8f);

  Samples mix = BassLine();
  sfx::Mix(mix, Drums(winter), 0.0f);
  sfx::Mix(mix, tonal, 0.0f);
  // Whatever rings past the end sounds again from the start, so the loop has no seam.
  Samples out(loop, 0.0f);
  for (std::size_t i = 0; i < mix.size(); ++i) out[i % loop] += mix[i];
  sfx::Normalize(out, 0.8f);
  return out;
}

}  // namespace

Samples HomeMusic() {
  return Song(false);
}

Samples WinterMusic() {
  return Song(true);
}
