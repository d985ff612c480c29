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
using ui_parts::Label;
using ui_parts::Picture;

constexpr float kHeaderHeight = 320.0f;  // below the banner room; the coin pane sits in it

}  // namespace

void FinishMenuScreen(UIScene& screen, engine::RectTransform& root, engine::RectTransform& content,
                      std::string_view titleKey, float bannerRoom) {
  engine::Image& header = Picture("Header", content.transform(), "ui/menu/header",
                                  {0.0f, -bannerRoom}, {1080.0f, kHeaderHeight}, {0.5f, 1.0f});
  Label("Title", header.transform(), {}, 72, {0.0f, -60.0f}, {860.0f, 110.0f}).localizationKey =
      std::string(titleKey);
  AnimatedButton& close =
      Button("Close", header.transform(), "ui/close", {440.0f, 70.0f}, {120.0f, 120.0f});
  screen.backButton = close;
  const engine::Ref<UIScene> target = screen;
  close.onClick().Subscribe(close, [target] {
    if (target) UISceneEvent::Instance().OnExitClick(*target);
  });
  screen.wipedList = {&content};
  screen.wipedPosList = {{0.0f, -1920.0f}};
  root.gameObject().SetActive(false);
}
