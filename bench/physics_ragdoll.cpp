// Cost of the physics wrapper against Box2D itself, with the game's settings: the game's doll
// (content's skeleton and tuning: 14 bullet parts, 13 limited hinges that break at the part
// limit, drag and the spin cap; its parts side by side under the doll with their pictures'
// objects, as in flight) holding on to a driven 8-body vehicle by two breakable welds,
// over a ground of 20 pieces, stepped 4,500 times at the game's 0.02 s under its gravity (a
// 90 s run). The same scene is built once through the engine's components (stepped by
// Engine::Frame) and once directly against Box2D, which applies the same spin cap and break
// checks after each step; both report the time per step. BM_WrapperOverBox2D alternates the
// two, round after round on the same machine state, and reports the median ratio (the goal
// is at most 1.05). Times are this thread's CPU time, so that other processes on a loaded
// machine do not count.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>
#include <time.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <vector>

#include "content/templates/DollSkeleton.h"
#include "content/templates/DollTuning.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/FixedJoint.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsMaterial.h"
#include "engine/physics/PhysicsUnits.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace {

constexpr int kSteps = 4500;
constexpr float kStep = 0.02f;                     // the run's fixed step, seconds
constexpr float kGravity = -60.0f;                 // the run's world, units / s^2
constexpr glm::vec2 kLaunchVelocity{20.0f, 0.0f};  // units / s
constexpr int kDollLayer = 8;

// ---- the scene, in game units -------------------------------------------------------------

// The doll is the game's own: content's skeleton table and tuning (hinge limits and break
// limits, masses, drag, the spin cap, friction), its parts bullets, as the doll template and
// the doll build it. It stands on the vehicle's chassis, its feet at the chassis's top.
const glm::vec2 kDollRoot{0.0f, -2.15f};

DollTuning Tuning() {
  engine::Application::SetContentPath(TUMBRA_CONTENT_DIR);
  return DollTuning::Load("normal");
}

engine::RigidbodyDef RigidbodyDefaults() {
  return {};
}

glm::vec2 BoneWorldPosition(int index) {
  return kDollRoot + BoneRestPosition(index);
}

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

// The doll holds on as the game's doll does: welds at its hold points (the right hand's grip
// to the handlebar, the seat under its hip to the chassis), breaking at the holder limit.
struct Holder {
  int dollPart;
  int vehiclePart;
  glm::vec2 at;  // in the part's frame
};
constexpr std::array<Holder, 2> kHolders = {{{5, 5, {0.0f, -0.7f}}, {0, 0, {0.0f, -0.3f}}}};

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

    const DollTuning tuning = Tuning();
    GameObject& doll = *GameObject::Create("Doll");
    doll.transform().SetPosition(glm::vec3(kDollRoot, 0.0f));
    std::vector<Rigidbody*> parts;
    for (const DollBone& bone : kDollSkeleton) {
      Transform& parent = bone.parent < 0
                              ? doll.transform()
                              : parts[static_cast<std::size_t>(bone.parent)]->transform();
      GameObject& o = *GameObject::Create(std::string(bone.name).c_str(), &parent);
      o.SetLayer(kDollLayer);
      o.transform().SetLocalPosition(glm::vec3(bone.joint, 0.0f));
      Rigidbody& body = o.AddComponent<Rigidbody>(
          RigidbodyDef{.mass = bone.mass * tuning.massScale,
                       .drag = tuning.drag,
                       .angularDrag = tuning.angularDrag,
                       .maxAngularVelocity = tuning.maxAngularVelocity,
                       .collisionDetectionMode = CollisionDetectionMode::ContinuousDynamic});
      const glm::vec2 size = BoneColliderSize(bone, tuning.widthScale);
      const glm::vec3 center(bone.center, 0.0f);
      Collider* collider = nullptr;
      switch (bone.shape) {
        case BoneShape::Box:
          collider = &o.AddComponent<BoxCollider>(glm::vec3(size, 1.0f), center);
          break;
        case BoneShape::Circle:
          collider = &o.AddComponent<CircleCollider>(size.x * 0.5f, center);
          break;
        case BoneShape::Capsule:
          collider = &o.AddComponent<CapsuleCollider>(size.x * 0.5f, size.y,
                                                      CapsuleDirection::Vertical, center);
          break;
      }
      collider->SetMaterial(
          PhysicsMaterial{.friction = tuning.friction, .bounciness = tuning.bounciness});
      if (bone.parent >= 0) {
        const float limit = static_cast<float>(tuning.partJointBreakForce);
        o.AddComponent<HingeJoint>(
            HingeJointDef{.joint = {.connectedBody = parts[static_cast<std::size_t>(bone.parent)],
                                    .breakForce = limit,
                                    .breakTorque = limit},
                          .useLimits = true,
                          .limits = {bone.limitMin, bone.limitMax}});
      }
      // The pictures the doll template hangs on every part, plain objects here.
      for (const char* child : {"Skin", "Detail", "Stump"})
        GameObject::Create(child, &o.transform());
      body.SetVelocity(glm::vec3(kLaunchVelocity, 0.0f));
      parts.push_back(&body);
    }
    // Built as a chain of bones, the parts fly side by side under the doll, as the launch
    // leaves them.
    for (Rigidbody* part : parts) part->transform().SetParent(&doll.transform(), true);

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
          JointDef{.connectedBody = vehicleParts[static_cast<std::size_t>(h.vehiclePart)],
                   .anchor = glm::vec3(h.at, 0.0f),
                   .breakForce = tuning.holderBreakForce,
                   .breakTorque = tuning.holderBreakForce});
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
    def.angularDamping = RigidbodyDefaults().angularDrag;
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

  // The mass given; centre and inertia from the shapes, scaled to it, as the wrapper does.
  static void SetMass(b2Body* body, float mass) {
    b2MassData shapes;
    body->GetMassData(&shapes);
    const float centre = shapes.I - shapes.mass * b2Dot(shapes.center, shapes.center);
    b2MassData data;
    data.mass = mass;
    data.center = shapes.center;
    data.I = centre * (mass / shapes.mass) + mass * b2Dot(shapes.center, shapes.center);
    body->SetMassData(&data);
  }

  static void AddFixture(b2Body* body, const b2Shape& shape, const DollTuning& tuning) {
    b2FixtureDef def;
    def.shape = &shape;
    def.density = 1.0f;
    def.friction = tuning.friction;
    // Box2D keeps the larger restitution of a contact; the wrapper averages with the ground's 0.
    def.restitution = tuning.bounciness * 0.5f;
    def.filter.groupIndex = -1;  // one group: no self-collision
    body->CreateFixture(&def);
  }

  // The collider of a bone as the wrapper builds it: boxes drawn in by the polygon skin,
  // capsules as two circles and a box between them.
  static void AddBone(b2Body* body, const DollBone& bone, const DollTuning& tuning) {
    const glm::vec2 size = BoneColliderSize(bone, tuning.widthScale) * kMetre;
    const b2Vec2 center = M(bone.center);
    b2PolygonShape box;
    b2CircleShape circle;
    switch (bone.shape) {
      case BoneShape::Box:
        box.SetAsBox(size.x * 0.5f - b2_polygonRadius, size.y * 0.5f - b2_polygonRadius, center,
                     0.0f);
        AddFixture(body, box, tuning);
        break;
      case BoneShape::Circle:
        circle.m_p = center;
        circle.m_radius = size.x * 0.5f;
        AddFixture(body, circle, tuning);
        break;
      case BoneShape::Capsule: {
        const float r = size.x * 0.5f, half = size.y * 0.5f - r;
        for (const float side : {1.0f, -1.0f}) {
          circle.m_p = center + b2Vec2(0.0f, side * half);
          circle.m_radius = r;
          AddFixture(body, circle, tuning);
        }
        box.SetAsBox(r - b2_polygonRadius, half - b2_polygonRadius, center, 0.0f);
        AddFixture(body, box, tuning);
        break;
      }
    }
  }

  struct Breakable {
    b2Joint* joint;
    float limit;  // force and torque, game units
  };
  std::vector<Breakable> breakable;
  std::vector<std::pair<b2Body*, float>> spinCaps;  // radians per second

  Box2DScene() {
    for (const GroundPiece& g : Ground())
      AddBox(Body(b2_staticBody, g.center, g.angle), kGroundSize, 0);

    const DollTuning tuning = Tuning();
    std::vector<b2Body*> parts;
    for (int i = 0; i < kDollBoneCount; ++i) {
      const DollBone& bone = kDollSkeleton[static_cast<std::size_t>(i)];
      b2BodyDef def;
      def.type = b2_dynamicBody;
      def.position = M(BoneWorldPosition(i));
      def.linearVelocity = M(kLaunchVelocity);
      def.linearDamping = tuning.drag;
      def.angularDamping = tuning.angularDrag;
      def.bullet = true;
      b2Body* body = world.CreateBody(&def);
      AddBone(body, bone, tuning);
      SetMass(body, bone.mass * tuning.massScale);
      spinCaps.emplace_back(body, tuning.maxAngularVelocity);
      if (bone.parent >= 0) {
        b2RevoluteJointDef joint;
        joint.Initialize(parts[static_cast<std::size_t>(bone.parent)], body, def.position);
        joint.enableLimit = true;
        joint.lowerAngle = glm::radians(bone.limitMin);
        joint.upperAngle = glm::radians(bone.limitMax);
        breakable.push_back(
            {world.CreateJoint(&joint), static_cast<float>(tuning.partJointBreakForce)});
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
      SetMass(body, p.mass);
      spinCaps.emplace_back(body, RigidbodyDefaults().maxAngularVelocity);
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
                     part->GetPosition() + M(h.at));
      breakable.push_back({world.CreateJoint(&def), tuning.holderBreakForce});
    }
  }

  // A step as the game takes it: the spin cap, then joints whose reaction passed their limit
  // break (checked from the reaction, as Box2D's breakable sample does).
  void Step() {
    world.Step(kStep, 8, 3);
    for (const auto& [body, cap] : spinCaps)
      if (const float w = body->GetAngularVelocity(); std::abs(w) > cap)
        body->SetAngularVelocity(std::copysign(cap, w));
    constexpr float kUnits = engine::kUnitsPerMeter;
    std::erase_if(breakable, [&](const Breakable& b) {
      const float force = b.joint->GetReactionForce(1.0f / kStep).Length() * kUnits;
      const float torque = std::abs(b.joint->GetReactionTorque(1.0f / kStep)) * kUnits * kUnits;
      if (force <= b.limit && torque <= b.limit) return false;
      world.DestroyJoint(b.joint);
      return true;
    });
  }
};

double ThreadCpuSeconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

template <class Scene>
double SecondsPerStep(benchmark::State* state) {
  if (state) state->PauseTiming();
  auto scene = std::make_unique<Scene>();
  if (state) state->ResumeTiming();
  const double start = ThreadCpuSeconds();
  for (int i = 0; i < kSteps; ++i) scene->Step();
  const double elapsed = ThreadCpuSeconds() - start;
  if (state) state->PauseTiming();
  scene.reset();
  if (state) state->ResumeTiming();
  return elapsed / kSteps;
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

// Both runs, alternated round after round so that they share the machine's state; the median
// of the rounds' ratios.
void BM_WrapperOverBox2D(benchmark::State& state) {
  double wrapper = 0.0, direct = 0.0;
  std::vector<double> ratios;
  for (auto _ : state) {
    const double d = SecondsPerStep<Box2DScene>(nullptr);
    const double w = SecondsPerStep<EngineScene>(nullptr);
    direct += d;
    wrapper += w;
    ratios.push_back(w / d);
  }
  std::sort(ratios.begin(), ratios.end());
  state.counters["box2d_us_per_step"] = direct / static_cast<double>(state.iterations()) * 1e6;
  state.counters["wrapper_us_per_step"] = wrapper / static_cast<double>(state.iterations()) * 1e6;
  state.counters["ratio"] = ratios.empty() ? 0.0 : ratios[ratios.size() / 2];
}

BENCHMARK(BM_Box2DRagdollRun)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_EngineRagdollRun)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_WrapperOverBox2D)->Unit(benchmark::kMillisecond)->Iterations(9);

}  // namespace
