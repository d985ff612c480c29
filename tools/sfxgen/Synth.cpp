/*
 * Renders tone and noise recipes into float buffers, one sample at a time, and offers the steps
 * that combine and finish them. A generator works out pitch or cutoff for the moment, produces a
 * raw value and scales it by volume and envelope; mixing, filtering, echo and reverb then work on
 * whole buffers. Oscillator phases, filter memory and random state live inside a single call, so
 * results are repeatable. Levels may pass 1 along the way, since nothing is clipped before ToPcm,
 * so Normalize belongs after the last mix.
 */
#include "tools/sfxgen/Synth.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace sfx {
namespace {

constexpr double kTau = 2.0 * std::numbers::pi;

// Negative times count as 0 and fractions of a sample are dropped: 0.375 s gives 8268 samples.
std::size_t SamplesFor(float seconds) {
  return static_cast<std::size_t>(std::max(0.0f, seconds) * static_cast<float>(kRate));
}

// Level of an envelope `t` seconds into a note held for `held` seconds.
float EnvelopeAt(const Envelope& e, float t, float held) {
  // Rises in a straight line, then falls exponentially towards the sustain level, with about 2% of
  // the gap left after `decay`. An attack of 0 skips the division and starts at full level.
  const auto sustained = [&e](float u) {
    if (u < e.attack) return u / e.attack;
    const float d = (u - e.attack) / std::max(e.decay, 1e-4f);
    return e.sustain + (1.0f - e.sustain) * std::exp(-4.0f * d);
  };
  if (t < held) return sustained(t);
  const float r = (t - held) / std::max(e.release, 1e-4f);
  if (r >= 1.0f) return 0.0f;
  // The release starts from the level reached at `held`, so a note let go during its attack does
  // not jump. The (1 - r) factor brings it to exactly 0 at the end, which the exponential alone
  // would not.
  return sustained(held) * std::exp(-4.0f * r) * (1.0f - r);
}

// Band-limited step correction for saw and square edges.
float PolyBlep(double t, double dt) {
  if (t < dt) {
    const double x = t / dt;
    return static_cast<float>(x + x - x * x - 1.0);
  }
  if (t > 1.0 - dt) {
    const double x = (t - 1.0) / dt;
    return static_cast<float>(x * x + x + x + 1.0);
  }
  return 0.0f;
}

float Oscillator(Wave wave, double phase, double dt, float duty) {
  switch (wave) {
    case Wave::Sine:
      return static_cast<float>(std::sin(kTau * phase));
    case Wave::Triangle:
      return static_cast<float>(4.0 * std::abs(phase - 0.5) - 1.0);
    case Wave::Saw:
      return static_cast<float>(2.0 * phase - 1.0) - PolyBlep(phase, dt);
    case Wave::Square: {
      float v = phase < duty ? 1.0f : -1.0f;
      v += PolyBlep(phase, dt);
      // Shifting the phase by the duty puts the falling edge at the wrap, where the same
      // correction fits with its sign reversed.
      v -= PolyBlep(std::fmod(phase + 1.0 - duty, 1.0), dt);
      return v;
    }
  }
  return 0.0f;
}

// A xorshift generator. State 0 would stay 0 for good, so it must be seeded with something else.
struct Rng {
  std::uint32_t state;
  float Next() {  // -1 .. 1
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    return static_cast<float>(state) / 2147483648.0f - 1.0f;
  }
};

// Topology-preserving state-variable filter (stable under a moving cutoff).
class Svf {
 public:
  // Each call advances the filter by one sample, so a signal needs its own instance and must be
  // fed in order. Coefficients are worked out anew each time, which lets the cutoff move. Clamping
  // it to 0.45 of the sample rate keeps the tangent finite.
  float Run(float x, Filter filter, float hz, float q) {
    const float g = std::tan(static_cast<float>(std::numbers::pi) *
                             std::clamp(hz, 10.0f, 0.45f * kRate) / kRate);
    const float k = 1.0f / std::max(q, 0.05f);
    const float a1 = 1.0f / (1.0f + g * (g + k));
    const float a2 = g * a1;
    const float a3 = g * a2;
    const float v3 = x - ic2_;
    const float v1 = a1 * ic1_ + a2 * v3;
    const float v2 = ic2_ + a2 * ic1_ + a3 * v3;
    ic1_ = 2.0f * v1 - ic1_;
    ic2_ = 2.0f * v2 - ic2_;
    switch (filter) {
      case Filter::LowPass:
        return v2;
      case Filter::BandPass:
        return v1;
      case Filter::HighPass:
        return x - k * v1 - v2;
    }
    return v2;
  }

 private:
  float ic1_ = 0.0f;
  float ic2_ = 0.0f;
};

// Moves by equal ratios, so equal times cover equal musical intervals. Past the end the target is
// held, and a target of 0 or less means no sweep.
float Sweep(float from, float to, float fraction) {
  if (to <= 0.0f || to == from) return from;
  return from * std::pow(to / from, std::clamp(fraction, 0.0f, 1.0f));
}

}  // namespace

float NoteHz(float midi) {
  return 440.0f * std::pow(2.0f, (midi - 69.0f) / 12.0f);
}

Samples Tone(const ToneDef& def) {
  Samples out(SamplesFor(def.duration + def.env.release));
  const double detune = std::pow(2.0, def.detuneCents / 1200.0);
  // The second oscillator starts a quarter cycle ahead, so the pair does not begin in step. Phases
  // are accumulated rather than computed from `t`, which keeps the wave continuous while the pitch
  // moves.
  double phase = 0.0, phase2 = 0.25, modPhase = 0.0;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const float t = static_cast<float>(i) / kRate;
    float hz = Sweep(def.hz, def.endHz, t / std::max(def.duration, 1e-4f));
    if (def.vibratoSemitones > 0.0f) {
      const float depth = def.vibratoDecay > 0.0f
                              ? def.vibratoSemitones * std::exp(-t / def.vibratoDecay)
                              : def.vibratoSemitones;
      const float wobble = std::sin(static_cast<float>(kTau) * def.vibratoHz * t);
      hz *= std::pow(2.0f, depth * wobble / 12.0f);
    }
    double offset = 0.0;
    if (def.fmRatio > 0.0f) {
      const float index =
          def.fmDecay > 0.0f ? def.fmIndex * std::exp(-t / def.fmDecay) : def.fmIndex;
      // The modulator shifts the phase, in cycles: an index of 2.2 swings it by up to 0.35. Adding
      // 1.0 before fmod below keeps the phase from going negative, which holds for an index up to
      // about 6.28.
      offset = index * std::sin(kTau * modPhase) / kTau;
      modPhase = std::fmod(modPhase + hz * def.fmRatio / kRate, 1.0);
    }
    const double dt = hz / kRate;
    float v = Oscillator(def.wave, std::fmod(phase + offset + 1.0, 1.0), dt, def.duty);
    if (def.detuneCents != 0.0f) {
      v = 0.5f *
          (v + Oscillator(def.wave, std::fmod(phase2 + offset + 1.0, 1.0), dt * detune, def.duty));
      phase2 = std::fmod(phase2 + dt * detune, 1.0);
    }
    phase = std::fmod(phase + dt, 1.0);
    // Swings between 1 and 1 - depth, so it only ever lowers the level: a depth of 0.6 gives 1
    // down to 0.4.
    const float tremolo =
        1.0f -
        def.tremoloDepth * 0.5f * (1.0f + std::sin(static_cast<float>(kTau) * def.tremoloHz * t));
    out[i] = v * def.volume * tremolo * EnvelopeAt(def.env, t, def.duration);
  }
  return out;
}

Samples Noise(const NoiseDef& def, std::uint32_t seed) {
  Samples out(SamplesFor(def.duration + def.env.release));
  // Seeds 0 and 1 therefore give the same burst.
  Rng rng{seed ? seed : 1u};
  Svf svf;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const float t = static_cast<float>(i) / kRate;
    const float hz = Sweep(def.hz, def.endHz, t / std::max(def.duration, 1e-4f));
    out[i] = svf.Run(rng.Next(), def.filter, hz, def.q) * def.volume *
             EnvelopeAt(def.env, t, def.duration);
  }
  return out;
}

// Sums without limiting. An empty `into` is a valid start, and a negative time lands at 0.
void Mix(Samples& into, const Samples& sound, float atSeconds, float gain) {
  const std::size_t at = SamplesFor(atSeconds);
  if (into.size() < at + sound.size()) into.resize(at + sound.size(), 0.0f);
  for (std::size_t i = 0; i < sound.size(); ++i) into[at + i] += sound[i] * gain;
}

Samples Filtered(const Samples& in, Filter filter, float hz, float endHz, float q) {
  Samples out(in.size());
  Svf svf;
  const float n = static_cast<float>(std::max<std::size_t>(in.size(), 1));
  for (std::size_t i = 0; i < in.size(); ++i)
    out[i] = svf.Run(in[i], filter, Sweep(hz, endHz, static_cast<float>(i) / n), q);
  return out;
}

// `line` holds the input plus its own fed-back past, and must take s[i] before the echo is added
// to it. With feedback 0.3 and wet 0.22, a click of 1 returns as 0.22, then 0.066. The buffer does
// not grow, so repeats past its end are lost.
void Echo(Samples& s, float delaySeconds, float feedback, float wet) {
  const std::size_t delay = std::max<std::size_t>(SamplesFor(delaySeconds), 1);
  Samples line(s.size(), 0.0f);
  for (std::size_t i = 0; i < s.size(); ++i) {
    const float back = i >= delay ? line[i - delay] : 0.0f;
    line[i] = s[i] + back * feedback;
    s[i] += back * wet;
  }
}

void Reverb(Samples& s, float wet, float roomSize, float tailSeconds) {
  s.resize(s.size() + SamplesFor(tailSeconds), 0.0f);
  // Delays in samples, about 25 to 31 ms for the combs. All are primes, so their echoes seldom
  // coincide.
  constexpr std::array<std::size_t, 4> kCombs{557, 593, 641, 677};
  constexpr std::array<std::size_t, 2> kAllPasses{277, 211};
  Samples wetOut(s.size(), 0.0f);
  for (const std::size_t length : kCombs) {
    Samples line(length, 0.0f);
    float damp = 0.0f;
    for (std::size_t i = 0; i < s.size(); ++i) {
      const float out = line[i % length];
      // Smoothing the fed-back signal makes high frequencies die sooner. `roomSize` is the loop
      // gain and must stay below 1 for the tail to fade.
      damp = out * 0.6f + damp * 0.4f;
      line[i % length] = s[i] + damp * roomSize;
      wetOut[i] += out * 0.25f;
    }
  }
  for (const std::size_t length : kAllPasses) {
    Samples line(length, 0.0f);
    for (std::size_t i = 0; i < wetOut.size(); ++i) {
      const float buffered = line[i % length];
      line[i % length] = wetOut[i] + buffered * 0.5f;
      wetOut[i] = buffered - wetOut[i];
    }
  }
  for (std::size_t i = 0; i < s.size(); ++i) s[i] += wetOut[i] * wet;
}

void Normalize(Samples& s, float peak) {
  float most = 0.0f;
  for (const float v : s) most = std::max(most, std::abs(v));
  // Silence is left alone, as there is no peak to divide by.
  if (most > 0.0f)
    for (float& v : s) v *= peak / most;
}

// Scans from the end, so quiet gaps inside survive; a buffer that is quiet throughout becomes
// empty. The floor is absolute, so the level should be set first.
void TrimSilence(Samples& s, float floor) {
  std::size_t end = s.size();
  while (end > 0 && std::abs(s[end - 1]) < floor) --end;
  s.resize(end);
}

void FadeEdges(Samples& s, float seconds) {
  // Capping at half the length keeps the two fades from overlapping. The first and last samples
  // become 0.
  const std::size_t n = std::min(SamplesFor(seconds), s.size() / 2);
  for (std::size_t i = 0; i < n; ++i) {
    const float k = static_cast<float>(i) / static_cast<float>(n);
    s[i] *= k;
    s[s.size() - 1 - i] *= k;
  }
}

// Values beyond ±1 are clipped, so the range is -32767 to 32767; 0.8 becomes 26214.
engine::PcmData ToPcm(const Samples& s) {
  engine::PcmData pcm;
  pcm.channels = 1;
  pcm.frequency = kRate;
  pcm.samples.reserve(s.size());
  for (const float v : s)
    pcm.samples.push_back(
        static_cast<std::int16_t>(std::lround(std::clamp(v, -1.0f, 1.0f) * 32767.0f)));
  return pcm;
}

}  // namespace sfx
