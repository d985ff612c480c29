#pragma once

#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/PointerSource.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "tests/support/EngineTest.h"

namespace ui_test {

// A test with a headless screen, a root canvas on the reference resolution and a pointer
// driven by calls.
class UiTest : public testing_support::EngineTest {
 protected:
  explicit UiTest(glm::ivec2 screen = {540, 960}) {
    engine::RenderSystem::Ensure().SetScreenSize(screen);
    auto source = std::make_unique<engine::ManualPointerSource>();
    pointer_ = source.get();
    engine::EventSystem::current().SetPointerSource(std::move(source));
    canvas_ = &engine::RectTransform::Create("Canvas");
    canvas_->gameObject().AddComponent<engine::Canvas>();
    canvas_->gameObject().AddComponent<engine::CanvasScaler>();
  }

  // A child of `parent` (the canvas when null) with point anchors at the centre.
  engine::RectTransform& Box(const std::string& name, glm::vec2 position, glm::vec2 size,
                             engine::RectTransform* parent = nullptr) {
    engine::RectTransform& r =
        engine::RectTransform::Create(name, &(parent ? parent : canvas_)->transform());
    r.SetSizeDelta(size);
    r.SetAnchoredPosition(position);
    return r;
  }
  // The same with a raycast-target image.
  engine::RectTransform& Target(const std::string& name, glm::vec2 position, glm::vec2 size,
                                engine::RectTransform* parent = nullptr) {
    engine::RectTransform& r = Box(name, position, size, parent);
    r.gameObject().AddComponent<engine::Image>();
    return r;
  }

  // Screen pixels of a point of the canvas given from its centre, in canvas units.
  glm::vec2 Screen(glm::vec2 canvasFromCentre) const {
    const glm::vec2 screen = engine::RenderSystem::Ensure().screenSize();
    const float scale = canvas_->gameObject().GetComponent<engine::Canvas>()->scaleFactor();
    return screen * 0.5f + canvasFromCentre * scale;
  }

  void Tap(glm::vec2 canvasPoint) {
    pointer_->Press(Screen(canvasPoint));
    Frames(1);
    pointer_->Release();
    Frames(1);
  }

  engine::ManualPointerSource* pointer_ = nullptr;
  engine::RectTransform* canvas_ = nullptr;
};

// Writes the pointer events it receives into a shared log as "name:event".
class EventRecorder : public engine::Component,
                      public engine::IPointerDownHandler,
                      public engine::IPointerUpHandler,
                      public engine::IPointerClickHandler,
                      public engine::IPointerEnterHandler,
                      public engine::IPointerExitHandler,
                      public engine::IBeginDragHandler,
                      public engine::IDragHandler,
                      public engine::IEndDragHandler {
 public:
  std::vector<std::string>* log = nullptr;
  void OnPointerDown(engine::PointerEventData&) override { Add("down"); }
  void OnPointerUp(engine::PointerEventData&) override { Add("up"); }
  void OnPointerClick(engine::PointerEventData& e) override {
    Add("click");
    lastClickHit = e.pointerCurrentRaycast.gameObject;
  }
  void OnPointerEnter(engine::PointerEventData&) override { Add("enter"); }
  void OnPointerExit(engine::PointerEventData&) override { Add("exit"); }
  void OnBeginDrag(engine::PointerEventData&) override { Add("begindrag"); }
  void OnDrag(engine::PointerEventData&) override { Add("drag"); }
  void OnEndDrag(engine::PointerEventData&) override { Add("enddrag"); }
  engine::Ref<engine::GameObject> lastClickHit;

 private:
  void Add(const char* what) {
    if (log) log->push_back(gameObject().name() + ":" + what);
  }
};

// A recorder of presses and clicks only: no drag handler, so a drag goes to an ancestor.
class ClickRecorder : public engine::Component,
                      public engine::IPointerDownHandler,
                      public engine::IPointerUpHandler,
                      public engine::IPointerClickHandler {
 public:
  std::vector<std::string>* log = nullptr;
  void OnPointerDown(engine::PointerEventData&) override { Add("down"); }
  void OnPointerUp(engine::PointerEventData&) override { Add("up"); }
  void OnPointerClick(engine::PointerEventData&) override { Add("click"); }

 private:
  void Add(const char* what) {
    if (log) log->push_back(gameObject().name() + ":" + what);
  }
};

}  // namespace ui_test

namespace ui_test {

// Records only the pointer entering and leaving.
class HoverRecorder : public engine::Component,
                      public engine::IPointerEnterHandler,
                      public engine::IPointerExitHandler {
 public:
  std::vector<std::string>* log = nullptr;
  void OnPointerEnter(engine::PointerEventData&) override {
    log->push_back(gameObject().name() + ":enter");
  }
  void OnPointerExit(engine::PointerEventData&) override {
    log->push_back(gameObject().name() + ":exit");
  }
};

}  // namespace ui_test
