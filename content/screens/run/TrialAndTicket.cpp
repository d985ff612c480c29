/*
 * Builds the free-trial offer with its status line, and the badge of the vehicle ticket. In both,
 * the logic component sits on a holder of its own, apart from the visible objects, which start out
 * of sight. The builders create those objects, store them in the component's fields and pass
 * button taps back to it through a checked Ref. The trial offer also receives the item picker, and
 * the ticket's holder is handed to the run's references.
 */
#include "content/screens/run/TrialAndTicket.h"

#include "content/screens/UiParts.h"
#include "content/screens/run/IngameParts.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "gameplay/screens/IngameRefs.h"
#include "gameplay/screens/Recycled_IngameShopUI.h"
#include "gameplay/screens/TicketTime.h"
#include "gameplay/screens/WatchForFreeTrialItem.h"

using namespace ingame_parts;

void BuildTrialOffer(engine::Transform& canvas, Recycled_IngameShopUI& picker, glm::vec2 statusAt) {
  engine::GameObject& holder = *engine::GameObject::Create("FreeTrial", &canvas);
  holder.AddComponent<engine::RectTransform>();
  auto& offer = holder.AddComponent<WatchForFreeTrialItem>();
  // The offer works on the picker it is given, so the picker has to be built before this call.
  offer.ingameShopUI = picker;

  // The status line, under the score while a trial lasts.
  engine::Image& status = ui_parts::Picture("TrialStatus", canvas, "ui/shop/price_plate", statusAt,
                                            {520.0f, 84.0f}, {0.5f, 1.0f});
  status.raycastTarget = false;
  engine::Transform& line = status.transform();
  Caption("Caption", line, "Free trial", 30, {-150.0f, 2.0f}, {180.0f, 60.0f});
  // Name and plays are created empty; only the caption beside them is fixed text.
  engine::Text& name = Caption("Name", line, "", 30, {40.0f, 2.0f}, {200.0f, 60.0f},
                               engine::TextAnchor::MiddleCenter, kGold);
  engine::Text& plays = Caption("Plays", line, "", 34, {200.0f, 2.0f}, {80.0f, 60.0f});
  // Hides the whole line at once, as its three texts are children of the plate.
  status.gameObject().SetActive(false);
  offer.itemStatus = &status.gameObject();
  offer.itemNameTxt = name;
  offer.timeRemainTxt = plays;

  const Popup popup =
      PopupShell("FreeTrialPopup", canvas, "ui/ingame/pause_panel", {0.0f, 0.0f}, {760.0f, 860.0f});
  engine::Transform& body = popup.body.transform();
  Caption("Title", body, "Free trial", 68, {0.0f, 340.0f}, {600.0f, 100.0f});
  // A plain image with no art of its own: the picture depends on the offered item, so the offer
  // gets the image through iconItem.
  auto& icon = ui_parts::Node("Icon", body, {0.0f, 110.0f}, {300.0f, 300.0f})
                   .gameObject()
                   .AddComponent<engine::Image>();
  icon.raycastTarget = false;
  offer.iconItem = icon;
  engine::Text& text = Caption("Offer", body, "", 40, {0.0f, -90.0f}, {660.0f, 110.0f});
  // The offer text breaks into lines within its width of 660 instead of running on in one.
  text.wrap = true;
  offer.desText = text;
  AnimatedButton& watch = WideButton("WatchTrial", body, "ui/button_green", "ui/ingame/icon_video",
                                     {0.0f, -230.0f}, {460.0f, 130.0f}, "Watch");
  AnimatedButton& no = WideButton("NoTrial", body, "ui/ingame/button_blue", {}, {0.0f, -360.0f},
                                  {340.0f, 100.0f}, "No thanks");
  const engine::Ref<WatchForFreeTrialItem> target = offer;
  watch.onClick().Subscribe(watch, [target] {
    if (target) target->ClickWatch();
  });
  no.onClick().Subscribe(no, [target] {
    if (target) target->ClickNo();
  });
  offer.popUp = popup.scene;
  // The popup is put to rest only after its buttons are in poppedList and the offer holds its
  // scene.
  popup.scene.poppedList = {&watch.transform(), &no.transform()};
  Rest(popup.scene);
}

void BuildTicketDisplay(engine::Transform& row, IngameRefs& refs) {
  engine::GameObject& holder = *engine::GameObject::Create("FreeVehicleTicket", &row);
  holder.AddComponent<engine::RectTransform>();
  auto& ticket = holder.AddComponent<TicketTime>();
  // Above the vehicle button (the second of the bottom row).
  AnimatedButton& badge = WideButton("TicketBadge", row, "ui/button_yellow", "ui/prize_ticket",
                                     {0.0f, 0.0f}, {300.0f, 96.0f}, {});
  auto* rect = badge.gameObject().GetComponent<engine::RectTransform>();
  // Anchors and pivot come first because the position is measured from them. With both anchors at
  // the row's bottom left and the pivot at the badge's bottom middle, (305, 290) makes the 300 by
  // 96 badge span x 155 to 455 and y 290 to 386.
  rect->SetAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
  rect->SetPivot({0.5f, 0.0f});
  rect->SetAnchoredPosition({305.0f, 290.0f});
  ticket.lbTime =
      Caption("Time", badge.transform(), "", 44, {30.0f, 3.0f}, {190.0f, 70.0f},
              engine::TextAnchor::MiddleCenter, engine::Color{0.23f, 0.16f, 0.0f, 1.0f});
  badge.gameObject().SetActive(false);
  // The badge is what gets shown and hidden; the component lives on the holder, so it isn't
  // switched off along with it.
  ticket.targetDisplay = &badge.gameObject();
  const engine::Ref<TicketTime> target = ticket;
  badge.onClick().Subscribe(badge, [target] {
    if (target) target->Cast();
  });
  // The reference is the holder, not the badge, so an active holder doesn't mean that a ticket is
  // on display.
  refs.freeVehicleTicket = &holder;
}
