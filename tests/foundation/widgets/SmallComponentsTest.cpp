/*
 * Checks small components: a toggled pane, per-frame movers, a self-registering colour store, the
 * coin text, the text search of Helper and the tween clean-up of UIElementAnim. The tests build
 * their objects through GameObject::Create and AddComponent, then call the component directly or
 * run frames. Destruction is checked a frame after Destroy(), since it does not have to take
 * effect within the call.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "foundation/widgets/AutoDestroy.h"
#include "foundation/widgets/CoinPane.h"
#include "foundation/widgets/ColorStorage.h"
#include "foundation/wiring/Helper.h"
#include "foundation/widgets/PosVehicle.h"
#include "foundation/widgets/RotateEffect_2.h"
#include "foundation/widgets/Show.h"
#include "foundation/widgets/TextLabel.h"
#include "foundation/screens/UIElementAnim.h"
#include "tests/support/EngineTest.h"

namespace {

using SmallComponentsTest = testing_support::EngineTest;

TEST_F(SmallComponentsTest, ShowFlipsItsPaneOnEachClick) {
  auto& show = engine::GameObject::Create("button")->AddComponent<Show>();
  show.pane = engine::GameObject::Create("pane");
  show.pane->SetActive(false);
  for (const bool shown : {true, false, true}) {
    show.ShowOnClick();
    EXPECT_EQ(show.pane->activeSelf(), shown);
    EXPECT_EQ(show.isOn, shown);
  }
  // Three clicks leave isOn true, so the fourth, made after the pane is destroyed, has to bring it
  // to false.
  engine::Object::Destroy(show.pane.get());
  Frames(1);
  show.ShowOnClick();  // the pane is gone: only the flag flips
  EXPECT_FALSE(show.isOn);
}

// The per-frame behaviours on game time: running, paused and in slow motion.
TEST_F(SmallComponentsTest, PerFrameBehavioursFollowGameTime) {
  struct Case {
    float timeScale;
    float turned;    // degrees after one real second
    bool destroyed;  // a 0.5 s auto-destroy is due
  };
  // One real second runs as 50 frames of 0.02 s. At scale 0.25 that is 0.25 s of game time: 30
  // degrees a second gives 7.5, and the 0.5 s auto-destroy is not yet due.
  for (const Case& c :
       {Case{1.0f, 30.0f, true}, Case{0.0f, 0.0f, false}, Case{0.25f, 7.5f, false}}) {
    SCOPED_TRACE(c.timeScale);
    Relaunch();
    auto& spinner = engine::GameObject::Create("spinner")->AddComponent<RotateEffect_2>();
    engine::RectTransform& vehicle = engine::RectTransform::Create("vehicle");
    vehicle.gameObject().AddComponent<PosVehicle>();
    vehicle.SetAnchoredPosition({120.0f, 400.0f});
    engine::GameObject* effect = engine::GameObject::Create("effect");
    effect->AddComponent<AutoDestroy>().timeDestroy = 0.5f;
    // The Ref reads as false once its object is destroyed, where the raw pointer would dangle.
    engine::Ref<engine::GameObject> effectRef = effect;
    engine::Time::SetTimeScale(c.timeScale);
    Frames(50, 0.02f);
    EXPECT_NEAR(spinner.transform().localEulerAngles().z, c.turned, 0.5f);
    // The height goes to -63 at all three scales, the paused one included, while x stays as set.
    EXPECT_EQ(vehicle.anchoredPosition(), glm::vec2(120.0f, -63.0f));
    EXPECT_EQ(!effectRef, c.destroyed);
  }
}

TEST_F(SmallComponentsTest, TheFirstColourStoreStaysRegistered) {
  EXPECT_EQ(ColorStorage::Instance(), nullptr);
  auto& first = engine::GameObject::Create("colors")->AddComponent<ColorStorage>();
  auto& second = engine::GameObject::Create("colors")->AddComponent<ColorStorage>();
  EXPECT_EQ(ColorStorage::Instance(), &first);
  engine::Object::Destroy(&first.gameObject());
  Frames(1);
  // The second store is still alive here, yet the accessor gives null: losing the first does not
  // promote another.
  EXPECT_EQ(ColorStorage::Instance(), nullptr);
  (void)second;
}

TEST_F(SmallComponentsTest, TheCoinPaneShowsTheStoredCoinsWhenEnabled) {
  engine::GameObject* pane = engine::GameObject::Create("CoinPane");
  auto& coinPane = pane->AddComponent<CoinPane>();
  coinPane.coinText =
      &engine::GameObject::Create("text", &pane->transform())->AddComponent<TextLabel>();
  for (const auto& [stored, shown] : {std::pair{42, "42"}, std::pair{-3, "0"}}) {
    engine::PlayerPrefs::SetInt("Coin", stored);
    // The text is refreshed on enabling, so the pane goes off and on after each write; a stored -3
    // is shown as 0.
    pane->SetActive(false);
    pane->SetActive(true);
    EXPECT_EQ(coinPane.coinText->text(), shown) << stored;
  }
}

TEST_F(SmallComponentsTest, HelperFindsTextsDepthFirst) {
  engine::RectTransform& root = engine::RectTransform::Create("root");
  auto text = [](const char* name, engine::Transform& parent, const char* key) {
    engine::Text& t =
        engine::RectTransform::Create(name, &parent).gameObject().AddComponent<engine::Text>();
    t.localizationKey = key;
    return &t.transform();
  };
  // The tree is a (a1, plain) and b (b1). Depth first puts a1 before b; plain carries no Text and
  // is in neither list, and FindDeepChildren1 keeps just the texts made with the keys Claim and
  // OK.
  engine::Transform* a = text("a", root.transform(), "");
  text("a1", *a, "Claim");
  engine::RectTransform::Create("plain", a);
  engine::Transform* b = text("b", root.transform(), "OK");
  b->gameObject().SetActive(false);  // inactive texts count too
  text("b1", *b, "");
  std::vector<std::string> all, phrases;
  for (const engine::Text* t : Helper::FindDeepChildren(root.transform()))
    all.push_back(t->gameObject().name());
  for (const engine::Text* t : Helper::FindDeepChildren1(root.transform()))
    phrases.push_back(t->gameObject().name());
  EXPECT_EQ(all, (std::vector<std::string>{"a", "a1", "b", "b1"}));
  EXPECT_EQ(phrases, (std::vector<std::string>{"a1", "b"}));
}

class Fader : public UIElementAnim {
 public:
  void Show() override {
    // The tween has to be stored in _tweener, the handle that is ended when the component is
    // disabled.
    _tweener = engine::DOAnchorPosX(*gameObject().GetComponent<engine::RectTransform>(), 100.0f,
                                    _durationShow);
  }
  void Hide() override {}
};

TEST_F(SmallComponentsTest, AnElementAnimationEndsItsTweenWhenDisabled) {
  engine::RectTransform& rect = engine::RectTransform::Create("element");
  auto& fader = rect.gameObject().AddComponent<Fader>();
  fader.Show();
  Frames(6);
  // Sampled after 0.1 s; ending the tween must freeze the element here and not jump it to the
  // target of 100.
  const float x = rect.anchoredPosition().x;
  EXPECT_GT(x, 0.0f);
  fader.SetEnabled(false);
  EXPECT_FALSE(fader._tweener.IsActive());
  Frames(60);
  EXPECT_EQ(rect.anchoredPosition().x, x);
}

}  // namespace
