/*
 * Walks a transform tree recursively, gathering text components into one list that the second
 * search then filters by localisation key.
 */
#include "foundation/wiring/Helper.h"

namespace {

void CollectTexts(const engine::Transform& parent, std::vector<engine::Text*>& texts) {
  // Starts at the children, so texts on the object passed in by the caller are left out.
  for (int i = 0; i < parent.childCount(); ++i) {
    const engine::Transform& child = *parent.GetChild(i);
    // An object with several text components adds each of them, before its descendants' texts.
    for (engine::Text* text : child.gameObject().GetComponents<engine::Text>())
      texts.push_back(text);
    CollectTexts(child, texts);
  }
}

}  // namespace

std::vector<engine::Text*> Helper::FindDeepChildren(const engine::Transform& parent) {
  std::vector<engine::Text*> texts;
  CollectTexts(parent, texts);
  return texts;
}

std::vector<engine::Text*> Helper::FindDeepChildren1(const engine::Transform& parent) {
  std::vector<engine::Text*> texts = FindDeepChildren(parent);
  // Erasing keeps the remaining texts in their depth-first order.
  std::erase_if(texts, [](const engine::Text* text) { return text->localizationKey.empty(); });
  return texts;
}
