#include "tools/sfxgen/VehicleSounds.h"

#include "tools/sfxgen/Instruments.h"

namespace {

using sfx::Envelope;
using sfx::Filter;
using sfx::NoiseDef;
using sfx::Samples;
using sfx::ToneDef;
using sfx::Wave;

Samples Levelled(Samples s, float peak) {
  sfx::Normalize(s, peak);
  sfx::TrimSilence(s);
  sfx::FadeEdges(s);
  return s;
}

}  // namespace

// A low two-stroke putter, one second that loops: a saw at 55 Hz with a fast flutter and
// some rumble. The game raises its pitch as the vehicle drives.
Samples VehicleEngine() {
  Samples s = sfx::Tone(ToneDef{.wave = Wave::Saw,
                                .hz = 55.0f,
                                .duration = 1.0f,
                                .env = Envelope{0.0f, 0.0f, 1.0f, 0.0f},
                                .volume = 0.5f,
                                .tremoloHz = 22.0f,
                                .tremoloDepth = 0.6f});
  s = sfx::Filtered(s, Filter::LowPass, 700.0f);
  sfx::Mix(s,
           sfx::Noise(NoiseDef{.duration = 1.0f,
                               .env = Envelope{0.0f, 0.0f, 1.0f, 0.0f},
                               .volume = 0.25f,
                               .filter = Filter::LowPass,
                               .hz = 300.0f},
                      301),
           0.0f);
  sfx::Normalize(s, 0.5f);
  return s;  // no fades: it loops
}

// A metal clank: a short knock with a ringing partial.
Samples VehicleHit() {
  Samples s = instruments::Kick(0.5f);
  sfx::Mix(s,
           sfx::Tone(ToneDef{.wave = Wave::Square,
                             .hz = 620.0f,
                             .endHz = 540.0f,
                             .duration = 0.05f,
                             .env = Envelope{0.001f, 0.12f, 0.0f, 0.15f},
                             .volume = 0.25f,
                             .duty = 0.2f}),
           0.0f);
  sfx::Mix(s,
           sfx::Noise(NoiseDef{.duration = 0.04f,
                               .env = Envelope{0.0005f, 0.03f, 0.0f, 0.03f},
                               .volume = 0.4f,
                               .filter = Filter::BandPass,
                               .hz = 2500.0f,
                               .q = 1.2f},
                      302),
           0.0f);
  return Levelled(s, 0.7f);
}

// Something breaking off: a crunch of falling noise over a thud, and a scatter of rattles.
Samples VehicleCrash() {
  Samples s = instruments::Kick(0.8f);
  sfx::Mix(s,
           sfx::Noise(NoiseDef{.duration = 0.35f,
                               .env = Envelope{0.002f, 0.3f, 0.1f, 0.2f},
                               .volume = 0.7f,
                               .filter = Filter::BandPass,
                               .hz = 3000.0f,
                               .endHz = 600.0f,
                               .q = 0.9f},
                      303),
           0.0f);
  for (int i = 0; i < 4; ++i)
    sfx::Mix(s,
             sfx::Tone(ToneDef{.wave = Wave::Square,
                               .hz = 900.0f + 210.0f * static_cast<float>(i),
                               .duration = 0.02f,
                               .env = Envelope{0.0005f, 0.05f, 0.0f, 0.05f},
                               .volume = 0.15f,
                               .duty = 0.3f}),
             0.08f + 0.07f * static_cast<float>(i));
  return Levelled(s, 0.85f);
}

// A cannon's boom: a deep thump and a wide burst of noise with a room tail.
Samples CanonShoot() {
  Samples s = instruments::Kick(1.0f);
  sfx::Mix(s,
           sfx::Noise(NoiseDef{.duration = 0.5f,
                               .env = Envelope{0.001f, 0.45f, 0.0f, 0.3f},
                               .volume = 0.9f,
                               .filter = Filter::LowPass,
                               .hz = 2200.0f,
                               .endHz = 200.0f},
                      304),
           0.0f);
  sfx::Reverb(s, 0.25f, 0.7f, 0.4f);
  return Levelled(s, 0.9f);
}
