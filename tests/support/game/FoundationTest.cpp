/*
 * Pins the local clock to a settable moment and builds a coin pane and player store by hand.
 */
#include "tests/support/game/FoundationTest.h"

FoundationTest::FoundationTest() : now_(LocalDateTime{2024, 3, 7, 9, 5, 0}.ToTimePoint()) {
  // The source reads now_ on each call, so assigning now_ in a test moves the clock.
  LocalClock::SetNowSource([this] { return now_; });
}

FoundationTest::~FoundationTest() {
  // The source holds this and must not outlive the fixture.
  LocalClock::SetNowSource({});
}

PlayerPersistentData& FoundationTest::MakeStore() {
  engine::GameObject* pane = engine::GameObject::Create("CoinPane");
  engine::GameObject* text = engine::GameObject::Create("CoinText", &pane->transform());
  auto& coinPane = pane->AddComponent<CoinPane>();
  coinPane.coinText = &text->AddComponent<TextLabel>();
  coinPane_ = pane;
  coinLabel_ = coinPane.coinText;
  auto& store =
      engine::GameObject::Create("PlayerPersistentData")->AddComponent<PlayerPersistentData>();
  Frames(1);  // runs Start
  return store;
}
