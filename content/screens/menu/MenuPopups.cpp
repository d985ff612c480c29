/*
 * Builds two small menu popups from one shared notice: a dimmed panel with heading, picture, line
 * and an OK button that hides it. The offline notice uses it unchanged. The rank-up popup looks up
 * the notice's parts by name and gives them to a component that shows the new rank, then adds a
 * second handler to the same OK button.
 */
#include "content/screens/menu/MenuPopups.h"

#include <string>
#include <string_view>
#include <utility>

#include "content/screens/UiParts.h"
#include "engine/core/GameObject.h"
#include "engine/render/Art.h"
#include "foundation/widgets/AnimatedButton.h"
#include "versus/leaderboard/RankPopUp.h"
#include "versus/leaderboard/RankType.h"

using namespace ui_parts;

namespace {

constexpr engine::Color kDim{0.03f, 0.02f, 0.1f, 0.72f};

// A dimmed popup with a panel, a heading, a picture, a line of text and an OK button that
// hides it.
engine::GameObject& BuildNotice(engine::Transform& canvas, std::string name, std::string_view art,
                                std::string headingKey, std::string lineKey) {
  engine::RectTransform& root = FullNode(std::move(name), canvas);
  Dim("Mask", root.transform(), kDim);
  engine::Image& panel =
      Picture("Panel", root.transform(), "ui/menu/popup_rank", {0.0f, 40.0f}, {880.0f, 900.0f});
  Label("Heading", panel.transform(), {}, 66, {0.0f, 360.0f}, {700.0f, 120.0f}).localizationKey =
      std::move(headingKey);
  // Art that is not square is fitted inside the 280 x 280 box instead of being stretched.
  Picture("Picture", panel.transform(), art, {0.0f, 100.0f}, {280.0f, 280.0f}).preserveAspect =
      true;
  Label("Line", panel.transform(), {}, 46, {0.0f, -130.0f}, {760.0f, 140.0f}).localizationKey =
      std::move(lineKey);
  AnimatedButton& ok =
      Button("Ok", panel.transform(), "ui/button_green", {0.0f, -320.0f}, {400.0f, 140.0f}, "OK");
  const engine::Ref<engine::GameObject> target = root.gameObject();
  // Hides the root and not just the panel, so that the dimming mask goes with it.
  ok.onClick().Subscribe(ok, [target] {
    if (target) target->SetActive(false);
  });
  root.gameObject().SetActive(false);
  return root.gameObject();
}

}  // namespace

engine::GameObject& BuildRankUpPopup(engine::Transform& canvas, std::function<void()> openRanking) {
  engine::GameObject& root = BuildNotice(canvas, "PopUpRank", "ui/menu/ranking", "Rank up!",
                                         "You reached a new rank. Claim its prize in the ranking.");
  // Added to a root that BuildNotice has already hidden, so the fields below are filled before the
  // popup is first shown.
  auto& rankUp = root.AddComponent<RankPopUp>();
  // Icons are appended from rank 0 upwards, so the index in rankIcon is the rank itself. Their 280
  // x 280 size matches the notice's picture.
  for (int rank = 0; rank < kRankCount; ++rank)
    rankUp.rankIcon.push_back(
        engine::Art::LoadSprite("ui/menu/rank" + std::to_string(rank), 280, 280, 100.0f));
  // The result is dereferenced at once, so the child must exist under this exact name; the lookups
  // below rely on the same.
  engine::Transform& panel = *root.transform().Find("Panel");
  rankUp.rankImage = panel.Find("Picture")->gameObject().GetComponent<engine::Image>();
  rankUp.rankText = panel.Find("Heading")->gameObject().GetComponent<engine::Text>();
  rankUp.openRanking = std::move(openRanking);
  auto& ok = *panel.Find("Ok")->gameObject().GetComponent<AnimatedButton>();
  const engine::Ref<RankPopUp> target = rankUp;
  // OK now has two handlers: the notice's own, which hides the root, and this one, which tells the
  // component. ClosePopUp therefore has to cope with a root that may already be hidden.
  ok.onClick().Subscribe(ok, [target] {
    if (target) target->ClosePopUp();
  });
  return root;
}

engine::GameObject& BuildNoInternetNotice(engine::Transform& canvas) {
  return BuildNotice(canvas, "CheckInternet", "ui/wifi_off", "No internet connection",
                     "Turn on Wi-Fi or mobile data and try again.");
}
