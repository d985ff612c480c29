#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <limits>
#include <optional>
#include <vector>

#include "engine/physics/RaycastHit.h"

namespace engine {

class Collider;

// Whether a query reports trigger colliders.
enum class QueryTriggerInteraction : std::uint8_t {
  UseGlobal,  // as Physics::queriesHitTriggers says
  Ignore,
  Collide
};

// Settings and queries of the current engine's physics world. Everything is in game units and
// may be called at any time outside the physics step; transforms moved by code are brought into
// the world before each query. Queries work in the x-y plane: the z of a point or direction is
// ignored, and a ray with no x-y extent is a point query at its origin. Results come nearest
// first (along a ray, or from the centre of an overlap); the colliders returned are valid until
// the end of the frame. Inputs that are not finite find nothing.
class Physics {
 public:
  static constexpr std::uint32_t kAllLayers = 0xFFFFFFFFu;
  static constexpr float kInfinity = std::numeric_limits<float>::infinity();

  // Units per second squared; (0, -9.81, 0) by default.
  static glm::vec3 gravity();
  static void SetGravity(const glm::vec3& gravity);
  // Whether queries with QueryTriggerInteraction::UseGlobal report triggers; true by default.
  static bool queriesHitTriggers();
  static void SetQueriesHitTriggers(bool hit);

  // Brings transforms moved by code into the world now (queries and steps do it themselves).
  static void SyncTransforms();

  // The nearest collider along the ray within maxDistance. A ray starting inside a collider
  // does not report that collider, except as a point query (no x-y extent or a zero distance),
  // which reports the collider under the origin at distance 0.
  static std::optional<RaycastHit> Raycast(
      const glm::vec3& origin, const glm::vec3& direction, float maxDistance = kInfinity,
      std::uint32_t layerMask = kAllLayers,
      QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  // Every collider along the ray (its nearest point each), nearest first.
  static std::vector<RaycastHit> RaycastAll(
      const glm::vec3& origin, const glm::vec3& direction, float maxDistance = kInfinity,
      std::uint32_t layerMask = kAllLayers,
      QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

  // Colliders touching or inside a circle.
  static std::vector<Collider*> OverlapCircle(
      const glm::vec3& center, float radius, std::uint32_t layerMask = kAllLayers,
      QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  // Colliders touching or inside a box turned by angleDegrees about z.
  static std::vector<Collider*> OverlapBox(
      const glm::vec3& center, const glm::vec3& halfExtents, float angleDegrees = 0.0f,
      std::uint32_t layerMask = kAllLayers,
      QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  // Colliders under a world point (a pick), nearest the camera (lowest z) first.
  static std::vector<Collider*> OverlapPoint(
      const glm::vec3& point, std::uint32_t layerMask = kAllLayers,
      QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  // The first collider a box (turned by angleDegrees) meets when swept along direction;
  // colliders it overlaps at the start are not reported. The hit point is on that collider.
  static std::optional<RaycastHit> BoxCast(
      const glm::vec3& center, const glm::vec3& halfExtents, const glm::vec3& direction,
      float angleDegrees = 0.0f, float maxDistance = kInfinity,
      std::uint32_t layerMask = kAllLayers,
      QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

  // Stops (or restarts) contacts between two colliders.
  static void IgnoreCollision(Collider& a, Collider& b, bool ignore = true);
  static bool GetIgnoreCollision(const Collider& a, const Collider& b);
  // Sets whether colliders on two layers (0 to 31) touch; all pairs touch by default.
  static void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);
  static bool GetIgnoreLayerCollision(int layer1, int layer2);
  // The layers a collider on `layer` touches, as a mask for queries.
  static std::uint32_t GetLayerCollisionMask(int layer);
};

}  // namespace engine
