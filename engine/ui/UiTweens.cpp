/*
 * Builds each tween by handing Tween::ToMember a getter, a setter, an end value and a duration,
 * and returns the Tweener for the caller to configure further. The two single-axis position tweens
 * share AnchorAxis, which changes one coordinate and leaves the other alone, so both can run on
 * one rectangle together. A tween of the whole position writes both coordinates and would
 * overwrite theirs.
 */
#include "engine/ui/UiTweens.h"

#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

// `axis` indexes the vector, 0 for x and 1 for y. The lambdas capture it by value because they are
// used after this call has returned.
Tweener AnchorAxis(RectTransform& rect, const char* property, int axis, float end, float duration) {
  return Tween::ToMember(
      rect, property, [axis](RectTransform& r) { return r.anchoredPosition()[axis]; },
      [axis](RectTransform& r, float v) {
        // The position is read afresh at every write, so a change made meanwhile to the other axis
        // survives: at (10, 40), axis 0 with v = 25 gives (25, 40).
        glm::vec2 p = r.anchoredPosition();
        p[axis] = v;
        r.SetAnchoredPosition(p);
      },
      end, duration);
}

}  // namespace

Tweener DOAnchorPos(RectTransform& rect, glm::vec2 end, float duration) {
  return Tween::ToMember(
      rect, "anchoredPosition", [](RectTransform& r) { return r.anchoredPosition(); },
      [](RectTransform& r, const glm::vec2& p) { r.SetAnchoredPosition(p); }, end, duration);
}

Tweener DOAnchorPosX(RectTransform& rect, float x, float duration) {
  return AnchorAxis(rect, "anchoredPosition.x", 0, x, duration);
}

Tweener DOAnchorPosY(RectTransform& rect, float y, float duration) {
  return AnchorAxis(rect, "anchoredPosition.y", 1, y, duration);
}

Tweener DOSizeDelta(RectTransform& rect, glm::vec2 end, float duration) {
  return Tween::ToMember(
      rect, "sizeDelta", [](RectTransform& r) { return r.sizeDelta(); },
      [](RectTransform& r, const glm::vec2& s) { r.SetSizeDelta(s); }, end, duration);
}

Tweener DOFillAmount(Image& image, float end, float duration) {
  return Tween::ToMember(
      image, "fillAmount", [](Image& i) { return i.fillAmount(); },
      [](Image& i, float v) { i.SetFillAmount(v); }, end, duration);
}

Tweener DOFade(Graphic& graphic, float alpha, float duration) {
  return Tween::ToMember(
      graphic, "color.a", [](Graphic& g) { return g.color.a; },
      [](Graphic& g, float a) { g.color.a = a; }, alpha, duration);
}

Tweener DOFade(CanvasGroup& group, float alpha, float duration) {
  return Tween::ToMember(
      group, "alpha", [](CanvasGroup& g) { return g.alpha(); },
      [](CanvasGroup& g, float a) { g.SetAlpha(a); }, alpha, duration);
}

}  // namespace engine
