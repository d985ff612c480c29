/*
 * Checks widgets and panels one at a time: button presses, paging, an icon's flight, canvas
 * scaling, room for a banner, the language panel, panel animations and the frame-time text. Where
 * a widget talks to outside code, the test subscribes to a hook (FoundationHooks, ScreenHooks) or
 * registers its own implementation with a Seam. Timing is set by counting frames, of 1/60 s unless
 * a test passes another step.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/Screen.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "foundation/widgets/AnimatedButton.h"
#include "foundation/screens/BannerRoom.h"
#include "foundation/widgets/CanvasAdapter.h"
#include "foundation/widgets/EffectJump.h"
#include "foundation/wiring/FoundationHooks.h"
#include "foundation/screens/LangPanel.h"
#include "foundation/lists/NextPage.h"
#include "foundation/screens/ScreenHooks.h"
#include "foundation/wiring/Seam.h"
#include "foundation/widgets/ShowFps.h"
#include "foundation/widgets/TravelingCanvas.h"
#include "tests/support/EngineTest.h"

namespace {

using UtilitiesTest = testing_support::EngineTest;

TEST_F(UtilitiesTest, AnAnimatedButtonShrinksWhilePressedAndClicksOnRelease) {
  std::vector<std::string> sounds;
  engine::GameObject* object = engine::GameObject::Create("button");
  FoundationHooks::playEffect().Subscribe(
      *object, [&](const std::string& clip, float) { sounds.push_back(clip); });
  auto& button = object->AddComponent<AnimatedButton>();
  button.tf = &object->transform();
  int clicks = 0;
  button.onClick().Subscribe([&] { ++clicks; });
  engine::PointerEventData data;

  button.OnPointerDown(data);
  button.OnPointerDown(data);  // a second press does not shrink it again
  EXPECT_FLOAT_EQ(object->transform().localScale().x, 0.9f);
  button.OnPointerUp(data);
  EXPECT_FLOAT_EQ(object->transform().localScale().x, 1.0f);
  // Two presses and one release give a single click and a single sound.
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(sounds, std::vector<std::string>{"btn_Click"});

  button.interactable = false;
  button.OnPointerDown(data);
  button.OnPointerUp(data);
  EXPECT_FLOAT_EQ(object->transform().localScale().x, 1.0f);
  EXPECT_EQ(clicks, 1);

  button.interactable = true;
  // A release needs tf to click, while Press() clicks without it, so the count moves from 1 to 2
  // on the last call.
  button.tf.Reset();
  button.OnPointerDown(data);
  button.OnPointerUp(data);
  EXPECT_EQ(clicks, 1) << "without tf a release never clicks";
  button.Press();
  EXPECT_EQ(clicks, 2);
}

TEST_F(UtilitiesTest, NextPageStaysWithinItsGrid) {
  auto& pager = engine::GameObject::Create("pager")->AddComponent<NextPage>();
  pager.grid = &engine::RectTransform::Create("grid");
  pager.pageSize = 500.0f;
  pager.fullSize = 1000.0f;
  // Each page moves the grid by pageSize: 0 to -500 to -1000. The third step would reach -1500 and
  // stops at -fullSize; 40 frames let one move finish before the next.
  for (float expected : {-500.0f, -1000.0f, -1000.0f}) {
    pager.ChangePage(1);
    Frames(40);
    EXPECT_FLOAT_EQ(pager.grid->anchoredPosition().x, expected);
  }
  pager.ChangePage(-1);
  Frames(40);
  EXPECT_FLOAT_EQ(pager.grid->anchoredPosition().x, -500.0f);
}

TEST_F(UtilitiesTest, AFlightLandsOnItsDestinationOrEndsWhenItIsGone) {
  for (bool destroyed : {false, true}) {
    SCOPED_TRACE(destroyed ? "destination destroyed" : "lands");
    engine::Time::SetTimeScale(0.0f);  // real time
    engine::GameObject* target = engine::GameObject::Create("target");
    target->transform().SetPosition({100.0f, 50.0f, 0.0f});
    auto& jump = engine::GameObject::Create("icon")->AddComponent<EffectJump>();
    int returned = 0, events = 0;
    // Pool return and end callback are counted apart: both have to run once, whether the icon
    // lands or loses its target mid-flight.
    jump.returnToPool = [&](EffectJump&) { ++returned; };
    jump.Jump(0, {0.0f, 0.0f, 0.0f}, &target->transform(), 10.0f, 40.0f, 0.5f, [&] { ++events; });
    // 15 frames are half of the 0.5 s flight, where a straight line from 0 to 50 would be at 25.
    Frames(15);
    EXPECT_GT(jump.transform().position().y, 25.0f) << "the arc rises above the straight line";
    if (destroyed) {
      engine::Object::Destroy(target);
      Frames(1);
    }
    Frames(30);
    EXPECT_EQ(events, 1);
    EXPECT_EQ(returned, 1);
    if (!destroyed) {
      EXPECT_EQ(jump.transform().position(), glm::vec3(100.0f, 50.0f, 0.0f));
    }
  }
}

TEST_F(UtilitiesTest, CanvasesMatchHeightOnWideScreens) {
  struct Case {
    int width, height;
    float adapter, mobile;
  };
  // The aspect ratios are 0.56, 1.04 and 2. CanvasAdapter already matches height (1) at 1.04,
  // MoveMobile not until some ratio above that. Resolution and scaler must come first, because the
  // result is read right after the component is added, with no frame between.
  for (const Case& c :
       {Case{540, 960, 0.0f, 0.0f}, Case{1000, 960, 1.0f, 0.0f}, Case{2000, 1000, 1.0f, 1.0f}}) {
    engine::Screen::SetResolution(c.width, c.height);
    engine::GameObject* canvas = engine::GameObject::Create("canvas");
    auto& scaler = canvas->AddComponent<engine::CanvasScaler>();
    canvas->AddComponent<CanvasAdapter>();
    EXPECT_EQ(scaler.matchWidthOrHeight, c.adapter) << c.width;
    engine::GameObject* other = engine::GameObject::Create("canvas");
    auto& otherScaler = other->AddComponent<engine::CanvasScaler>();
    other->AddComponent<MoveMobile>();
    EXPECT_EQ(otherScaler.matchWidthOrHeight, c.mobile) << c.width;
  }
}

class ReadyBanner : public BannerRoom {
 public:
  bool IsBannerReady() const override { return true; }
  float GetHeightBanner() const override { return 150.0f; }
};

TEST_F(UtilitiesTest, TheCanvasMakesRoomForTheBannerOnce) {
  auto& canvas = engine::GameObject::Create("TravelingCanvas")->AddComponent<TravelingCanvas>();
  engine::RectTransform& panel = engine::RectTransform::Create("panel");
  panel.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
  panel.SetOffsetMin({10.0f, 20.0f});
  panel.SetOffsetMax({-10.0f, -20.0f});
  canvas.panels = {&panel};
  canvas.bannerBGObj = engine::GameObject::Create("bannerBG");
  canvas.bannerBGObj->SetActive(false);
  // Two frames pass without a ready banner, and no room may be made.
  Frames(2);
  EXPECT_FALSE(canvas.bannerRoomMade());
  Seam<BannerRoom>::Register(std::make_unique<ReadyBanner>());
  Frames(1);
  // The seam is static, so the banner is taken out again before the checks and does not reach a
  // later test.
  Seam<BannerRoom>::Register(nullptr);
  EXPECT_TRUE(canvas.bannerBGObj->activeSelf());
  // The sides keep their 10, the bottom inset of 20 goes to 0, and the top inset becomes the
  // banner's height of 150.
  EXPECT_EQ(panel.offsetMin(), glm::vec2(10.0f, 0.0f));
  EXPECT_EQ(panel.offsetMax(), glm::vec2(-10.0f, -150.0f));

  int opened = 0;
  ScreenHooks::coinBarClicked().Subscribe(canvas, [&] { ++opened; });
  canvas.CoinBarOnClick();
  EXPECT_EQ(opened, 1);
}

TEST_F(UtilitiesTest, TheLanguagePanelRecordsThatItWasOpened) {
  engine::GameObject* object = engine::GameObject::Create("LangPanel");
  auto& panel = object->AddComponent<LangPanel>();
  panel.panelToToggle = engine::GameObject::Create("languages");
  // The panel hides the list in its first frame; the preference is written by Toggle(), not by
  // that start.
  Frames(1);
  EXPECT_FALSE(panel.panelToToggle->activeSelf());
  EXPECT_EQ(engine::PlayerPrefs::GetInt("SelectedLang?", 0), 0);
  panel.Toggle();
  EXPECT_TRUE(panel.panelToToggle->activeSelf());
  EXPECT_EQ(engine::PlayerPrefs::GetInt("SelectedLang?", 0), 1);
  panel.Toggle();
  EXPECT_FALSE(panel.panelToToggle->activeSelf());
}

// Counts calls and plays nothing, so the panel's timing can come only from the duration fields.
class Slide : public UIElementAnim {
 public:
  int shows = 0, hides = 0;
  void Show() override { ++shows; }
  void Hide() override { ++hides; }
};

TEST_F(UtilitiesTest, APanelCallsBackAfterItsLongestAnimation) {
  engine::GameObject* object = engine::GameObject::Create("panel");
  auto& panel = object->AddComponent<PanelBase>();
  auto& quick = object->AddComponent<Slide>();
  auto& slow = object->AddComponent<Slide>();
  slow._durationHide = 0.5f;
  panel.m_elementAnims = {&quick, &slow};
  object->SetActive(false);
  int shown = 0, hidden = 0;
  panel.ActiveMe([&] { ++shown; });
  EXPECT_TRUE(object->activeSelf());
  // 25 frames are 0.42 s and 31 are 0.52 s, so each callback is due about half a second in.
  // Opening gets there on the default durations; for closing, slow sets 0.5 s and the panel stays
  // active until then.
  Frames(25);
  EXPECT_EQ(shown, 0);
  Frames(6);
  EXPECT_EQ(shown, 1);
  panel.DeActiveMe([&] { ++hidden; });
  Frames(25);
  EXPECT_TRUE(object->activeSelf());
  Frames(6);
  EXPECT_EQ(hidden, 1);
  EXPECT_FALSE(object->activeSelf());
  EXPECT_EQ(quick.shows + quick.hides, 2);
}

TEST_F(UtilitiesTest, TheFrameTimeDisplaySmoothsRealFrameTime) {
  auto& fps = engine::GameObject::Create("fps")->AddComponent<ShowFps>();
  EXPECT_EQ(engine::Application::targetFrameRate(), 60);
  engine::Time::SetTimeScale(0.0f);
  // The displayed time is smoothed, so 200 equal frames let it settle at 0.02 s: 20.0 ms, or 1 /
  // 0.02 = 50 fps.
  Frames(200, 0.02f);
  EXPECT_NEAR(fps.deltaTime, 0.02f, 1e-4f);
  EXPECT_EQ(fps.text(), "20.0 ms (50 fps)");
  EXPECT_EQ(ShowFps::FontSize(960), 38);
}

}  // namespace
