/*
 * Builds two notices of the run and leaves both out of sight: a toast hanging off the left edge
 * and a new-map panel placed at its hidden x. For each one it creates the pictures and texts, then
 * stores them in the fields of the component (PanelMission or NoticeNewMap) that works with them
 * later. The new-map panel carries two looks, one to unlock the map and one to try it, each with
 * its own button bound to a NoticeNewMap method.
 */
#include "content/screens/run/MissionNotices.h"

#include "content/screens/UiParts.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "foundation/widgets/AnimatedButton.h"
#include "gameplay/screens/NoticeNewMap.h"
#include "gameplay/screens/PanelMission.h"

using namespace ui_parts;

namespace {

// The toast's holder starts under the banner room and the score plate.
constexpr float kToastHolderTop = 290.0f;

void BuildToast(engine::Transform& canvas) {
  engine::RectTransform& holder = FullNode("MissionToast", canvas);
  // The holder fills the canvas, so this lowers only its top edge, and the toast anchored to its
  // top left corner moves down by 290 with it.
  holder.SetOffsetMax({0.0f, -kToastHolderTop});
  auto& toast = holder.gameObject().AddComponent<PanelMission>();
  // Hangs from the top left by its right edge: at rest it lies just off the left side.
  engine::Image& panel = Picture("Popup", holder.transform(), "ui/ingame/mission_toast",
                                 PanelMission::kRestPosition, {900.0f, 150.0f}, {0.0f, 1.0f});
  // With the pivot at the right edge the 900 wide panel reaches left from its position, so an x of
  // 0 already puts it wholly outside the holder.
  panel.rectTransform().SetPivot({1.0f, 1.0f});
  panel.raycastTarget = false;
  engine::Text& text = Label("Description", panel.transform(), {}, 40, {60.0f, 0.0f},
                             {720.0f, 130.0f}, engine::TextAnchor::MiddleLeft);
  // Long mission texts shrink from 40 down to 24 to fit the 720 by 130 box.
  text.resizeTextForBestFit = true;
  text.resizeTextMaxSize = 40;
  text.resizeTextMinSize = 24;
  toast.popup = panel.rectTransform();
  toast.txtDesc = text;
  panel.gameObject().SetActive(false);
}

// A look of the notice: its heading and the button that takes the offer.
engine::GameObject& Look(engine::Transform& panel, std::string name, std::string headingKey,
                         std::string_view buttonArt, std::string captionKey,
                         void (NoticeNewMap::*action)(), NoticeNewMap& notice) {
  // The look is a bare full-size node that groups heading and button, so switching this one object
  // shows or hides both.
  engine::RectTransform& look = FullNode(std::move(name), panel);
  Label("Heading", look.transform(), {}, 48, {0.0f, 170.0f}, {560.0f, 80.0f}).localizationKey =
      std::move(headingKey);
  AnimatedButton& button = Button("Take", look.transform(), buttonArt, {150.0f, -60.0f},
                                  {260.0f, 110.0f}, std::move(captionKey));
  const engine::Ref<NoticeNewMap> target = notice;
  // The method to run is passed in as a member pointer, which lets both looks share this code; the
  // Ref is tested first in case the notice has gone.
  button.onClick().Subscribe(button, [target, action] {
    if (target) ((*target).*action)();
  });
  return look.gameObject();
}

void BuildNotice(engine::Transform& canvas) {
  engine::Image& panel = Picture("NoticeNewMap", canvas, "ui/ingame/new_map_panel",
                                 {NoticeNewMap::kHiddenX, 0.0f}, {640.0f, 460.0f}, {0.0f, 0.5f});
  auto& notice = panel.gameObject().AddComponent<NoticeNewMap>();
  notice.canDestroyOnLoad = true;
  notice.noticeNewMap = panel.rectTransform();
  engine::Image& icon = Picture("IconMap", panel.transform(), "ui/menu/level_any",
                                {-166.0f, -30.0f}, {200.0f, 130.0f});
  icon.raycastTarget = false;
  notice.iconMap = icon;
  // Both looks fill the same panel with their headings and buttons at the same places, so they
  // overlap unless one of them is switched off.
  notice.unlockMap = &Look(panel.transform(), "UnlockMap", "New map unlocked!", "ui/button_green",
                           "Play", &NoticeNewMap::UnlockNewMap, notice);
  notice.trialMap = &Look(panel.transform(), "TrialMap", "Try a new map!", "ui/button_yellow",
                          "Free trial", &NoticeNewMap::TrialNewMap, notice);
  AnimatedButton& close =
      Button("Close", panel.transform(), "ui/close", {270.0f, 180.0f}, {90.0f, 90.0f});
  const engine::Ref<NoticeNewMap> target = notice;
  close.onClick().Subscribe(close, [target] {
    if (target) target->Cancel();
  });
}

}  // namespace

void BuildMissionNotices(engine::Transform& canvas) {
  engine::BuildScope scope;
  BuildToast(canvas);
  BuildNotice(canvas);
}
