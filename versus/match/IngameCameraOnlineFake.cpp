/*
 * Moves the camera and its orthographic size toward the followed doll in the physics step,
 * smoothing both with state kept in the component's fields. Position is settled first, because the
 * size is aimed from the distance still left to the doll after that move. The HUD's buttons steer
 * it through the target field, and Shake works through a strength that a coroutine sets and the
 * step reads.
 */
#include "versus/match/IngameCameraOnlineFake.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/SmoothDamp.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "gameplay/camera/CameraFraming.h"
#include "gameplay/ragdoll/Doll.h"
#include "versus/match/GameControllerOnlineFake.h"

using engine::kNoSpeedLimit;
using engine::SmoothDamp;

namespace {
engine::Ref<IngameCameraOnlineFake> gInstance;
}  // namespace

IngameCameraOnlineFake* IngameCameraOnlineFake::Instance() {
  return gInstance.get();
}

void IngameCameraOnlineFake::Awake() {
  gInstance = this;
  if (!cam) cam = gameObject().GetComponent<engine::Camera>();
  _originOrtho = OrthoSize();
}

float IngameCameraOnlineFake::OrthoSize() const {
  const engine::Camera* camera = cam.get();
  return camera ? camera->orthographicSize : 0.0f;
}

void IngameCameraOnlineFake::SetOrthoSize(float size) {
  if (engine::Camera* camera = cam.get()) camera->orthographicSize = size;
}

engine::Transform* IngameCameraOnlineFake::followed() const {
  const GameControllerOnlineFake* match = GameControllerOnlineFake::instance();
  // The player's doll gates both targets: until it exists nothing is followed, even when the bot's
  // is chosen.
  if (!match || !match->currentDoll()) return nullptr;
  const Doll* doll = target != 0 ? match->currentDollBot() : match->currentDoll();
  return doll ? doll->transformToFollow() : nullptr;
}

void IngameCameraOnlineFake::FixedUpdate() {
  const engine::Transform* point = followed();
  if (!point) return;
  const float dt = engine::Time::deltaTime();
  const glm::vec3 from = transform().position();
  // The goal takes the camera's own z, so the smoothing moves it in the x-y plane only.
  const glm::vec3 to(glm::vec2(point->position()), from.z);
  glm::vec3 next = SmoothDamp(from, to, _velocity, _time, kNoSpeedLimit, dt);
  if (_shakeStrength > 0.0f && engine::Time::timeScale() > 0.0f) {
    // The offset goes into the stored position, so the next step smooths back from the shaken
    // spot.
    next.x += engine::Random::Range(-_shakeStrength, _shakeStrength);
    next.y += engine::Random::Range(-_shakeStrength, _shakeStrength);
  }
  _newPosition = next;
  transform().SetPosition(next);
  const float distance = glm::length(glm::vec2(to) - glm::vec2(next));
  // With a wake size of 20, zoom 0.2 and distance 30 the aim is 20 × (30 × 0.2 + 1) × 0.25 = 35;
  // at distance 0 it is 5.
  _newOrtho = AimedSize(_originOrtho, _zoom, distance, maxZoom);
  SetOrthoSize(SmoothDamp(OrthoSize(), _newOrtho, _orthoVelocity, _time, kNoSpeedLimit, dt));
}

float IngameCameraOnlineFake::AimedSize(float originOrtho, float zoom, float distance,
                                        float maxZoom) {
  return camera_framing::FollowSize(originOrtho, kZoomScale, zoom, distance, maxZoom);
}

void IngameCameraOnlineFake::Shake(float duration, float strength) {
  StartCoroutine(ShakeFor(duration, strength));
}

engine::Routine IngameCameraOnlineFake::ShakeFor(float duration, float strength) {
  _shakeStrength = strength;
  co_await engine::WaitForSeconds{duration};
  _shakeStrength = 0.0f;
}
