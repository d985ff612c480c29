/*
 * Provides the frame shared by the full menu screens, in steps that a screen builder calls in
 * order. The start step makes the root, the screen component and the content; the viewport step
 * opens the area for the list; the finish step adds header and close button, sets the slide and
 * deactivates the root. Whatever a screen adds of its own goes between start and finish.
 */
#include "content/screens/menu/MenuScreenFrame.h"

#include <string>

#include "content/screens/UiParts.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/screens/UIScene.h"
#include "foundation/screens/UISceneEvent.h"
#include "foundation/widgets/AnimatedButton.h"

namespace {

using ui_parts::Button;
using ui_parts::FullNode;
using ui_parts::Label;
using ui_parts::Picture;

}  // namespace

MenuScreenParts StartMenuScreen(engine::Transform& canvas, std::string name) {
  engine::RectTransform& root = FullNode(std::move(name), canvas);
  auto& screen = root.gameObject().AddComponent<UIScene>();
  engine::RectTransform& content = FullNode("Content", root.transform());
  engine::Image& background = Picture("Background", content.transform(), "ui/menu/list_bg",
                                      {0.0f, 0.0f}, {1080.0f, 1920.0f});
  background.rectTransform().SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
  // Under stretched anchors the size delta is added to the parent's size, so it must be zero; the
  // 1080 x 1920 given above would make the background that much larger than the content.
  background.rectTransform().SetSizeDelta({0.0f, 0.0f});
  return {root, screen, content};
}

engine::RectTransform& MenuListViewport(engine::RectTransform& content, float bannerRoom) {
  engine::RectTransform& viewport = FullNode("Viewport", content.transform());
  // The top edge lies 40 units higher than the header's lower edge, so the list slides under the
  // header without a gap. A banner room of 150 gives 150 + 320 - 40 = 430 units from the top.
  viewport.SetOffsetMax({0.0f, -(bannerRoom + kMenuHeaderHeight - 40.0f)});
  viewport.SetOffsetMin({0.0f, 30.0f});
  return viewport;
}

void FinishMenuScreen(UIScene& screen, engine::RectTransform& root, engine::RectTransform& content,
                      std::string_view titleKey, float bannerRoom) {
  // Made after the viewport, so it comes later among the content's children and covers the strip
  // where the two overlap.
  engine::Image& header = Picture("Header", content.transform(), "ui/menu/header",
                                  {0.0f, -bannerRoom}, {1080.0f, kMenuHeaderHeight}, {0.5f, 1.0f});
  Label("Title", header.transform(), {}, 72, {0.0f, -60.0f}, {860.0f, 110.0f}).localizationKey =
      std::string(titleKey);
  AnimatedButton& close =
      Button("Close", header.transform(), "ui/close", {440.0f, 70.0f}, {120.0f, 120.0f});
  screen.backButton = close;
  const engine::Ref<UIScene> target = screen;
  close.onClick().Subscribe(close, [target] {
    // Closing goes through UISceneEvent rather than deactivating the root here, so the screen's
    // exit is handled in one place.
    if (target) UISceneEvent::Instance().OnExitClick(*target);
  });
  screen.wipedList = {&content};
  // One entry for each item of wipedList, in the same order. The offset is one screen height of
  // 1920 units downwards; only the content moves, not the root.
  screen.wipedPosList = {{0.0f, -1920.0f}};
  root.gameObject().SetActive(false);
}
