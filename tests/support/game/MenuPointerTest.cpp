/*
 * Taps menu objects through a pointer source the test controls, with the event system handling
 * press and release as frames run.
 */
#include "tests/support/game/MenuPointerTest.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/PointerSource.h"
#include "engine/ui/RectTransform.h"

MenuPointerTest::MenuPointerTest() {
  engine::RenderSystem::Ensure().SetScreenSize({540, 960});
  auto source = std::make_unique<engine::ManualPointerSource>();
  // The raw pointer is taken before the move hands ownership to the event system.
  pointer_ = source.get();
  engine::EventSystem::current().SetPointerSource(std::move(source));
  if (engine::SceneManager::BuildIndexOf("gameplay") < 0)
    engine::SceneManager::AddToBuildList("gameplay", [](engine::Scene&) {});
}

void MenuPointerTest::Tap(const engine::Transform* object) {
  ASSERT_NE(object, nullptr);
  ASSERT_TRUE(object->gameObject().activeInHierarchy()) << object->gameObject().name();
  const engine::Rect rect = object->gameObject().GetComponent<engine::RectTransform>()->worldRect();
  // The middle of the rectangle: x 100 and width 80 press at 140.
  pointer_->Press({rect.x + rect.width * 0.5f, rect.y + rect.height * 0.5f});
  // A frame runs between press and release so that the two do not fall into one update.
  Frames(1, 0.02f);
  pointer_->Release();
  Frames(2, 0.02f);
}

const engine::Transform* MenuPointerTest::Find(const char* name) const {
  return hub().menuUI->parent()->FindDeep(name);
}
