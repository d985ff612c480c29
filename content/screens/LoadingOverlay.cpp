/*
 * Builds the loading look in two layers: the backdrop can be used alone, and the overlay adds the
 * bar, rider and label to it. Later children draw over earlier ones, so the order of the calls is
 * the order of the layers. The overlay returns plain pointers to the parts a caller drives, valid
 * while those objects live.
 */
#include "content/screens/LoadingOverlay.h"

#include "content/screens/UiParts.h"
#include "engine/core/GameObject.h"

using namespace ui_parts;

engine::RectTransform& BuildLoadingBackdrop(engine::Transform& parent, const char* name,
                                            bool seasonal) {
  engine::RectTransform& root = FullNode(name, parent);
  auto& back =
      Picture("Background", root.transform(), seasonal ? "ui/loading_bg_winter" : "ui/loading_bg",
              {0.0f, 0.0f}, {1080.0f, 1920.0f});
  // Stretched only now, because Picture picks the sprite's resolution from the fixed size. With
  // stretched anchors the size delta is added to the parent's size, so it must go back to zero.
  back.rectTransform().SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
  back.rectTransform().SetSizeDelta({0.0f, 0.0f});
  Label("Title", root.transform(), "Tumbra", 150, {0.0f, 420.0f}, {900.0f, 220.0f},
        engine::TextAnchor::MiddleCenter, {1.0f, 0.86f, 0.35f, 1.0f});
  return root;
}

LoadingOverlay BuildLoadingOverlay(engine::Transform& parent, const char* name, bool seasonal) {
  engine::RectTransform& root = BuildLoadingBackdrop(parent, name, seasonal);
  Picture("Frame", root.transform(), "ui/bar_frame", {0.0f, -280.0f}, {960.0f, 64.0f});
  engine::Image& fill =
      Picture("Fill", root.transform(), seasonal ? "ui/bar_fill_winter" : "ui/bar_fill",
              {0.0f, -280.0f}, {940.0f, 44.0f});
  fill.type = engine::Image::Type::Filled;
  fill.fillMethod = engine::Image::FillMethod::Horizontal;
  fill.fillOrigin = engine::Image::kLeft;
  // The fill's left end is at -470, so the rider starts centred 63 units before it, with its feet
  // near the frame's top edge.
  engine::Image& rider =
      Picture("Rider", root.transform(), seasonal ? "ui/rider_winter" : "ui/rider",
              {-533.0f, -174.0f}, {176.0f, 160.0f});
  engine::Text& label =
      Label("Loading", root.transform(), {}, 48, {0.0f, -380.0f}, {600.0f, 80.0f},
            engine::TextAnchor::MiddleCenter,
            seasonal ? engine::Color{0.1f, 0.23f, 0.4f, 1.0f} : engine::Color::white());
  label.localizationKey = "Loading";
  return {&root.gameObject(), &rider.rectTransform(), &fill, &label};
}
