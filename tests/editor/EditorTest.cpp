/*
 * Gives the editor tests a fixed screen, a pointer driven from code and short ways to load scenes,
 * place objects and send gestures. The constructor installs the pointer source, and Drag, Tap and
 * TapObject then feed it and run frames so that the event system sees each step. Scene loads run
 * over several frames, so FinishLoad has to come before the new scene's objects are used.
 */
#include "tests/editor/EditorTest.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "foundation/scenes/LoadUIAsync.h"

EditorTest::EditorTest() {
  engine::RenderSystem::Ensure().SetScreenSize({540, 960});
  auto source = std::make_unique<engine::ManualPointerSource>();
  // The plain pointer is taken before the move, because the event system owns the source
  // afterwards.
  pointer_ = source.get();
  engine::EventSystem::current().SetPointerSource(std::move(source));
}

void EditorTest::FinishLoad() {
  LoadUIAsync* loader = LoadUIAsync::instance();
  // The cap of 300 frames, 6 seconds at this step, keeps a load that never ends from hanging the
  // test.
  for (int i = 0; i < 300 && loader && loader->loading(); ++i) Frames(1, 0.02f);
  Frames(2, 0.02f);
}

void EditorTest::OpenNewMap(const std::string& name) {
  LoadUIAsync::instance()->LoadMapEditor(-1, name);
  FinishLoad();
}

MapSave& EditorTest::maps() const {
  return *MapSave::Instance();
}

MapEditorPointerHandler& EditorTest::handler() const {
  return *MapEditorPointerHandler::Find();
}

EditedObjectInfo& EditorTest::Place(DataClasses::Type type, glm::vec2 position, glm::vec2 scale,
                                    float angle) {
  engine::GameObject* object = maps().PlaceObject(type);
  EXPECT_NE(object, nullptr);
  engine::Transform& t = object->transform();
  t.SetPosition({position, 0.0f});
  t.SetLocalScale({scale, 1.0f});
  t.SetLocalEulerAngles({0.0f, 0.0f, angle});
  return *object->GetComponentInChildren<EditedObjectInfo>(true);
}

glm::vec2 EditorTest::ScreenOf(glm::vec2 world) const {
  const glm::vec3 p = engine::Camera::main()->WorldToScreenPoint({world, 0.0f});
  return {p.x, p.y};
}

void EditorTest::Drag(glm::vec2 from, glm::vec2 delta, int steps) {
  pointer_->Press(from);
  Frames(1, 0.02f);
  for (int i = 1; i <= steps; ++i) {
    // Each point is computed from the start rather than added up, so the last move lands exactly
    // on from + delta.
    pointer_->MoveTo(from + delta * (static_cast<float>(i) / static_cast<float>(steps)));
    Frames(1, 0.02f);
  }
  pointer_->Release();
  Frames(1, 0.02f);
}

void EditorTest::Tap(glm::vec2 at) {
  pointer_->Press(at);
  // Press and release need a frame each; set within one frame, the press could go unnoticed.
  Frames(1, 0.02f);
  pointer_->Release();
  Frames(1, 0.02f);
}

void EditorTest::TapObject(const engine::Transform* object) {
  ASSERT_NE(object, nullptr);
  const engine::Rect rect = object->gameObject().GetComponent<engine::RectTransform>()->worldRect();
  Tap({rect.x + rect.width * 0.5f, rect.y + rect.height * 0.5f});
  Frames(1, 0.02f);
}
