/*
 * Provides the shared fixture and contact recorder for physics tests. Box and Ball create placed
 * objects, Steps advances the world, and a ContactLog added to an object records the callbacks
 * that arrive meanwhile. Tests then compare its counters and ordered names with what they expect,
 * or read the simulated state through Body.
 */
#pragma once

#include <gtest/gtest.h>

#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "tests/support/EngineTest.h"

namespace physics_test {

// An engine with a physics world stepped at exactly one 0.02 s fixed step per frame.
class PhysicsTest : public testing_support::EngineTest {
 protected:
  // Used both as the fixed step and as the frame length; if the two differed, Steps(n) would no
  // longer mean n physics steps.
  static constexpr float kStep = 0.02f;

  PhysicsTest() {
    engine::Time::SetFixedDeltaTime(kStep);
    engine::PhysicsWorld::Get();
  }

  void Steps(int count) { Frames(count, kStep); }

  // A box object at `position` (units): static without a mass, dynamic with one.
  engine::GameObject& Box(const std::string& name, glm::vec2 position, glm::vec2 size,
                          float mass = 0.0f, float angleDegrees = 0.0f) {
    engine::GameObject& o = *engine::GameObject::Create(name);
    // The pose is set before the body and collider are added, so both join an object already in
    // place.
    o.transform().SetPosition(glm::vec3(position, 0.0f));
    o.transform().SetEulerAngles(glm::vec3(0.0f, 0.0f, angleDegrees));
    if (mass > 0.0f) o.AddComponent<engine::Rigidbody>(engine::RigidbodyDef{.mass = mass});
    o.AddComponent<engine::BoxCollider>(glm::vec3(size, 1.0f));
    return o;
  }

  // As with Box, leaving out the mass adds no Rigidbody, only the collider.
  engine::GameObject& Ball(const std::string& name, glm::vec2 position, float radius,
                           float mass = 0.0f) {
    engine::GameObject& o = *engine::GameObject::Create(name);
    o.transform().SetPosition(glm::vec3(position, 0.0f));
    if (mass > 0.0f) o.AddComponent<engine::Rigidbody>(engine::RigidbodyDef{.mass = mass});
    o.AddComponent<engine::CircleCollider>(radius);
    return o;
  }

  // Requires an object that has a Rigidbody, such as a Box or Ball given a positive mass, since
  // the pointer is dereferenced unchecked.
  static engine::Rigidbody& Body(engine::GameObject& o) {
    return *o.GetComponent<engine::Rigidbody>();
  }
};

// Counts the contact callbacks an object receives and keeps the last collision.
class ContactLog : public engine::Component {
 public:
  int enters = 0, stays = 0, exits = 0;
  int triggerEnters = 0, triggerStays = 0, triggerExits = 0;
  // Gains one entry per enter, so its size equals `enters`; stays and exits add nothing.
  std::vector<engine::Collision> collisionEnters;
  // Stay callbacks are only counted, so this list holds transitions alone and can be compared
  // exactly however many steps a contact lasts.
  std::vector<std::string> order;  // "enter:<other>", "exit:<other>", "trigger-enter:<other>"...

  void OnCollisionEnter(const engine::Collision& c) override {
    ++enters;
    collisionEnters.push_back(c);
    order.push_back("enter:" + Name(c));
  }
  void OnCollisionStay(const engine::Collision&) override { ++stays; }
  void OnCollisionExit(const engine::Collision& c) override {
    ++exits;
    order.push_back("exit:" + Name(c));
  }
  void OnTriggerEnter(engine::Collider& other) override {
    ++triggerEnters;
    order.push_back("trigger-enter:" + other.gameObject().name());
  }
  void OnTriggerStay(engine::Collider&) override { ++triggerStays; }
  void OnTriggerExit(engine::Collider& other) override {
    ++triggerExits;
    order.push_back("trigger-exit:" + other.gameObject().name());
  }

 private:
  static std::string Name(const engine::Collision& c) {
    // A collision may carry no object, so the name falls back to a marker and the event still
    // appears in `order`.
    return c.gameObject ? c.gameObject->name() : std::string("(gone)");
  }
};

}  // namespace physics_test
