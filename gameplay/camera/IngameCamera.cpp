/*
 * Moves and zooms the run camera in fixed steps, either following the doll or framing the prop
 * slots. Awake stores the starting orthographic size, which scales every later follow size, and
 * subscribes to the hooks that deliver the slots and switch the view. FollowView carries its
 * smoothing velocities from step to step, while PropView does not. Shake only raises a strength
 * that FollowView turns into random offsets, so it does not show in the prop view.
 */
#include "gameplay/camera/IngameCamera.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/SmoothDamp.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "gameplay/camera/CameraFraming.h"
#include "gameplay/props/Level.h"
#include "gameplay/ragdoll/Doll.h"
#include "gameplay/run/GameController.h"
#include "gameplay/run/RunHooks.h"

using engine::kNoSpeedLimit;
using engine::SmoothDamp;

namespace {
engine::Ref<IngameCamera> gInstance;
}  // namespace

IngameCamera* IngameCamera::Instance() {
  return gInstance.get();
}

void IngameCamera::Awake() {
  // The camera that woke last is the one Instance returns.
  gInstance = this;
  propsView = false;
  if (!cam) cam = gameObject().GetComponent<engine::Camera>();
  // Has to follow the camera lookup: without a camera the size reads 0, and every follow size,
  // being a multiple of it, would be 0 too.
  _originOrtho = OrthoSize();
  // Each spawned level hands its slots to loadedPropPlacers, which PropView reads in later steps.
  RunHooks::levelSpawned().Subscribe(
      *this, [this](Level& level) { level.exportPropPlacers(loadedPropPlacers); });
  RunHooks::propsView().Subscribe(*this, [this](bool on) { propsView = on; });
}

float IngameCamera::OrthoSize() const {
  const engine::Camera* camera = cam.get();
  return camera ? camera->orthographicSize : 0.0f;
}

void IngameCamera::SetOrthoSize(float size) {
  if (engine::Camera* camera = cam.get()) camera->orthographicSize = size;
}

// Null when there is no run or no doll; FollowView then leaves the camera where it is.
engine::Transform* IngameCamera::dollTarget() const {
  const GameController* run = GameController::instance();
  const Doll* doll = run ? run->currentDoll() : nullptr;
  return doll ? doll->transformToFollow() : nullptr;
}

void IngameCamera::FixedUpdate() {
  const float dt = engine::Time::deltaTime();
  if (propsView)
    PropView(dt);
  else
    FollowView(dt);
}

void IngameCamera::FollowView(float dt) {
  const engine::Transform* target = dollTarget();
  if (!target) return;
  const glm::vec3 from = transform().position();
  // Keeps the camera's own z, so only x and y move toward the doll.
  const glm::vec3 to(glm::vec2(target->position()), from.z);
  glm::vec3 next = SmoothDamp(from, to, _velocity, TimeZoom, kNoSpeedLimit, dt);
  // With game time stopped no offset is added, so a shake does not jitter a paused picture.
  if (_shakeStrength > 0.0f && engine::Time::timeScale() > 0.0f) {
    next.x += engine::Random::Range(-_shakeStrength, _shakeStrength);
    next.y += engine::Random::Range(-_shakeStrength, _shakeStrength);
  }
  // The shaken position is the one applied, so the next step smooths from it and pulls the offset
  // back toward the doll.
  _newPosition = next;
  transform().SetPosition(next);
  // Measured after the move: the further the camera still lags behind the doll, the larger the
  // size it aims for.
  const float distance = glm::length(glm::vec2(to) - glm::vec2(next));
  _newOrtho = camera_framing::FollowSize(_originOrtho, _zoomScale, _zoom, distance, maxZoom);
  SetOrthoSize(SmoothDamp(OrthoSize(), _newOrtho, _orthoVelocity, TimeZoom, kNoSpeedLimit, dt));
}

void IngameCamera::PropView(float dt) {
  std::vector<glm::vec3> slots;
  slots.reserve(loadedPropPlacers.size());
  // Slots whose handle is empty are skipped; if none remain, there is no frame and the camera
  // stays put.
  for (const auto& slot : loadedPropPlacers)
    if (slot) slots.push_back(slot->position());
  const auto frame = camera_framing::FramePropSlots(slots);
  if (!frame) return;
  // The prop view starts from rest in every step.
  const float smoothTime = CameraSmoothTime * engine::Time::timeScale();
  glm::vec3 velocity(0.0f);
  float sizeVelocity = 0.0f;
  transform().SetPosition(SmoothDamp(transform().position(), frame->position, velocity, smoothTime,
                                     frame->positionSpeedLimit, dt));
  SetOrthoSize(
      SmoothDamp(OrthoSize(), frame->size, sizeVelocity, smoothTime, frame->sizeSpeedLimit, dt));
}

void IngameCamera::Shake(float duration, float strength) {
  // Runs as a coroutine, so the caller goes on at once while the strength holds.
  StartCoroutine(ShakeFor(duration, strength));
}

engine::Routine IngameCamera::ShakeFor(float duration, float strength) {
  // The strength stays constant for the whole duration, then drops to 0 without fading.
  _shakeStrength = strength;
  co_await engine::WaitForSeconds{duration};
  _shakeStrength = 0.0f;
}
