#pragma once

#include <glm/glm.hpp>

#include "engine/tween/Tweener.h"

namespace engine {

class CanvasGroup;
class Graphic;
class Image;
class RectTransform;

// Tween shortcuts on canvas objects. Each targets the component it changes (Tween::Kill on it
// ends them) and names its property, given in brackets. Units are canvas units.

// The anchored position ["anchoredPosition"], or one axis of it ["anchoredPosition.x"],
// ["anchoredPosition.y"].
Tweener DOAnchorPos(RectTransform& rect, glm::vec2 end, float duration);
Tweener DOAnchorPosX(RectTransform& rect, float x, float duration);
Tweener DOAnchorPosY(RectTransform& rect, float y, float duration);
// The size beyond the anchors ["sizeDelta"].
Tweener DOSizeDelta(RectTransform& rect, glm::vec2 end, float duration);
// An image's fill amount, 0 to 1 ["fillAmount"].
Tweener DOFillAmount(Image& image, float end, float duration);
// The alpha of a graphic's colour (an image, a text) ["color.a"] or of a group ["alpha"].
Tweener DOFade(Graphic& graphic, float alpha, float duration);
Tweener DOFade(CanvasGroup& group, float alpha, float duration);

}  // namespace engine
