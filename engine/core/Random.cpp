/*
 * Keeps one 128-bit generator state for the whole process and derives each value from NextUInt, so
 * any draw moves the sequence on for every caller. InitState refills the state from a 64-bit seed;
 * until then the fixed starting words apply.
 */
#include "engine/core/Random.h"

#include <cmath>

namespace engine {
namespace {

std::uint32_t g_state[4] = {0x9E3779B9u, 0x243F6A88u, 0xB7E15162u, 0x85A308D3u};

std::uint32_t Rotl(std::uint32_t x, int k) {
  return (x << k) | (x >> (32 - k));
}

std::uint64_t SplitMix(std::uint64_t& x) {
  std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

// An unbiased integer in [0, bound).
std::uint32_t Below(std::uint32_t bound) {
  // This is 2^32 mod bound, and dropping r below it leaves a count that bound divides evenly. For
  // bound 10 the threshold is 6, which leaves 4294967290 values. bound must not be 0.
  const std::uint32_t threshold = (0u - bound) % bound;
  for (;;) {
    const std::uint32_t r = Random::NextUInt();
    if (r >= threshold) return r % bound;
  }
}

}  // namespace

void Random::InitState(std::uint64_t seed) {
  std::uint64_t x = seed;
  const std::uint64_t a = SplitMix(x);
  const std::uint64_t b = SplitMix(x);
  g_state[0] = static_cast<std::uint32_t>(a);
  g_state[1] = static_cast<std::uint32_t>(a >> 32);
  g_state[2] = static_cast<std::uint32_t>(b);
  g_state[3] = static_cast<std::uint32_t>(b >> 32);
  // An all-zero state would stay zero forever, since a step only xors, shifts and rotates.
  if ((g_state[0] | g_state[1] | g_state[2] | g_state[3]) == 0) g_state[0] = 1;
}

std::uint32_t Random::NextUInt() {
  const std::uint32_t result = Rotl(g_state[1] * 5, 7) * 9;
  const std::uint32_t t = g_state[1] << 9;
  g_state[2] ^= g_state[0];
  g_state[3] ^= g_state[1];
  g_state[1] ^= g_state[2];
  g_state[0] ^= g_state[3];
  g_state[2] ^= t;
  g_state[3] = Rotl(g_state[3], 11);
  return result;
}

int Random::Range(int first, int second) {
  if (first == second) return first;
  // Widened because the distance between two ints can exceed int. Range(5, 2) has span -3 and
  // width 3, so it yields 5, 4 or 3.
  const std::int64_t span = static_cast<std::int64_t>(second) - first;
  const auto width = static_cast<std::uint32_t>(span > 0 ? span : -span);
  const auto offset = static_cast<std::int64_t>(Below(width));
  return static_cast<int>(span > 0 ? first + offset : first - offset);
}

float Random::value() {
  return static_cast<float>(NextUInt() >> 8) / static_cast<float>((1u << 24) - 1u);
}

float Random::Range(float first, float second) {
  return first + (second - first) * value();
}

glm::vec2 Random::insideUnitCircle() {
  for (;;) {
    const glm::vec2 p(Range(-1.0f, 1.0f), Range(-1.0f, 1.0f));
    // Dropping points in the square's corners keeps the spread over the disc even.
    if (p.x * p.x + p.y * p.y <= 1.0f) return p;
  }
}

}  // namespace engine
