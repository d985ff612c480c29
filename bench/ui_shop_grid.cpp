// A shop screen of 300 canvas widgets (100 cells of a background, an icon and a price, in a
// grid inside a scroll view): per-frame cost of its layout, of hit testing, and of drawing
// it with the software renderer at the default window size.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/PointerSource.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"

namespace {

constexpr float kFrameSeconds = 1.0f / 60.0f;
constexpr int kCells = 100;

// Handles into the built scene, none of them owning: the pointer source belongs to the event
// system, the other two to their game objects.
struct ShopScreen {
  engine::RectTransform* content = nullptr;
  engine::ScrollRect* scroll = nullptr;
  engine::ManualPointerSource* pointer = nullptr;
};

ShopScreen BuildShop() {
  using engine::RectTransform;
  ShopScreen shop;
  auto source = std::make_unique<engine::ManualPointerSource>();
  // The raw pointer has to be taken before the move below, which leaves source null.
  shop.pointer = source.get();
  engine::EventSystem::current().SetPointerSource(std::move(source));

  RectTransform& canvas = RectTransform::Create("Canvas");
  canvas.gameObject().AddComponent<engine::Canvas>();
  canvas.gameObject().AddComponent<engine::CanvasScaler>();
  RectTransform& view = RectTransform::Create("View", &canvas.transform());
  view.SetAnchors({0, 0}, {1, 1});
  // With anchors stretched over the canvas, the negative delta makes the view 80 units narrower
  // and 400 shorter than the canvas.
  view.SetSizeDelta({-80, -400});
  view.gameObject().AddComponent<engine::Image>().color = {0.1f, 0.1f, 0.2f, 1};
  view.gameObject().AddComponent<engine::RectMask2D>();
  RectTransform& content = RectTransform::Create("Content", &view.transform());
  // Anchors and pivot on the view's top edge make the list hang down from there, so a positive y
  // offset scrolls it up.
  content.SetAnchors({0, 1}, {1, 1});
  content.SetPivot({0.5f, 1});
  // 100 cells in 3 columns need 34 rows, each a cell of 280 plus a gap of 20, which gives 10,200
  // units.
  content.SetSizeDelta({0, 34 * 300});
  auto& grid = content.gameObject().AddComponent<engine::GridLayoutGroup>();
  grid.cellSize = {300, 280};
  grid.spacing = {20, 20};
  grid.constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
  grid.constraintCount = 3;
  grid.childAlignment = engine::TextAnchor::UpperCenter;

  auto iconTexture = engine::Texture::Create(64, 64);
  auto icon = engine::Sprite::Create(iconTexture);
  for (int i = 0; i < kCells; ++i) {
    RectTransform& cell = RectTransform::Create("Cell" + std::to_string(i), &content.transform());
    auto& back = cell.gameObject().AddComponent<engine::Image>();
    back.type = engine::Image::Type::Sliced;
    back.color = {0.9f, 0.8f, 0.3f, 1};
    RectTransform& iconRect = RectTransform::Create("Icon", &cell.transform());
    iconRect.SetSizeDelta({180, 180});
    iconRect.SetAnchoredPosition({0, 30});
    auto& iconImage = iconRect.gameObject().AddComponent<engine::Image>();
    iconImage.sprite = icon;
    iconImage.preserveAspect = true;
    // Icon and price ignore raycasts, so a hit anywhere on a cell falls through to its background
    // image.
    iconImage.raycastTarget = false;
    RectTransform& priceRect = RectTransform::Create("Price", &cell.transform());
    priceRect.SetAnchors({0, 0}, {1, 0});
    priceRect.SetPivot({0.5f, 0});
    priceRect.SetSizeDelta({-20, 60});
    auto& price = priceRect.gameObject().AddComponent<engine::Text>();
    price.text = std::to_string(500 + i * 50);
    price.fontSize = 44;
    price.alignment = engine::TextAnchor::MiddleCenter;
    price.raycastTarget = false;
  }
  shop.content = &content;
  shop.scroll = &view.gameObject().AddComponent<engine::ScrollRect>();
  shop.scroll->content = &content;
  shop.scroll->horizontal = false;
  return shop;
}

// A frame without pixels: layout, the pointer events of a drag through the list, tweens.
void BM_ShopGridFrameLayoutAndEvents(benchmark::State& state) {
  engine::Engine engine;
  ShopScreen shop = BuildShop();
  // The first frame lays out the grid, so the press below lands on widgets that already have their
  // places.
  engine.Frame(kFrameSeconds);
  float y = 300.0f;
  shop.pointer->Press({270, y});
  for (auto _ : state) {
    // The pointer stays pressed for the whole run: y climbs by 7 from 300 to 706, then jumps back
    // to 300, so the drag keeps moving.
    y = y > 700.0f ? 300.0f : y + 7.0f;
    shop.pointer->MoveTo({270, y});
    engine.Frame(kFrameSeconds);
  }
  // Three widgets a cell: background, icon and price.
  state.SetItemsProcessed(state.iterations() * kCells * 3);
}
BENCHMARK(BM_ShopGridFrameLayoutAndEvents)->Unit(benchmark::kMicrosecond);

// Hit tests of the laid-out screen at points spread over it.
void BM_ShopGridHitTest(benchmark::State& state) {
  engine::Engine engine;
  BuildShop();
  engine.Frame(kFrameSeconds);
  engine::UiSystem& ui = *engine::UiSystem::Find();
  int hits = 0;
  for (auto _ : state) {
    for (int i = 0; i < 64; ++i) {
      // The remainders keep the points inside 540 by 960 while the steps of 37 and 91 scatter
      // them: i = 1 gives (37, 91), i = 15 gives (15, 405).
      const glm::vec2 p{static_cast<float>((i * 37) % 540), static_cast<float>((i * 91) % 960)};
      hits += ui.Raycast(p).object != nullptr;
    }
  }
  // Using the count keeps the compiler from dropping the raycasts as dead work.
  benchmark::DoNotOptimize(hits);
  state.SetItemsProcessed(state.iterations() * 64);
}
BENCHMARK(BM_ShopGridHitTest)->Unit(benchmark::kMicrosecond);

// A whole frame drawn by the software renderer at 540 x 960, scrolling a little each frame.
void BM_ShopGridFrameDrawn(benchmark::State& state) {
  engine::Engine engine;
  // The software screen is chosen before the first frame, so the untimed frame below already draws
  // through it.
  engine::RenderSystem::Ensure().UseSoftwareScreen();
  ShopScreen shop = BuildShop();
  engine.Frame(kFrameSeconds);
  float offset = 0.0f;
  for (auto _ : state) {
    // The offset grows by 13 up to 2002 and then restarts at 0, well within the list's 10,200
    // units, so there are rows to draw throughout.
    offset = offset > 2000.0f ? 0.0f : offset + 13.0f;
    shop.content->SetAnchoredPosition({0, offset});
    engine.Frame(kFrameSeconds);
  }
  state.SetItemsProcessed(state.iterations() * kCells * 3);
}
BENCHMARK(BM_ShopGridFrameDrawn)->Unit(benchmark::kMicrosecond);

}  // namespace
