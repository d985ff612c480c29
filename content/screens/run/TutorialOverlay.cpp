/*
 * Builds the tutorial's layer over the run's HUD and prepares the controls it points at. The
 * dimmed layer, the shower box, the play card and the hand are created in that order under one
 * root, and each is stored in the Tutorial component. Controls taken from the references are then
 * tagged as targets. Last, the component gets a function that supplies its sequences by number.
 */
#include "content/screens/run/TutorialOverlay.h"

#include "content/screens/UiParts.h"
#include "content/screens/run/IngameParts.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "foundation/lists/GridItem.h"
#include "foundation/widgets/AnimatedButton.h"
#include "gameplay/screens/IngameRefs.h"
#include "gameplay/tutorial/Tutorial.h"
#include "gameplay/tutorial/TutorialSequences.h"

namespace {

constexpr const char* kFirstItem = "FirstItem";
constexpr engine::Color kBlocked{0.03f, 0.02f, 0.1f, 0.6f};  // the popups' mask, lighter

// The hand points at the control itself.
void MarkTarget(engine::GameObject* control) {
  // Accepts null, since a control may be absent, and keeps a tag that is already set, so a control
  // in use under another tag isn't relabelled.
  if (control && control->tag().empty()) control->SetTag(kFirstItem);
}

}  // namespace

engine::Transform& BuildTutorialOverlay(engine::Transform& canvas, IngameRefs& refs) {
  engine::RectTransform& root = ui_parts::FullNode("Tutorial", canvas);
  auto& tutorial = root.gameObject().AddComponent<Tutorial>();
  // Only state1 is replaced here; the layer below starts in the component's own state2 colour.
  tutorial.state1 = kBlocked;
  engine::Image& layer = ui_parts::Dim("Bg", root.transform(), tutorial.state2);
  // The layer starts out letting taps through to the HUD beneath it.
  layer.raycastTarget = false;
  tutorial.bg = layer;
  tutorial.showerBox = &ui_parts::FullNode("ShowerBox", root.transform()).transform();

  // The first run's start card: its button is the play step's target and hides itself.
  AnimatedButton& play =
      ingame_parts::WideButton("TutorialPlay", root.transform(), "ui/button_green",
                               "ui/ingame/icon_play", {0.0f, 0.0f}, {420.0f, 150.0f}, "Play");
  play.builtOnClick().Subscribe(play, [&object = play.gameObject()] { object.SetActive(false); });
  play.gameObject().SetActive(false);
  MarkTarget(&play.gameObject());
  tutorial.playButton = play;

  engine::Image& hand = ui_parts::Picture("Hand", root.transform(), "ui/ingame/tutorial_hand",
                                          {0.0f, 0.0f}, {100.0f, 120.0f});
  hand.raycastTarget = false;
  hand.gameObject().SetActive(false);
  auto* handRect = hand.gameObject().GetComponent<engine::RectTransform>();
  handRect->SetPivot({0.5f, 0.0f});  // its fingertip: the ranges are measured from the tip
  tutorial.indicator = handRect;

  // The power bar's launch button is its own list item.
  if (::PowerBarEvent* launch = refs.PowerBarEvent()) {
    // Added only when missing, so the launch button never ends up with two GridItems.
    if (!launch->gameObject().GetComponent<GridItem>())
      launch->gameObject().AddComponent<GridItem>();
    MarkTarget(&launch->gameObject());
  }
  for (engine::GameObject* control :
       {refs.HomeBtn(), refs.Kit2Btn(), refs.VehicleBtn(), refs.CustomFaceBtn()})
    MarkTarget(control);

  // Sequence 1 needs its play card on screen, so the card is activated before the steps are made;
  // other numbers go straight to TutorialSequence.
  tutorial.sequences = [](Tutorial& t, int sequence) {
    if (sequence == 1)
      if (AnimatedButton* start = t.playButton.get()) start->gameObject().SetActive(true);
    return TutorialSequence(t, sequence);
  };
  return root.transform();
}
