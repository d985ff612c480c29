#pragma once

#include <string>
#include <string_view>

class UIScene;

namespace engine {
class RectTransform;
class Transform;
}  // namespace engine

// The height of a menu screen's header, below the banner room; the coin pane sits in it.
inline constexpr float kMenuHeaderHeight = 320.0f;

// A full menu screen as it starts: its root under the canvas, holding the screen, and the
// content over the list background that slides in.
struct MenuScreenParts {
  engine::RectTransform& root;
  UIScene& screen;
  engine::RectTransform& content;
};
MenuScreenParts StartMenuScreen(engine::Transform& canvas, std::string name);

// The area below the header of a screen's `content` through which its list scrolls.
engine::RectTransform& MenuListViewport(engine::RectTransform& content, float bannerRoom);

// Finishes a full menu screen: the titled header below the banner room with its close button,
// the content sliding in from below, and the screen at rest until opened (so what it holds
// starts only then).
void FinishMenuScreen(UIScene& screen, engine::RectTransform& root, engine::RectTransform& content,
                      std::string_view titleKey, float bannerRoom);
