#pragma once

#include <string_view>

class UIScene;

namespace engine {
class RectTransform;
}

// Finishes a full menu screen: the titled header below the banner room with its close button,
// the content sliding in from below, and the screen at rest until opened (so what it holds
// starts only then).
void FinishMenuScreen(UIScene& screen, engine::RectTransform& root, engine::RectTransform& content,
                      std::string_view titleKey, float bannerRoom);
