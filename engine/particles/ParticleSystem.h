#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <memory>
#include <vector>

#include "engine/render/Color.h"
#include "engine/render/Gradient.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace engine {

class RaycastBatch;

// A value picked uniformly between min and max (engine::Random, so seeded runs repeat).
struct FloatRange {
  float min = 0.0f;
  float max = 0.0f;
  FloatRange() = default;
  FloatRange(float value) : min(value), max(value) {}  // NOLINT: a constant converts
  FloatRange(float lo, float hi) : min(lo), max(hi) {}
  float Pick() const;
};

// A colour picked between two colours (one random blend of all channels).
struct ColorRange {
  Color min = Color::white();
  Color max = Color::white();
  ColorRange() = default;
  ColorRange(Color value) : min(value), max(value) {}  // NOLINT: a constant converts
  ColorRange(Color lo, Color hi) : min(lo), max(hi) {}
  Color Pick() const;
};

// `count` particles at `time` seconds into each cycle of the system, repeated `cycles`
// times `interval` seconds apart.
struct ParticleBurst {
  float time = 0.0f;
  int count = 0;
  int cycles = 1;
  float interval = 0.01f;
};

enum class ParticleSpace : std::uint8_t {
  Local,  // particles move with the system's object
  World   // particles stay where they were emitted
};

enum class ParticleShape : std::uint8_t {
  Cone,   // from a segment of width 2 x radius across the local x axis, within `angle`
          // degrees of local up
  Circle  // from inside a circle of `radius`, outward in every direction
};

// Emits, moves and draws small sprites. Time is game time (held by a pause, stretched by
// slow motion) unless useUnscaledTime. Units: seconds, world units, degrees.
class ParticleSystem final : public Renderer {
 public:
  // Main.
  float duration = 5.0f;  // seconds of one emission cycle
  bool loop = true;
  bool playOnAwake = true;  // plays whenever it is enabled
  FloatRange startLifetime{5.0f};
  FloatRange startSpeed{5.0f};
  FloatRange startSize{1.0f};
  FloatRange startRotation{0.0f};
  ColorRange startColor;
  float gravityModifier = 0.0f;  // times gravity()
  ParticleSpace simulationSpace = ParticleSpace::Local;
  int maxParticles = 1000;
  bool useUnscaledTime = false;
  // Emission.
  float rateOverTime = 10.0f;  // particles per second while emitting
  std::vector<ParticleBurst> bursts;
  // Shape.
  ParticleShape shape = ParticleShape::Cone;
  float shapeAngle = 25.0f;
  float shapeRadius = 1.0f;
  // Colour (alpha included) over each particle's life, multiplied with its start colour.
  bool colorOverLifetimeEnabled = false;
  Gradient colorOverLifetime;
  // Collision (world space only): particles land on the colliders of these layers instead of
  // passing through them, keeping `bounce` of their speed into the surface. 0: none.
  std::uint32_t collidesWith = 0;
  float bounce = 0.0f;
  // Drawing: null draws a soft white disc.
  std::shared_ptr<Sprite> sprite;

  // Starts (or resumes) emitting from the start of a cycle unless already playing; the bursts
  // due at time 0 go out with the next Simulate.
  void Play();
  // Stops emitting; live particles finish their lives unless `clear`.
  void Stop(bool clear = false);
  // Removes every live particle.
  void Clear() { particles_.clear(); }
  // Emits `count` particles now (playing or not).
  void Emit(int count);
  // Advances by `seconds` (what Update does each frame).
  void Simulate(float seconds);

  // A live particle. Position and velocity are in the simulation space (world units and
  // units per second); age and lifetime in seconds.
  struct Particle {
    glm::vec3 position;
    glm::vec3 velocity;
    float age;
    float lifetime;
    float size;
    float rotation;        // degrees
    Color color;           // the start colour
    bool resting = false;  // landed on a still collider and stopped there: it moves no more
  };
  const std::vector<Particle>& particles() const { return particles_; }

  bool isPlaying() const { return playing_; }
  bool isEmitting() const { return playing_ && emitting_; }
  // Playing, or particles still alive.
  bool IsAlive() const { return playing_ || !particles_.empty(); }
  int particleCount() const { return static_cast<int>(particles_.size()); }
  float time() const { return cycleTime_; }

  // World gravity particles fall by (units per second squared); set by the game to match its
  // physics. Default (0, -9.81).
  static glm::vec2 gravity();
  static void SetGravity(glm::vec2 g);

  ParticleSystem();
  ~ParticleSystem() override;

  void OnEnable() override;
  void Update() override;
  void Draw(DrawContext& context, const CameraView& view) override;

 private:
  void EmitBursts(float from, float to);
  // Ages the live particles by `seconds`, moves those that are not resting and drops the dead.
  void Move(float seconds);
  // Moves every live particle that is not resting by its velocity over `seconds`, stopping it
  // on the first collider of collidesWith in the way; their rays stay between `lo` and `hi`
  // (world units).
  void MoveAllColliding(float seconds, glm::vec2 lo, glm::vec2 hi);

  std::vector<Particle> particles_;
  std::unique_ptr<RaycastBatch> rays_;  // kept from step to step while particles collide
  bool playing_ = false;
  bool emitting_ = false;
  // Play's bursts at time 0 go out with the next step, so that what Start sets (a colour)
  // reaches them.
  bool startBurstsDue_ = false;
  float cycleTime_ = 0.0f;
  double rateCarry_ = 0.0;
};

}  // namespace engine
