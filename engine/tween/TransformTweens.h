#pragma once

#include <glm/glm.hpp>

#include "engine/tween/Tweener.h"

namespace engine {

class Transform;

// Tween shortcuts on a Transform. The target is the transform (Tween::Kill(transform) ends
// them) and each names its property, given in brackets. Positions are in world or local
// units, angles in degrees about z, taken the short way round (at most half a turn).

// World position ["position"].
Tweener DOMove(Transform& transform, const glm::vec3& end, float duration);
// Local position ["localPosition"]; one axis of it ["localPosition.x"], ["localPosition.y"].
Tweener DOLocalMove(Transform& transform, const glm::vec3& end, float duration);
Tweener DOLocalMoveX(Transform& transform, float x, float duration);
Tweener DOLocalMoveY(Transform& transform, float y, float duration);
// Local scale ["localScale"]; the float form scales all three axes to `end`.
Tweener DOScale(Transform& transform, const glm::vec3& end, float duration);
Tweener DOScale(Transform& transform, float end, float duration);
// The z angle of the local rotation ["localRotation"] or of the world rotation ["rotation"];
// the x and y angles are kept.
Tweener DOLocalRotate(Transform& transform, float zDegrees, float duration);
Tweener DORotate(Transform& transform, float zDegrees, float duration);

}  // namespace engine
