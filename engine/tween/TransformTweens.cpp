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
  return Tween::ToMember(
      transform, "localPosition.x", [](Transform& t) { return t.localPosition().x; },
      [](Transform& t, float v) {
        t.SetLocalPosition({v, t.localPosition().y, t.localPosition().z});
      },
      x, duration);
}

Tweener DOLocalMoveY(Transform& transform, float y, float duration) {
  return Tween::ToMember(
      transform, "localPosition.y", [](Transform& t) { return t.localPosition().y; },
      [](Transform& t, float v) {
        t.SetLocalPosition({t.localPosition().x, v, t.localPosition().z});
      },
      y, duration);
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
  return Tween::ToMember(
      transform, "localRotation",
      [zDegrees](Transform& t) { return NearestAngle(t.localEulerAngles().z, zDegrees); },
      [](Transform& t, float z) {
        const glm::vec3 e = t.localEulerAngles();
        t.SetLocalEulerAngles({e.x, e.y, z});
      },
      zDegrees, duration);
}

Tweener DORotate(Transform& transform, float zDegrees, float duration) {
  return Tween::ToMember(
      transform, "rotation",
      [zDegrees](Transform& t) { return NearestAngle(t.eulerAngles().z, zDegrees); },
      [](Transform& t, float z) {
        const glm::vec3 e = t.eulerAngles();
        t.SetEulerAngles({e.x, e.y, z});
      },
      zDegrees, duration);
}

}  // namespace engine
