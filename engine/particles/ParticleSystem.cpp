#include "engine/particles/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>
#include <limits>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastBatch.h"
#include "engine/render/CameraView.h"
#include "engine/render/DrawContext.h"

namespace engine {
namespace {

glm::vec2 g_gravity{0.0f, -9.81f};
constexpr float kMinCycle = 0.01f;  // shortest emission cycle, seconds

// A white disc fading out towards its rim.
const std::shared_ptr<Sprite>& DefaultSprite() {
  static const std::shared_ptr<Sprite> sprite = [] {
    constexpr int kSide = 32;
    auto texture = Texture::Create(kSide, kSide);
    for (int y = 0; y < kSide; ++y)
      for (int x = 0; x < kSide; ++x) {
        const float dx = (static_cast<float>(x) + 0.5f) / kSide * 2 - 1;
        const float dy = (static_cast<float>(y) + 0.5f) / kSide * 2 - 1;
        const float alpha = std::clamp(1.0f - std::sqrt(dx * dx + dy * dy), 0.0f, 1.0f);
        texture->SetPixel(x, y, Color{1, 1, 1, std::min(1.0f, alpha * 2.0f)});
      }
    texture->Apply();
    return Sprite::Create(texture, {0.5f, 0.5f}, static_cast<float>(kSide));
  }();
  return sprite;
}

glm::vec2 Rotate(glm::vec2 v, float degrees) {
  const float r = glm::radians(degrees);
  return {v.x * std::cos(r) - v.y * std::sin(r), v.x * std::sin(r) + v.y * std::cos(r)};
}

}  // namespace

float FloatRange::Pick() const {
  return min == max ? min : Random::Range(min, max);
}

Color ColorRange::Pick() const {
  return min == max ? min : Color::Lerp(min, max, Random::value());
}

glm::vec2 ParticleSystem::gravity() {
  return g_gravity;
}
void ParticleSystem::SetGravity(glm::vec2 g) {
  g_gravity = g;
}

ParticleSystem::ParticleSystem() = default;
ParticleSystem::~ParticleSystem() = default;

void ParticleSystem::OnEnable() {
  if (playOnAwake) Play();
}

void ParticleSystem::Play() {
  if (playing_) return;
  playing_ = true;
  emitting_ = true;
  cycleTime_ = 0.0f;
  rateCarry_ = 0.0;
  startBurstsDue_ = true;
}

void ParticleSystem::Stop(bool clear) {
  playing_ = false;
  emitting_ = false;
  startBurstsDue_ = false;
  if (clear) Clear();
}

void ParticleSystem::Update() {
  // Nothing alive, nothing to emit and nothing left to stop: the step would change nothing.
  if (particles_.empty() && !isEmitting() && (loop || !playing_)) return;
  Simulate(useUnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime());
}

void ParticleSystem::Emit(int count) {
  const int room = std::max(maxParticles, 0) - particleCount();
  count = std::min(count, room);
  if (count <= 0) return;
  // The object's pose, read once for the whole emission.
  const bool world = simulationSpace == ParticleSpace::World;
  const Transform& t = transform();
  const glm::mat4 toWorld = world ? t.localToWorldMatrix() : glm::mat4(1.0f);
  const glm::quat turn = world ? t.rotation() : glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
  const std::size_t needed = particles_.size() + static_cast<std::size_t>(count);
  if (particles_.capacity() < needed)
    particles_.reserve(std::max(needed, particles_.capacity() * 2));
  for (int i = 0; i < count; ++i) {
    glm::vec2 origin, direction;
    if (shape == ParticleShape::Circle) {
      origin = Random::insideUnitCircle() * shapeRadius;
      const float length = glm::length(origin);
      direction = length > 1e-6f ? origin / length : Rotate({0, 1}, Random::Range(0.0f, 360.0f));
    } else {
      origin = {Random::Range(-shapeRadius, shapeRadius), 0.0f};
      direction = Rotate({0, 1}, Random::Range(-shapeAngle, shapeAngle));
    }
    Particle p;
    p.lifetime = std::max(startLifetime.Pick(), 1e-4f);
    p.age = 0.0f;
    p.size = startSize.Pick();
    p.rotation = startRotation.Pick();
    p.color = startColor.Pick();
    const glm::vec3 velocity = glm::vec3(direction, 0.0f) * startSpeed.Pick();
    if (world) {
      p.position = glm::vec3(toWorld * glm::vec4(origin, 0.0f, 1.0f));
      p.velocity = turn * velocity;
    } else {
      p.position = glm::vec3(origin, 0.0f);
      p.velocity = velocity;
    }
    particles_.push_back(p);
  }
}

void ParticleSystem::EmitBursts(float from, float to) {
  for (const ParticleBurst& b : bursts)
    for (int cycle = 0; cycle < std::max(b.cycles, 1); ++cycle) {
      const float at = b.time + static_cast<float>(cycle) * b.interval;
      if (at > from && at <= to && at <= std::max(duration, kMinCycle)) Emit(b.count);
    }
}

namespace {

// How far off a surface a landed particle keeps the middle of its picture.
float Lift(float size) {
  return size * 0.3f;
}

// Below this speed (units per second) a particle that landed on a still collider stays put.
constexpr float kRestSpeed = 0.01f;

// How far beyond the particles' region (units) still colliders are looked for, so that the
// batch keeps what it found while the particles spread: this much, and half the region.
constexpr float kSearchSlack = 2.0f;

// Puts `p` on the surface it met, `lift` off it, keeping `bounce` of its speed into it.
void LandOn(ParticleSystem::Particle& p, const RaycastBatch::Landing& landing, float lift,
            float bounce) {
  const glm::vec3 normal(landing.normal, 0.0f);
  p.position = glm::vec3(landing.point + landing.normal * lift, p.position.z);
  const float into = glm::dot(p.velocity, normal);
  if (into < 0.0f) {
    const glm::vec3 along = (p.velocity - normal * into) * 0.5f;  // rubs along the surface
    p.velocity = along - normal * into * bounce;
  }
  p.resting = landing.still && glm::length(p.velocity) < kRestSpeed;
}

}  // namespace

void ParticleSystem::MoveAllColliding(float seconds, glm::vec2 lo, glm::vec2 hi) {
  Bounds region;
  region.center = glm::vec3((lo + hi) * 0.5f, 0.0f);
  region.extents = glm::vec3((hi - lo) * 0.5f, 0.0f);
  if (!rays_ || rays_->layerMask() != collidesWith)
    rays_ = std::make_unique<RaycastBatch>(collidesWith, QueryTriggerInteraction::Ignore);
  rays_->Cover(region, kSearchSlack + std::max(region.extents.x, region.extents.y) * 0.5f);
  const RaycastBatch& rays = *rays_;
  const bool none = rays.empty();
  for (Particle& p : particles_) {
    if (p.resting || p.age >= p.lifetime) continue;
    const glm::vec3 step = p.velocity * seconds;
    if (none) {
      p.position += step;
      continue;
    }
    // Along its step, and on by its lift: it stops that far off the surface it meets.
    const glm::vec2 flat(step);
    const float length = glm::length(flat);
    if (length <= 0.0f) continue;
    const float lift = Lift(p.size);
    if (const auto landing = rays.Land(glm::vec2(p.position), flat / length, length + lift))
      LandOn(p, *landing, lift, bounce);
    else
      p.position += step;
  }
}

void ParticleSystem::Simulate(float seconds) {
  if (startBurstsDue_) {  // emitted before the step, which moves them as it moves the others
    startBurstsDue_ = false;
    EmitBursts(-1.0f, 0.0f);
  }
  if (!(seconds > 0.0f)) return;
  if (particles_.empty() && !isEmitting()) {  // nothing to move or emit
    if (!loop) playing_ = false;
    return;
  }
  if (!particles_.empty()) Move(seconds);
  if (!isEmitting()) {
    if (!loop && particles_.empty()) playing_ = false;
    return;
  }
  // Emit over the step, cycle by cycle.
  const float cycle = std::max(duration, kMinCycle);
  float left = seconds;
  while (left > 0.0f && emitting_) {
    // Clamped: a duration shortened below the time already run ends the cycle now.
    const float step = std::max(0.0f, std::min(left, cycle - cycleTime_));
    rateCarry_ += static_cast<double>(std::max(rateOverTime, 0.0f)) * step;
    const int count = static_cast<int>(std::floor(rateCarry_ + 1e-6));
    rateCarry_ -= count;
    Emit(count);
    EmitBursts(cycleTime_, cycleTime_ + step);
    cycleTime_ += step;
    left -= step;
    if (cycleTime_ >= cycle) {
      if (loop) {
        cycleTime_ = 0.0f;
        EmitBursts(-1.0f, 0.0f);
      } else {
        emitting_ = false;
      }
    }
  }
}

void ParticleSystem::Move(float seconds) {
  glm::vec3 fall(gravity() * gravityModifier, 0.0f);
  if (simulationSpace == ParticleSpace::Local) fall = transform().InverseTransformDirection(fall);
  bool died = false;
  if (collidesWith == 0 || simulationSpace != ParticleSpace::World) {
    for (Particle& p : particles_) {
      p.age += seconds;
      died = died || p.age >= p.lifetime;
      if (p.resting) continue;
      p.velocity += fall * seconds;
      p.position += p.velocity * seconds;
    }
  } else {
    // Colliding particles move after, by rays that stay in the region they reach: each ray
    // runs along the particle's step and on by its lift, within this box round it.
    // Coordinate by coordinate: the same sums as the vectors', with fewer moves between them.
    float loX = std::numeric_limits<float>::max(), loY = loX;
    float hiX = std::numeric_limits<float>::lowest(), hiY = hiX;
    const glm::vec3 gain = fall * seconds;
    for (Particle& p : particles_) {
      p.age += seconds;
      if (p.age >= p.lifetime) {
        died = true;  // goes below, unmoved
        continue;
      }
      if (p.resting) continue;
      p.velocity += gain;
      const float lift = Lift(p.size);
      const float reachX = std::abs(p.velocity.x) * seconds + lift;
      const float reachY = std::abs(p.velocity.y) * seconds + lift;
      loX = std::min(loX, p.position.x - reachX);
      loY = std::min(loY, p.position.y - reachY);
      hiX = std::max(hiX, p.position.x + reachX);
      hiY = std::max(hiY, p.position.y + reachY);
    }
    if (loX <= hiX) MoveAllColliding(seconds, {loX, loY}, {hiX, hiY});  // some move
  }
  if (died) std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
}

void ParticleSystem::Draw(DrawContext& context, const CameraView& view) {
  if (particles_.empty() || !context.drawsPixels()) return;
  const Sprite& s = sprite ? *sprite : *DefaultSprite();
  const glm::mat4 m =
      simulationSpace == ParticleSpace::World ? glm::mat4(1.0f) : DrawMatrix(view.interpolation);
  const Rect uv = s.uvRect();
  const glm::vec2 aspect = s.size() / std::max(s.size().x, s.size().y);
  for (const Particle& p : particles_) {
    const glm::vec3 world = glm::vec3(m * glm::vec4(p.position, 1.0f));
    const glm::vec2 center = view.ToPixel(world);
    const glm::vec2 half = aspect * (p.size * 0.5f * view.pixelsPerUnit);
    Color c = p.color;
    if (colorOverLifetimeEnabled) c = c * colorOverLifetime.Evaluate(p.age / p.lifetime);
    if (c.a <= 0.0f) continue;
    const glm::vec2 lo = center - glm::vec2(half.x + half.y),
                    hi = center + glm::vec2(half.x + half.y);
    if (!view.Sees(lo, hi)) continue;
    std::array<glm::vec2, 4> corners{glm::vec2{-half.x, -half.y}, glm::vec2{half.x, -half.y},
                                     glm::vec2{half.x, half.y}, glm::vec2{-half.x, half.y}};
    if (p.rotation != 0.0f)
      for (auto& corner : corners) corner = Rotate(corner, p.rotation);
    for (auto& corner : corners) corner += center;
    context.DrawQuad(s.texture().get(), corners, uv, c);
  }
}

}  // namespace engine
