/*
 * Builds two separate root canvases through one helper, so both get the same sorting order and
 * scaling parts. The splash is a backdrop with a picture and has no driver. The launcher screen
 * takes the full loading overlay, gives its bar and rider to a CanvasLauncherView and then gives
 * that view to the Launcher on the same object.
 */
#include "content/screens/LauncherScreens.h"

#include "content/screens/CanvasLauncherView.h"
#include "content/screens/LoadingOverlay.h"
#include "content/screens/UiParts.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "foundation/widgets/CanvasAdapter.h"
#include "foundation/boot/Launcher.h"

using namespace ui_parts;

namespace {

constexpr int kSortingOrder = 150;  // above the persistent canvas
constexpr const char* kChair = "ui/launcher_chair";
constexpr const char* kChairGo = "ui/launcher_chair_go";
constexpr glm::vec2 kChairPosition{0.0f, 20.0f};
constexpr glm::vec2 kChairSize{440.0f, 440.0f};

engine::RectTransform& ScreenCanvas(const char* name) {
  engine::RectTransform& root = engine::RectTransform::Create(name);
  root.gameObject().AddComponent<engine::Canvas>().sortingOrder = kSortingOrder;
  root.gameObject().AddComponent<engine::CanvasScaler>();
  root.gameObject().AddComponent<CanvasAdapter>();
  return root;
}

}  // namespace

void BuildBootSplash() {
  engine::RectTransform& canvas = ScreenCanvas("Splash");
  engine::RectTransform& backdrop = BuildLoadingBackdrop(canvas.transform(), "Backdrop", false);
  Picture("WheelChair", backdrop.transform(), kChair, kChairPosition, kChairSize);
}

void BuildLauncherScreen() {
  engine::RectTransform& canvas = ScreenCanvas("Launcher");
  const LoadingOverlay overlay = BuildLoadingOverlay(canvas.transform(), "Loading", false);
  engine::Transform& parts = overlay.root->transform();
  engine::Image& chair = Picture("WheelChair", parts, kChair, kChairPosition, kChairSize);
  // "Loading" ends just right of the middle; the dots follow it.
  overlay.label->alignment = engine::TextAnchor::MiddleRight;
  // The label is 600 wide around its centre, so its right edge is at -270 + 300 = 30. The dots'
  // box is 120 wide around 90 and starts at 90 - 60 = 30, so the two texts meet there.
  overlay.label->rectTransform().SetAnchoredPosition({-270.0f, -380.0f});
  engine::Text& dots = Label("Dots", parts, ".", 48, {90.0f, -380.0f}, {120.0f, 80.0f},
                             engine::TextAnchor::MiddleLeft);

  auto& view = canvas.gameObject().AddComponent<CanvasLauncherView>();
  view.loadingImg = overlay.bar;
  view.bicycle = overlay.rider;
  view.WheelChair = chair;
  view.Text = dots;
  // Called after WheelChair is set, since the view skips an unset part. The image already has this
  // art; the call also tells the LauncherView base its name.
  view.SetPicture(kChair);
  auto& launcher = canvas.gameObject().AddComponent<Launcher>();
  launcher.view = &view;
  launcher.WheelChair2 = kChairGo;
}
