/*
 * Points the local clock at a member that is read on each call, so a later SetNow takes effect at
 * once.
 */
#include "tests/first_generation_ui/FirstGenerationTest.h"

#include "engine/core/SceneManager.h"

FixedDay::FixedDay() : now_(LocalDateTime{2024, 3, 7, 9, 5, 0}.ToTimePoint()) {
  LocalClock::SetNowSource([this] { return now_; });
}

FixedDay::~FixedDay() {
  LocalClock::SetNowSource({});
}

void FirstGenerationTest::OpenScene() {
  engine::SceneManager::LoadScene("first-generation-menu");
  Frames(2, 0.02f);
}
