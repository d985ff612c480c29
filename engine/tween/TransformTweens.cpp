#include "engine/tween/TransformTweens.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"

namespace engine {
namespace {

// The angle equal to `current` (mod 360) that lies within half a turn of `end`, so a tween
// from it to `end` turns the short way.
float NearestAngle(float current, float end) {
  return end - std::remainder(end - current, 360.0f);
}

// One axis of the local position.
Tweener LocalMoveAxis(Transform& transform, const char* property, int axis, float end,
                      float duration) {
  return Tween::ToMember(
      transform, property, [axis](Transform& t) { return t.localPosition()[axis]; },
      [axis](Transform& t, float v) {
        glm::vec3 p = t.localPosition();
        p[axis] = v;
        t.SetLocalPosition(p);
      },
      end, duration);
}

// The z angle of a rotation read with `Get` and written with `Set` (Euler degrees), the
// x and y angles kept.
template <auto Get, auto Set>
Tweener RotateZ(Transform& transform, const char* property, float zDegrees, float duration) {
  return Tween::ToMember(
      transform, property,
      [zDegrees](Transform& t) { return NearestAngle((t.*Get)().z, zDegrees); },
      [](Transform& t, float z) {
        const glm::vec3 e = (t.*Get)();
        (t.*Set)({e.x, e.y, z});
      },
      zDegrees, duration);
}

}  // namespace

Tweener DOMove(Transform& transform, const glm::vec3& end, float duration) {
  return Tween::ToMember(
      transform, "position", [](Transform& t) { return t.position(); },
      [](Transform& t, const glm::vec3& p) { t.SetPosition(p); }, end, duration);
}

Tweener DOLocalMove(Transform& transform, const glm::vec3& end, float duration) {
  return Tween::ToMember(
      transform, "localPosition", [](Transform& t) { return t.localPosition(); },
      [](Transform& t, const glm::vec3& p) { t.SetLocalPosition(p); }, end, duration);
}

Tweener DOLocalMoveX(Transform& transform, float x, float duration) {
  return LocalMoveAxis(transform, "localPosition.x", 0, x, duration);
}

Tweener DOLocalMoveY(Transform& transform, float y, float duration) {
  return LocalMoveAxis(transform, "localPosition.y", 1, y, duration);
}

Tweener DOScale(Transform& transform, const glm::vec3& end, float duration) {
  return Tween::ToMember(
      transform, "localScale", [](Transform& t) { return t.localScale(); },
      [](Transform& t, const glm::vec3& s) { t.SetLocalScale(s); }, end, duration);
}

Tweener DOScale(Transform& transform, float end, float duration) {
  return DOScale(transform, glm::vec3(end), duration);
}

Tweener DOLocalRotate(Transform& transform, float zDegrees, float duration) {
  return RotateZ<&Transform::localEulerAngles, &Transform::SetLocalEulerAngles>(
      transform, "localRotation", zDegrees, duration);
}

Tweener DORotate(Transform& transform, float zDegrees, float duration) {
  return RotateZ<&Transform::eulerAngles, &Transform::SetEulerAngles>(transform, "rotation",
                                                                      zDegrees, duration);
}

}  // namespace engine
