// Cost of the physics wrapper against Box2D itself: a 14-part ragdoll (13 hinges with joint
// friction and limits) standing on a driven 8-body vehicle over a ground of 20 pieces, stepped
// 5,400 times at 1/60 s (a 90 s run). The same scene is built once through the engine's
// components (stepped by Engine::Frame) and once directly against Box2D; both report the time
// per step, and BM_WrapperOverBox2D reports the ratio.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <array>
#include <chrono>
#include <cmath>
#include <glm/glm.hpp>
#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/FixedJoint.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsUnits.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace {

constexpr int kSteps = 5400;
constexpr float kStep = 1.0f / 60.0f;
constexpr float kGravity = -30.0f;                 // units / s^2
constexpr glm::vec2 kLaunchVelocity{20.0f, 0.0f};  // units / s
constexpr int kDollLayer = 8;

// ---- the scene, in game units -------------------------------------------------------------

struct Part {
  const char* name;
  int parent;        // index of the part its hinge connects to; -1 for the root
  glm::vec2 center;  // world position at rest
  glm::vec2 size;
  float mass;
  glm::vec2 anchor;    // hinge anchor, world position at rest
  float lower, upper;  // hinge limits (degrees)
};

// A doll about 4 units tall, standing, hip at the origin.
const std::array<Part, 14> kDoll = {{
    {"Hip", -1, {0.0f, 0.0f}, {0.8f, 0.5f}, 3.0f, {}, 0, 0},
    {"Spine", 0, {0.0f, 0.5f}, {0.7f, 0.5f}, 3.0f, {0.0f, 0.25f}, -20, 20},
    {"Chest", 1, {0.0f, 1.05f}, {0.9f, 0.6f}, 4.0f, {0.0f, 0.75f}, -20, 20},
    {"Head", 2, {0.0f, 1.75f}, {0.6f, 0.6f}, 2.0f, {0.0f, 1.4f}, -40, 40},
    {"RightArm", 2, {0.65f, 0.95f}, {0.4f, 0.7f}, 1.0f, {0.65f, 1.3f}, -90, 150},
    {"RightHand", 4, {0.65f, 0.3f}, {0.4f, 0.6f}, 0.8f, {0.65f, 0.6f}, 0, 130},
    {"LeftArm", 2, {-0.65f, 0.95f}, {0.4f, 0.7f}, 1.0f, {-0.65f, 1.3f}, -150, 90},
    {"LeftHand", 6, {-0.65f, 0.3f}, {0.4f, 0.6f}, 0.8f, {-0.65f, 0.6f}, -130, 0},
    {"RightLeg", 0, {0.22f, -0.65f}, {0.42f, 0.8f}, 2.0f, {0.22f, -0.25f}, -30, 120},
    {"RightKnee", 8, {0.22f, -1.4f}, {0.4f, 0.7f}, 1.5f, {0.22f, -1.05f}, -130, 0},
    {"RightFoot", 9, {0.32f, -1.95f}, {0.6f, 0.4f}, 0.8f, {0.22f, -1.75f}, -20, 20},
    {"LeftLeg", 0, {-0.22f, -0.65f}, {0.42f, 0.8f}, 2.0f, {-0.22f, -0.25f}, -30, 120},
    {"LeftKnee", 11, {-0.22f, -1.4f}, {0.4f, 0.7f}, 1.5f, {-0.22f, -1.05f}, -130, 0},
    {"LeftFoot", 12, {-0.32f, -1.95f}, {0.6f, 0.4f}, 0.8f, {-0.22f, -1.75f}, -20, 20},
}};
constexpr float kJointFriction = 20.0f;  // the small torque of a motor held at zero speed
constexpr float kPartBreakLimit = 1e9f;  // checked every step, never reached here

struct VehiclePart {
  const char* name;
  glm::vec2 center;
  glm::vec2 size;  // a wheel when size.y is 0: size.x is its radius
  float mass;
};

// The chassis first; wheels hinge to it with driven motors, the rest are welded to it.
const std::array<VehiclePart, 8> kVehicle = {{
    {"Chassis", {0.0f, -2.55f}, {5.0f, 0.8f}, 10.0f},
    {"WheelFront", {2.0f, -3.2f}, {0.8f, 0.0f}, 2.0f},
    {"WheelBack", {-2.0f, -3.2f}, {0.8f, 0.0f}, 2.0f},
    {"BumperFront", {2.7f, -2.55f}, {0.4f, 0.8f}, 1.0f},
    {"BumperBack", {-2.7f, -2.55f}, {0.4f, 0.8f}, 1.0f},
    {"Handlebar", {1.8f, -1.4f}, {0.4f, 1.5f}, 1.0f},
    {"Engine", {-0.5f, -3.175f}, {0.8f, 0.45f}, 3.0f},
    {"Tank", {0.55f, -3.15f}, {0.7f, 0.4f}, 1.0f},
}};
constexpr float kWheelSpeed = -1440.0f;  // degrees per second: rolls right at 20 units/s
constexpr float kWheelTorque = 2000.0f;  // mass * units^2 / s^2

// The doll holds on: welds from its hip to the chassis and from its right hand to the
// handlebar, at the hand's and hip's centres.
struct Holder {
  int dollPart;
  int vehiclePart;
};
constexpr std::array<Holder, 2> kHolders = {{{0, 0}, {5, 5}}};

struct GroundPiece {
  glm::vec2 center;
  float angle;  // degrees
};
constexpr glm::vec2 kGroundSize{100.0f, 1.0f};

// Twenty slabs laid end to end from under the vehicle, some of them slanted: about 2,000
// units of road, as far as the vehicle drives in 90 s.
std::array<GroundPiece, 20> Ground() {
  constexpr std::array<float, 20> kSlopes = {0, 6,  -4, 0, -10, 5, 0, 12, -6, 0,
                                             8, -8, 0,  4, -12, 0, 6, -3, 0,  0};
  std::array<GroundPiece, 20> pieces{};
  glm::vec2 start(-10.0f, -4.0f);  // top surface under the wheels
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    const float a = glm::radians(kSlopes[i]);
    const glm::vec2 along(std::cos(a), std::sin(a));
    const glm::vec2 down(std::sin(a), -std::cos(a));
    pieces[i].center = start + along * (kGroundSize.x * 0.5f) + down * (kGroundSize.y * 0.5f);
    pieces[i].angle = kSlopes[i];
    start += along * kGroundSize.x;
  }
  return pieces;
}

// ---- through the engine's components ------------------------------------------------------

struct EngineScene {
  engine::Engine engine;

  EngineScene() {
    using namespace engine;
    Time::SetFixedDeltaTime(kStep);
    PhysicsWorld::Get();
    Physics::SetGravity({0.0f, kGravity, 0.0f});
    Physics::IgnoreLayerCollision(kDollLayer, kDollLayer);  // no self-collision in the doll

    for (const GroundPiece& g : Ground()) {
      GameObject& o = *GameObject::Create("Ground");
      o.transform().SetPosition(glm::vec3(g.center, 0.0f));
      o.transform().SetEulerAngles({0.0f, 0.0f, g.angle});
      o.AddComponent<BoxCollider>(glm::vec3(kGroundSize, 1.0f));
    }

    GameObject& doll = *GameObject::Create("Doll");
    std::vector<Rigidbody*> parts;
    for (const Part& p : kDoll) {
      GameObject& o = *GameObject::Create(p.name, &doll.transform());
      o.SetLayer(kDollLayer);
      o.transform().SetPosition(glm::vec3(p.center, 0.0f));
      Rigidbody& body = o.AddComponent<Rigidbody>(RigidbodyDef{.mass = p.mass});
      o.AddComponent<BoxCollider>(glm::vec3(p.size, 1.0f));
      if (p.parent >= 0)
        o.AddComponent<HingeJoint>(
            HingeJointDef{.joint = {.connectedBody = parts[static_cast<std::size_t>(p.parent)],
                                    .anchor = glm::vec3(p.anchor - p.center, 0.0f)},
                          .useMotor = true,
                          .motor = {.targetVelocity = 0.0f, .force = kJointFriction},
                          .useLimits = true,
                          .limits = {p.lower, p.upper}});
      body.SetVelocity(glm::vec3(kLaunchVelocity, 0.0f));
      parts.push_back(&body);
    }

    GameObject& vehicle = *GameObject::Create("Vehicle");
    std::vector<Rigidbody*> vehicleParts;
    Rigidbody* chassis = nullptr;
    for (const VehiclePart& p : kVehicle) {
      GameObject& o = *GameObject::Create(p.name, &vehicle.transform());
      o.transform().SetPosition(glm::vec3(p.center, 0.0f));
      Rigidbody& body = o.AddComponent<Rigidbody>(RigidbodyDef{.mass = p.mass});
      const bool wheel = p.size.y == 0.0f;
      if (wheel)
        o.AddComponent<CircleCollider>(p.size.x);
      else
        o.AddComponent<BoxCollider>(glm::vec3(p.size, 1.0f));
      if (!chassis) {
        chassis = &body;
      } else if (wheel) {
        o.AddComponent<HingeJoint>(
            HingeJointDef{.joint = {.connectedBody = chassis},
                          .useMotor = true,
                          .motor = {.targetVelocity = kWheelSpeed, .force = kWheelTorque}});
      } else {
        o.AddComponent<FixedJoint>(JointDef{.connectedBody = chassis});
      }
      body.SetVelocity(glm::vec3(kLaunchVelocity, 0.0f));
      vehicleParts.push_back(&body);
    }
    for (const Holder& h : kHolders)
      parts[static_cast<std::size_t>(h.dollPart)]->gameObject().AddComponent<FixedJoint>(
          JointDef{.connectedBody = vehicleParts[static_cast<std::size_t>(h.vehiclePart)]});
  }

  void Step() { engine.Frame(kStep); }
};

// ---- directly against Box2D ---------------------------------------------------------------

constexpr float kMetre = 1.0f / engine::kUnitsPerMeter;

b2Vec2 M(glm::vec2 v) {
  return b2Vec2(v.x * kMetre, v.y * kMetre);
}

struct Box2DScene {
  b2World world{b2Vec2(0.0f, kGravity* kMetre)};

  b2Body* Body(b2BodyType type, glm::vec2 center, float angleDegrees) {
    b2BodyDef def;
    def.type = type;
    def.position = M(center);
    def.angle = glm::radians(angleDegrees);
    def.linearVelocity = type == b2_dynamicBody ? M(kLaunchVelocity) : b2Vec2(0.0f, 0.0f);
    def.angularDamping = 0.05f;
    return world.CreateBody(&def);
  }

  // A box the size the wrapper builds: drawn in by the polygon skin.
  void AddBox(b2Body* body, glm::vec2 size, int16 group) {
    b2PolygonShape box;
    box.SetAsBox(size.x * 0.5f * kMetre - b2_polygonRadius,
                 size.y * 0.5f * kMetre - b2_polygonRadius);
    b2FixtureDef def;
    def.shape = &box;
    def.density = 1.0f;
    def.friction = 0.6f;
    def.filter.groupIndex = group;
    body->CreateFixture(&def);
  }

  // The mass given, the inertia of the shape as authored (a box, or a wheel when size.y is 0).
  void SetMass(b2Body* body, glm::vec2 size, float mass) {
    const glm::vec2 m = size * kMetre;
    b2MassData data;
    data.mass = mass;
    data.center.SetZero();
    data.I = size.y == 0.0f ? 0.5f * mass * m.x * m.x : mass * (m.x * m.x + m.y * m.y) / 12.0f;
    body->SetMassData(&data);
  }

  Box2DScene() {
    for (const GroundPiece& g : Ground())
      AddBox(Body(b2_staticBody, g.center, g.angle), kGroundSize, 0);

    std::vector<b2Body*> parts;
    for (const Part& p : kDoll) {
      b2Body* body = Body(b2_dynamicBody, p.center, 0.0f);
      AddBox(body, p.size, -1);  // one group: no self-collision
      SetMass(body, p.size, p.mass);
      if (p.parent >= 0) {
        b2RevoluteJointDef def;
        def.Initialize(parts[static_cast<std::size_t>(p.parent)], body, M(p.anchor));
        def.enableMotor = true;
        def.motorSpeed = 0.0f;
        def.maxMotorTorque = kJointFriction * kMetre * kMetre;
        def.enableLimit = true;
        def.lowerAngle = glm::radians(p.lower);
        def.upperAngle = glm::radians(p.upper);
        world.CreateJoint(&def);
      }
      parts.push_back(body);
    }

    std::vector<b2Body*> vehicleParts;
    b2Body* chassis = nullptr;
    for (const VehiclePart& p : kVehicle) {
      b2Body* body = Body(b2_dynamicBody, p.center, 0.0f);
      const bool wheel = p.size.y == 0.0f;
      if (wheel) {
        b2CircleShape circle;
        circle.m_radius = p.size.x * kMetre;
        b2FixtureDef def;
        def.shape = &circle;
        def.density = 1.0f;
        def.friction = 0.6f;
        body->CreateFixture(&def);
      } else {
        AddBox(body, p.size, 0);
      }
      SetMass(body, p.size, p.mass);
      if (!chassis) {
        chassis = body;
      } else if (wheel) {
        b2RevoluteJointDef def;
        def.Initialize(chassis, body, M(p.center));
        def.enableMotor = true;
        def.motorSpeed = glm::radians(kWheelSpeed);
        def.maxMotorTorque = kWheelTorque * kMetre * kMetre;
        world.CreateJoint(&def);
      } else {
        b2WeldJointDef def;
        def.Initialize(chassis, body, M(p.center));
        world.CreateJoint(&def);
      }
      vehicleParts.push_back(body);
    }
    for (const Holder& h : kHolders) {
      b2Body* part = parts[static_cast<std::size_t>(h.dollPart)];
      b2WeldJointDef def;
      def.Initialize(vehicleParts[static_cast<std::size_t>(h.vehiclePart)], part,
                     part->GetPosition());
      world.CreateJoint(&def);
    }
  }

  void Step() { world.Step(kStep, 8, 3); }
};

template <class Scene>
double SecondsPerStep(benchmark::State* state) {
  if (state) state->PauseTiming();
  auto scene = std::make_unique<Scene>();
  if (state) state->ResumeTiming();
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < kSteps; ++i) scene->Step();
  const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
  if (state) state->PauseTiming();
  scene.reset();
  if (state) state->ResumeTiming();
  return elapsed.count() / kSteps;
}

template <class Scene>
void BM_Run(benchmark::State& state) {
  double total = 0.0;
  for (auto _ : state) total += SecondsPerStep<Scene>(&state);
  state.counters["us_per_step"] = total / static_cast<double>(state.iterations()) * 1e6;
  state.counters["steps"] = kSteps;
}

void BM_EngineRagdollRun(benchmark::State& state) {
  BM_Run<EngineScene>(state);
}
void BM_Box2DRagdollRun(benchmark::State& state) {
  BM_Run<Box2DScene>(state);
}

// Both runs, alternated, so that they share the machine's state; the ratio of their costs.
void BM_WrapperOverBox2D(benchmark::State& state) {
  double wrapper = 0.0, direct = 0.0;
  for (auto _ : state) {
    direct += SecondsPerStep<Box2DScene>(nullptr);
    wrapper += SecondsPerStep<EngineScene>(nullptr);
  }
  state.counters["box2d_us_per_step"] = direct / static_cast<double>(state.iterations()) * 1e6;
  state.counters["wrapper_us_per_step"] = wrapper / static_cast<double>(state.iterations()) * 1e6;
  state.counters["ratio"] = wrapper / direct;
}

BENCHMARK(BM_Box2DRagdollRun)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_EngineRagdollRun)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_WrapperOverBox2D)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
