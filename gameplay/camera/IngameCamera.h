#pragma once

#include <glm/glm.hpp>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class Camera;
class Transform;
}  // namespace engine

// The run's orthographic camera, moved every physics step. The follow view trails the doll's
// "Spine", zooms out the farther the doll runs ahead and shakes while asked to; the prop view
// frames the level's prop slots. It takes the slots from the level when the run controller
// spawns it, and the prop view's switch from the controller. Distances and sizes are world
// units, times game seconds.
class IngameCamera : public engine::Component {
 public:
  // The camera of the scene (the last one to wake), or null.
  static IngameCamera* Instance();

  float TimeZoom = 0.1f;            // smoothing time of the follow view
  float _zoomScale = 0.25f;         // overall zoom factor
  float _zoom = 0.1f;               // zoom added per unit between camera and doll
  glm::vec3 _velocity{0.0f};        // follow smoothing state
  glm::vec3 _newPosition{0.0f};     // position computed in the last step
  float _originOrtho = 0.0f;        // the camera's size when it woke
  float _newOrtho = 0.0f;           // target size of the follow view
  float _orthoVelocity = 0.0f;      // zoom smoothing state
  float _shakeStrength = 0.0f;      // current shake amplitude
  bool propsView = false;           // the prop view is on
  engine::Ref<engine::Camera> cam;  // set on the object; else the camera on it
  float CameraSmoothTime = 0.01f;   // smoothing time of the prop view
  std::vector<engine::Ref<engine::Transform>> loadedPropPlacers;  // appended by the level
  float maxZoom = 80.0f;                                          // largest size of the follow view

  void Awake() override;
  void FixedUpdate() override;

  // Shakes with amplitude `strength` for `duration` seconds of game time; the first shake to
  // end stops every shake.
  void Shake(float duration, float strength);
  // The run controller's doll's "Spine", or null.
  engine::Transform* dollTarget() const;
  // The camera's orthographic size (0 without a camera).
  float OrthoSize() const;
  void SetOrthoSize(float size);

 private:
  void FollowView(float dt);
  void PropView(float dt);
  engine::Routine ShakeFor(float duration, float strength);
};
