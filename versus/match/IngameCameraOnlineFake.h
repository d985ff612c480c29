#pragma once

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class Camera;
class Transform;
}  // namespace engine

// The versus match's orthographic camera, moved every physics step: it trails the "Spine" of
// the player's doll or, with `target` not 0, of the bot's; zooms out the farther the doll runs
// ahead (a fixed factor 0.25, at most maxZoom) and shakes while asked to. World units, game
// seconds.
class IngameCameraOnlineFake : public engine::Component {
 public:
  // The camera of the scene (the last one to wake), or null.
  static IngameCameraOnlineFake* Instance();

  static constexpr float kZoomScale = 0.25f;

  float _time = 0.1f;               // smoothing time of position and size (TimeZoom)
  float _zoom = 0.2f;               // zoom added per unit between camera and doll
  int target = 0;                   // 0 the player's doll, any other value the bot's
  glm::vec3 _velocity{0.0f};        // position smoothing state
  glm::vec3 _newPosition{0.0f};     // position set in the last step
  float _originOrtho = 0.0f;        // the camera's size when it woke
  float _newOrtho = 0.0f;           // size aimed at in the last step
  float _orthoVelocity = 0.0f;      // size smoothing state
  float _shakeStrength = 0.0f;      // current shake amplitude
  engine::Ref<engine::Camera> cam;  // set on the object; else the camera on it
  float maxZoom = 55.0f;            // largest size aimed at

  void Awake() override;
  void FixedUpdate() override;

  // Shakes with amplitude `strength` for `duration` seconds of game time.
  void Shake(float duration, float strength);
  // Follows the other doll.
  void ChangeTarget() { target = target == 0 ? 1 : 0; }
  // The followed doll's "Spine", or null (no match, or no such doll yet).
  engine::Transform* followed() const;
  float OrthoSize() const;
  void SetOrthoSize(float size);
  float TimeZoom() const { return _time; }

  // The size aimed at with the doll `distance` units from the camera in the x-y plane:
  // originOrtho × (distance × zoom + 1) × 0.25, kept within 0 to maxZoom.
  static float AimedSize(float originOrtho, float zoom, float distance, float maxZoom);

 private:
  engine::Routine ShakeFor(float duration, float strength);
};
