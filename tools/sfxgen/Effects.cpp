/*
 * Synthesises the game's short sound effects from tones, filtered noise and ready-made
 * instruments, with no recorded samples. Each effect builds a buffer, mixes further layers into it
 * at offsets in seconds, adds reverb where it wants a tail, and hands the result to Finish for its
 * final level and clean ends. A table at the end pairs each sound's name with the function that
 * makes it, along with the music and vehicle sounds built elsewhere, and GameSounds hands that
 * table out. Pitches written as notes are MIDI numbers, where 12 is an octave.
 */
#include <array>

#include "tools/sfxgen/Instruments.h"
#include "tools/sfxgen/Sounds.h"
#include "tools/sfxgen/VehicleSounds.h"

namespace {

using namespace instruments;
using sfx::Envelope;
using sfx::Filter;
using sfx::NoiseDef;
using sfx::NoteHz;
using sfx::Samples;
using sfx::ToneDef;
using sfx::Wave;

// Finishing for every effect: level, gentle ends.
Samples Finish(Samples s, float peak) {
  // The order matters: trimming comes before the fades, since the other way round it could cut the
  // faded ends off again. As the level is set here, volumes inside an effect only balance its
  // layers against each other, and peak decides how loud it is beside other effects, from 0.6 for
  // a coin to 0.9 for the explosion.
  sfx::Normalize(s, peak);
  sfx::TrimSilence(s);
  sfx::FadeEdges(s);
  return s;
}

// A wooden "tock" with a tiny click on top.
Samples ButtonClick() {
  // The body drops from 950 to 520 Hz within 35 ms, too short to be heard as a note, which gives
  // the knock of wood.
  Samples s = sfx::Tone(ToneDef{.hz = 950.0f,
                                .endHz = 520.0f,
                                .duration = 0.035f,
                                .env = Envelope{0.001f, 0.03f, 0.0f, 0.03f},
                                .volume = 0.8f});
  // 1900 Hz is an octave above the body's starting pitch, so the overtone blends in; it is gone
  // after a third of the body's length.
  sfx::Mix(s,
           sfx::Tone(ToneDef{.hz = 1900.0f,
                             .duration = 0.012f,
                             .env = Envelope{0.0005f, 0.01f, 0.0f, 0.01f},
                             .volume = 0.25f}),
           0.0f);
  // Six milliseconds of noise around 4200 Hz supply the click at the very start.
  sfx::Mix(s,
           sfx::Noise(NoiseDef{.duration = 0.006f,
                               .env = Envelope{0.0005f, 0.004f, 0.0f, 0.004f},
                               .volume = 0.35f,
                               .filter = Filter::BandPass,
                               .hz = 4200.0f,
                               .q = 1.5f},
                      11),
           0.0f);
  return Finish(s, 0.7f);
}

// Two quick bright notes, the second ringing.
Samples AddCoin() {
  // Starts empty; Mix lengthens the buffer as needed, so layers may begin or end beyond its
  // current length.
  Samples s;
  const auto coin = [](float note, float held) {
    Samples square = sfx::Tone(ToneDef{.wave = Wave::Square,
                                       .hz = NoteHz(note),
                                       .duration = held,
                                       .env = Envelope{0.001f, held, 0.3f, 0.08f},
                                       .volume = 0.25f,
                                       .duty = 0.3f});
    // Takes the harsh top off the square wave before the bell joins it, so the bell keeps its own
    // brightness.
    square = sfx::Filtered(square, Filter::LowPass, 6000.0f);
    sfx::Mix(square, Bell(note, 0.5f, held + 0.1f), 0.0f);
    return square;
  };
  // The second note enters 5 ms after the first one's 0.05 s hold, and the first bell, which rings
  // 0.1 s longer than the hold, carries over the join. The step from 83 to 88 is a fourth.
  sfx::Mix(s, coin(83.0f, 0.05f), 0.0f);    // B5
  sfx::Mix(s, coin(88.0f, 0.16f), 0.055f);  // E6
  return Finish(s, 0.6f);
}

// A clear round beep for each beat of the countdown.
Samples CountDown() {
  Samples s = sfx::Tone(ToneDef{.hz = NoteHz(81.0f),  // A5
                                .duration = 0.12f,
                                .env = Envelope{0.002f, 0.1f, 0.6f, 0.12f},
                                .volume = 0.6f,
                                .fmRatio = 2.0f,
                                .fmIndex = 0.6f,
                                .fmDecay = 0.05f});
  // Note 69 is an octave below the beep's 81 and gives it a softer body.
  sfx::Mix(s, Marimba(69.0f, 0.35f, 0.25f), 0.0f);
  // Reverb comes before Finish here and elsewhere, so its tail is part of what gets levelled,
  // trimmed and faded.
  sfx::Reverb(s, 0.15f, 0.6f, 0.2f);
  return Finish(s, 0.7f);
}

// The launch: a thump, a rising rush of air and a rising whistle.
Samples StartFall() {
  // The layers enter in turn, the thump at once, the air at 0.02 s and the whistle at 0.05 s, so
  // the thump's attack stays clear.
  Samples s = Kick(0.8f);
  sfx::Mix(s, Whoosh(350.0f, 3200.0f, 0.7f, 0.9f, 21), 0.02f);
  // Climbs two octaves, from 300 to 1200 Hz, with a slow attack that lets it grow out of the rush
  // of air.
  const Samples whistle = sfx::Tone(ToneDef{.wave = Wave::Triangle,
                                            .hz = 300.0f,
                                            .endHz = 1200.0f,
                                            .duration = 0.6f,
                                            .env = Envelope{0.15f, 0.4f, 0.5f, 0.2f},
                                            .volume = 0.3f,
                                            .vibratoHz = 9.0f,
                                            .vibratoSemitones = 0.3f});
  sfx::Mix(s, whistle, 0.05f);
  return Finish(s, 0.75f);
}

// A page sweeping open and a two-note chime.
Samples OpenMap() {
  Samples s = Whoosh(700.0f, 2600.0f, 0.25f, 0.6f, 31);
  // The two bells start 0.08 s apart and a fifth apart, both while the opening sweep is still
  // fresh.
  sfx::Mix(s, Bell(79.0f, 0.5f, 0.5f), 0.09f);   // G5
  sfx::Mix(s, Bell(86.0f, 0.45f, 0.6f), 0.17f);  // D6
  sfx::Reverb(s, 0.25f, 0.75f, 0.4f);
  return Finish(s, 0.7f);
}

// A sparkling rising arpeggio that settles on a shining chord.
Samples UnlockItem() {
  Samples s;
  const std::array<float, 6> notes{72.0f, 76.0f, 79.0f, 84.0f, 88.0f, 91.0f};  // C5 .. G6
  // Notes start every 0.065 s, the last at 0.325 s, and that last one rings for 1.0 instead of 0.5
  // so the run comes to rest on it.
  for (std::size_t i = 0; i < notes.size(); ++i)
    sfx::Mix(s, Bell(notes[i], 0.45f, i + 1 == notes.size() ? 1.0f : 0.5f),
             0.065f * static_cast<float>(i));
  // The chord enters at 0.3 s, just ahead of the top note, and uses the same C, E and G in a lower
  // octave.
  for (const float n : {60.0f, 64.0f, 67.0f}) sfx::Mix(s, Pad(n, 0.12f, 0.6f), 0.3f);
  // Six soft hats run from 0.35 s to 0.8 s as the sparkle over the held chord.
  for (int i = 0; i < 6; ++i)
    sfx::Mix(s, HiHat(0.12f, 40u + static_cast<std::uint32_t>(i), 0.08f),
             0.35f + 0.09f * static_cast<float>(i));
  sfx::Reverb(s, 0.3f, 0.82f, 0.5f);
  return Finish(s, 0.75f);
}

// A bright chord burst with coins raining over it.
Samples GetReward() {
  Samples s;
  // The start time follows the pitch, so the chord is rolled upwards: 84 at 0 s, 88 at 0.04 s, 91
  // at 0.07 s and 96 at 0.12 s.
  for (const float n : {84.0f, 88.0f, 91.0f, 96.0f})  // C6 E6 G6 C7
    sfx::Mix(s, Bell(n, 0.4f, 0.9f), 0.04f * (n - 84.0f) / 4.0f);
  for (const float n : {60.0f, 64.0f, 67.0f, 72.0f}) sfx::Mix(s, Keys(n, 0.2f, 0.5f), 0.0f);
  // The modulo scatters the coins without a repeat: offsets 0, 5, 3, 1, 6 give notes 91, 96, 94,
  // 92, 97, from 0.25 s to 0.57 s. Because 5 and 7 share no factor, up to seven coins would all
  // differ.
  for (int i = 0; i < 5; ++i)
    sfx::Mix(s, Marimba(91.0f + static_cast<float>((i * 5) % 7), 0.18f, 0.15f),
             0.25f + 0.08f * static_cast<float>(i));
  sfx::Reverb(s, 0.3f, 0.8f, 0.6f);
  return Finish(s, 0.75f);
}

// A short happy phrase ending on the tonic.
Samples WinBase() {
  Samples s;
  // Each row holds a note, its start in seconds and how long it rings. The last gap is 0.2 s
  // instead of 0.14 s, a small breath before the final note.
  const struct {
    float note, at, ring;
  } phrase[] = {
      {67, 0.0f, 0.3f}, {72, 0.14f, 0.3f}, {76, 0.28f, 0.3f}, {79, 0.42f, 0.3f}, {84, 0.62f, 0.9f}};
  for (const auto& n : phrase) sfx::Mix(s, Marimba(n.note, 0.5f, n.ring), n.at);
  // The chord, bass and high bell all land at 0.62 s with the phrase's last note. Moving that note
  // means moving these three as well.
  for (const float n : {60.0f, 64.0f, 67.0f}) sfx::Mix(s, Keys(n, 0.22f, 0.6f), 0.62f);
  sfx::Mix(s, Bass(48.0f, 0.5f, 0.6f), 0.62f);
  sfx::Mix(s, Bell(96.0f, 0.18f, 0.8f), 0.62f);
  sfx::Reverb(s, 0.25f, 0.8f, 0.5f);
  return Finish(s, 0.75f);
}

// A fanfare: three quick calls, a leap up, a held chord with a cymbal and sparkles.
Samples WinNewRecord() {
  Samples s;
  // Three short repeats of 72, then the leap to 79 and a climb to the long 84 at 0.95 s.
  const struct {
    float note, at, held;
  } calls[] = {{72, 0.0f, 0.09f}, {72, 0.13f, 0.09f}, {72, 0.26f, 0.09f}, {79, 0.4f, 0.22f},
               {76, 0.66f, 0.1f}, {79, 0.8f, 0.1f},   {84, 0.95f, 0.9f}};
  for (const auto& c : calls) {
    sfx::Mix(s, Brass(c.note, 0.35f, c.held), c.at);
    // Doubles each call an octave lower and quieter, which thickens the brass without changing the
    // tune.
    sfx::Mix(s, Brass(c.note - 12.0f, 0.2f, c.held), c.at);
  }
  // From here the chord, bass, kick and cymbal share the 0.95 s start of the last call; they have
  // to move together if the calls are retimed.
  for (const float n : {60.0f, 64.0f, 67.0f}) sfx::Mix(s, Brass(n, 0.15f, 0.9f), 0.95f);
  sfx::Mix(s, Bass(36.0f, 0.5f, 0.9f), 0.95f);
  sfx::Mix(s, Kick(0.5f), 0.95f);
  sfx::Mix(s, HiHat(0.35f, 51, 1.2f), 0.95f);  // the cymbal
  // Offsets 0, 3, 6, 1, 4, 7, 2 make seven different notes that hop about instead of forming a
  // scale, starting every 0.1 s from 1.05 s to 1.65 s.
  for (int i = 0; i < 7; ++i)
    sfx::Mix(s, Bell(91.0f + static_cast<float>((i * 3) % 8), 0.15f, 0.4f),
             1.05f + 0.1f * static_cast<float>(i));
  sfx::Reverb(s, 0.25f, 0.85f, 0.6f);
  return Finish(s, 0.8f);
}

// A sad trombone: three falling steps and a long wobbling last note.
Samples LoseBase() {
  Samples s;
  // Four notes, each a semitone lower, start 0.36 s apart and are held for 0.28 s, leaving a short
  // gap; the last is held for 0.8 s.
  const struct {
    float note, at, held;
  } steps[] = {{67, 0.0f, 0.28f}, {66, 0.36f, 0.28f}, {65, 0.72f, 0.28f}, {64, 1.08f, 0.8f}};
  for (const auto& st : steps) {
    // The last step is recognised by its note, so changing 64 in the table means changing it here
    // too. Whole numbers this small are exact in a float, which makes the comparison reliable.
    const bool last = st.note == 64;
    // Sounds an octave below the listed notes. Each tone sags by a quarter of a semitone, the last
    // by 0.6, and only the last gets vibrato.
    Samples tone = sfx::Tone(ToneDef{.wave = Wave::Saw,
                                     .hz = NoteHz(st.note - 12.0f),
                                     .endHz = NoteHz(st.note - 12.0f - (last ? 0.6f : 0.25f)),
                                     .duration = st.held,
                                     .env = Envelope{0.04f, 0.2f, 0.8f, 0.15f},
                                     .volume = 0.5f,
                                     .vibratoHz = last ? 6.0f : 0.0f,
                                     .vibratoSemitones = last ? 0.35f : 0.0f});
    // The "wah": a band that opens and closes as a mute would.
    tone = sfx::Filtered(tone, Filter::BandPass, 500.0f, 1400.0f, 1.4f);
    // Each tone is filtered before it is mixed in, so the wah starts anew on every note.
    sfx::Mix(s, tone, st.at);
  }
  sfx::Reverb(s, 0.2f, 0.75f, 0.4f);
  return Finish(s, 0.75f);
}

// A voice shaped by three formant bands (a vowel) from a buzzing source.
Samples Voice(const ToneDef& buzz, std::array<float, 3> formants) {
  // The source is rendered once and each band is cut from that same raw copy. Filtering one band's
  // output again would leave almost nothing, as the bands lie apart.
  const Samples raw = sfx::Tone(buzz);
  Samples s;
  // Higher bands are quieter, as in a real voice.
  const std::array<float, 3> gains{1.0f, 0.7f, 0.35f};
  for (std::size_t i = 0; i < formants.size(); ++i)
    sfx::Mix(s, sfx::Filtered(raw, Filter::BandPass, formants[i], 0.0f, 5.0f), 0.0f, gains[i]);
  // Returned without Finish, so callers can add layers or place the voice later and level the
  // whole just once.
  return s;
}

// A cartoon "aaaah!" that rises, wavers and falls away.
Samples Scream() {
  // The pitch slides from 480 down to 380 Hz while the three bands stay put, so the vowel holds as
  // the voice sinks. The 38 Hz tremolo is too fast to hear as separate beats and makes the voice
  // rough.
  Samples s = Voice(ToneDef{.wave = Wave::Saw,
                            .hz = 480.0f,
                            .endHz = 380.0f,
                            .duration = 1.2f,
                            .env = Envelope{0.06f, 0.4f, 0.85f, 0.3f},
                            .volume = 0.8f,
                            .vibratoHz = 6.5f,
                            .vibratoSemitones = 0.7f,
                            .tremoloHz = 38.0f,
                            .tremoloDepth = 0.35f},
                    {850.0f, 1250.0f, 2850.0f});
  // Breath noise over the same 1.2 s, far quieter than the voice.
  sfx::Mix(s,
           sfx::Noise(NoiseDef{.duration = 1.2f,
                               .env = Envelope{0.05f, 0.4f, 0.7f, 0.3f},
                               .volume = 0.12f,
                               .filter = Filter::BandPass,
                               .hz = 2500.0f,
                               .q = 1.0f},
                      61),
           0.0f);
  sfx::Reverb(s, 0.12f, 0.6f, 0.3f);
  return Finish(s, 0.8f);
}

// A spring: a rising "boing" whose wobble dies away.
Samples Bounce() {
  // Rises one octave, 170 to 340 Hz. The wobble begins wide, at 2.5 semitones, and its decay
  // settles it while the note still rises.
  Samples s = sfx::Tone(ToneDef{.wave = Wave::Triangle,
                                .hz = 170.0f,
                                .endHz = 340.0f,
                                .duration = 0.35f,
                                .env = Envelope{0.002f, 0.3f, 0.0f, 0.1f},
                                .volume = 0.7f,
                                .vibratoHz = 16.0f,
                                .vibratoSemitones = 2.5f,
                                .vibratoDecay = 0.15f});
  sfx::Mix(s, Kick(0.4f), 0.0f);
  return Finish(s, 0.75f);
}

// A hit: a thump, a slap and a short "oof".
Samples Ouch() {
  Samples s = Kick(0.7f);
  sfx::Mix(s,
           sfx::Noise(NoiseDef{.duration = 0.03f,
                               .env = Envelope{0.0005f, 0.02f, 0.0f, 0.02f},
                               .volume = 0.5f,
                               .filter = Filter::BandPass,
                               .hz = 1500.0f,
                               .q = 0.8f},
                      71),
           0.0f);
  // The voice enters 20 ms late so the blow is heard first. A quick fall from 270 to 170 Hz, with
  // lower bands than the scream's, closes the vowel to an "oof".
  sfx::Mix(s,
           Voice(ToneDef{.wave = Wave::Saw,
                         .hz = 270.0f,
                         .endHz = 170.0f,
                         .duration = 0.16f,
                         .env = Envelope{0.015f, 0.1f, 0.7f, 0.1f},
                         .volume = 0.8f},
                 {500.0f, 850.0f, 2500.0f}),
           0.02f);
  return Finish(s, 0.8f);
}

// A blast: a sharp crack, a deep boom that sinks and a rumbling tail of debris.
Samples Explosion() {
  // The low-pass closes from 2400 to 120 Hz during the 0.9 s, so the blast starts bright and ends
  // as a rumble.
  Samples s = sfx::Noise(NoiseDef{.duration = 0.9f,
                                  .env = Envelope{0.002f, 0.5f, 0.25f, 0.6f},
                                  .volume = 0.9f,
                                  .filter = Filter::LowPass,
                                  .hz = 2400.0f,
                                  .endHz = 120.0f,
                                  .q = 0.9f},
                         81);
  // The boom sinks from 90 to 32 Hz. Small speakers barely play that range, so the noise layers
  // have to carry the blast there.
  sfx::Mix(s,
           sfx::Tone(ToneDef{.hz = 90.0f,
                             .endHz = 32.0f,
                             .duration = 0.5f,
                             .env = Envelope{0.002f, 0.45f, 0.2f, 0.4f},
                             .volume = 0.9f}),
           0.0f);
  // High-passed and only 20 ms long, the crack stays clear of the boom beneath it.
  sfx::Mix(s,
           sfx::Noise(NoiseDef{.duration = 0.02f,
                               .env = Envelope{0.0005f, 0.015f, 0.0f, 0.01f},
                               .volume = 0.7f,
                               .filter = Filter::HighPass,
                               .hz = 1800.0f},
                      83),
           0.0f);
  // The debris starts at 0.35 s and lasts 0.8 s, so it runs to about 1.15 s and outlives the main
  // blast.
  sfx::Mix(s,
           sfx::Noise(NoiseDef{.duration = 0.8f,
                               .env = Envelope{0.1f, 0.4f, 0.4f, 0.5f},
                               .volume = 0.3f,
                               .filter = Filter::BandPass,
                               .hz = 300.0f,
                               .endHz = 90.0f,
                               .q = 1.2f},
                      85),
           0.35f);
  sfx::Reverb(s, 0.25f, 0.85f, 0.6f);
  return Finish(s, 0.9f);
}

// Teeth biting in: a grinding rasp that rises and stops.
Samples SawCut() {
  // The noise band climbs from 2200 to 3600 Hz while the tone under it climbs from 240 to 320 Hz;
  // the shared rise makes the two sound like one blade.
  Samples s = sfx::Noise(NoiseDef{.duration = 0.22f,
                                  .env = Envelope{0.003f, 0.15f, 0.4f, 0.08f},
                                  .volume = 0.7f,
                                  .filter = Filter::BandPass,
                                  .hz = 2200.0f,
                                  .endHz = 3600.0f,
                                  .q = 2.5f},
                         93);
  // The 60 Hz tremolo chops the tone into a rasp, like teeth passing one after another.
  sfx::Mix(s,
           sfx::Tone(ToneDef{.wave = Wave::Saw,
                             .hz = 240.0f,
                             .endHz = 320.0f,
                             .duration = 0.2f,
                             .env = Envelope{0.003f, 0.15f, 0.3f, 0.06f},
                             .volume = 0.4f,
                             .tremoloHz = 60.0f,
                             .tremoloDepth = 0.6f}),
           0.0f);
  return Finish(s, 0.7f);
}

// A bowstring's twang and the whoosh of the arrow leaving.
Samples ArrowShoot() {
  // The pitch wobbles 30 times a second but settles within a fraction of the note, as a released
  // string does.
  Samples s = sfx::Tone(ToneDef{.wave = Wave::Triangle,
                                .hz = 220.0f,
                                .endHz = 180.0f,
                                .duration = 0.12f,
                                .env = Envelope{0.001f, 0.1f, 0.0f, 0.06f},
                                .volume = 0.6f,
                                .vibratoHz = 30.0f,
                                .vibratoSemitones = 0.8f,
                                .vibratoDecay = 0.05f});
  // The band falls from 1800 to 600 Hz as the arrow moves away, starting 10 ms after the string.
  sfx::Mix(s,
           sfx::Noise(NoiseDef{.duration = 0.18f,
                               .env = Envelope{0.02f, 0.12f, 0.0f, 0.05f},
                               .volume = 0.35f,
                               .filter = Filter::BandPass,
                               .hz = 1800.0f,
                               .endHz = 600.0f,
                               .q = 1.2f},
                      95),
           0.01f);
  return Finish(s, 0.6f);
}

// An arrowhead striking home: a dry thunk and a short quiver.
Samples ArrowHit() {
  Samples s = Kick(0.5f);
  sfx::Mix(s,
           sfx::Noise(NoiseDef{.duration = 0.02f,
                               .env = Envelope{0.0005f, 0.015f, 0.0f, 0.01f},
                               .volume = 0.6f,
                               .filter = Filter::BandPass,
                               .hz = 2600.0f,
                               .q = 1.0f},
                      97),
           0.0f);
  // A 24 Hz tremolo over 0.15 s gives between three and four shakes, heard as the shaft's quiver.
  // The pitch stays fixed, so only the loudness trembles.
  sfx::Mix(s,
           sfx::Tone(ToneDef{.wave = Wave::Triangle,
                             .hz = 150.0f,
                             .duration = 0.15f,
                             .env = Envelope{0.002f, 0.12f, 0.0f, 0.05f},
                             .volume = 0.3f,
                             .tremoloHz = 24.0f,
                             .tremoloDepth = 0.8f}),
           0.01f);
  return Finish(s, 0.7f);
}

// A new effect needs its function above and a row here. The names follow no single spelling
// pattern ("btn_Click", "Bounce", "addCoin"), so they have to be matched letter for letter.
constexpr SoundRecipe kSounds[] = {
    {"homeBG", HomeMusic},
    {"homeBG_christmas", WinterMusic},
    {"btn_Click", ButtonClick},
    {"winNewRecord", WinNewRecord},
    {"winBase", WinBase},
    {"loseBase", LoseBase},
    {"openMap", OpenMap},
    {"addCoin", AddCoin},
    {"countDown", CountDown},
    {"startFall", StartFall},
    {"unlockItem", UnlockItem},
    {"getReward", GetReward},
    {"scream", Scream},
    {"Bounce", Bounce},
    {"Ouch", Ouch},
    {"explosion", Explosion},
    {"sawCut", SawCut},
    {"arrowShoot", ArrowShoot},
    {"arrowHit", ArrowHit},
    {"vehicleEngine", VehicleEngine},
    {"vehicleHit", VehicleHit},
    {"vehicleCrash", VehicleCrash},
    {"canonShoot", CanonShoot},
};

}  // namespace

// The span points at the constant table, so it stays valid for the whole run and copies nothing.
// Its length comes from the array, so added rows are picked up by themselves.
std::span<const SoundRecipe> GameSounds() {
  return kSounds;
}
