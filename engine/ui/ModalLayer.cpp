/*
 * Builds a root object with its canvas, scaler and marker, then adds the backdrop as its first
 * child, so content added later follows it in sibling order.
 */
#include "engine/ui/ModalLayer.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace engine {

RectTransform& ModalLayer::Create(std::string name, Color backdrop) {
  RectTransform& root = RectTransform::Create(std::move(name));
  GameObject& object = root.gameObject();
  object.AddComponent<Canvas>().sortingOrder = kSortingOrder;
  object.AddComponent<CanvasScaler>();
  object.AddComponent<ModalLayer>();
  RectTransform& back = RectTransform::Create("Backdrop", &root.transform());
  // Anchors on opposite corners with no size delta make it span the root.
  back.SetAnchors(glm::vec2(0.0f), glm::vec2(1.0f));
  back.SetSizeDelta(glm::vec2(0.0f));
  back.SetAnchoredPosition(glm::vec2(0.0f));
  back.gameObject().AddComponent<Image>().color = backdrop;
  return root;
}

}  // namespace engine
