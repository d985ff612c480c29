/*
 * Builds one root canvas and hangs the shared screens on it in drawing order. The coin pane sits
 * in the SafeArea node, while the shop, notices and loading overlays are children of the root,
 * outside the area that the canvas component adjusts. Each helper adds the component that runs its
 * part and fills in its references. The coin pane is made first because the shop needs it, and it
 * is also what the caller gets back.
 */
#include "content/screens/TravelingCanvasBuilder.h"

#include "content/screens/LoadingOverlay.h"
#include "content/screens/UiParts.h"
#include "content/screens/shop/CoinShop.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "foundation/scenes/LoadUIAsync.h"
#include "foundation/screens/NoticePanel.h"
#include "foundation/widgets/AnimatedButton.h"
#include "foundation/widgets/CanvasAdapter.h"
#include "foundation/widgets/CanvasTextLabel.h"
#include "foundation/widgets/CoinPane.h"
#include "foundation/widgets/TravelingCanvas.h"

using namespace ui_parts;

namespace {

constexpr int kSortingOrder = 100;  // above every scene's own canvases
constexpr engine::Color kDim{0.03f, 0.02f, 0.1f, 0.7f};

CoinPane& BuildCoinPane(engine::Transform& area, TravelingCanvas& canvas) {
  // Anchor and pivot are both the top left corner, so the pane's own corner lies 40 units in from
  // the left and 40 down from the top.
  engine::Image& back =
      Picture("CoinPane", area, "ui/coin_pane", {40.0f, -40.0f}, {360.0f, 100.0f}, {0.0f, 1.0f});
  engine::GameObject& pane = back.gameObject();
  auto& open = pane.AddComponent<AnimatedButton>();
  open.tf = &pane.transform();
  const engine::Ref<TravelingCanvas> target = canvas;
  open.onClick().Subscribe(pane, [target] {
    if (target) target->CoinBarOnClick();
  });
  engine::Image& burst =
      Picture("CoinBurst", pane.transform(), "ui/coin_burst", {0.0f, 0.0f}, {150.0f, 150.0f});
  burst.color.a = 0.6f;
  burst.raycastTarget = false;
  engine::Image& icon =
      Picture("CoinIcon", pane.transform(), "ui/coin", {-130.0f, 2.0f}, {104.0f, 104.0f});
  icon.raycastTarget = false;
  // Hung under the icon so that it moves and scales with it. Passing false keeps the local values,
  // and the zero position then centres it; at 150 against the icon's 104 it reaches 23 units past
  // each side.
  burst.transform().SetParent(&icon.transform(), false);
  burst.rectTransform().SetAnchoredPosition({0.0f, 0.0f});
  burst.transform().SetAsFirstSibling();
  engine::Text& count = Label("CoinText", pane.transform(), "0", 52, {18.0f, 0.0f}, {180.0f, 80.0f},
                              engine::TextAnchor::MiddleCenter, {1.0f, 0.9f, 0.45f, 1.0f});
  // The coin pane writes to this wrapper rather than to the Text itself, so the wrapper needs its
  // target.
  auto& label = count.gameObject().AddComponent<CanvasTextLabel>();
  label.target = count;

  auto& coinPane = pane.AddComponent<CoinPane>();
  coinPane.coinText = &label;
  coinPane.coinIcon = &icon.gameObject();
  return coinPane;
}

// The NoticePanel component sits on the toast but also runs the connection pane. The two are
// siblings on purpose of the canvas group: it covers the toast and its children, so turning off
// its raycasts lets taps pass through the toast while the pane's OK button still works.
void BuildNotices(engine::Transform& root) {
  engine::RectTransform& toast = Node("NoticePanel", root, {0.0f, -560.0f}, {900.0f, 130.0f});
  engine::GameObject& panelObject = toast.gameObject();
  Picture("Back", toast.transform(), "ui/toast", {0.0f, 0.0f}, {900.0f, 130.0f}).raycastTarget =
      false;
  engine::Text& text = Label("Text", toast.transform(), {}, 44, {40.0f, 6.0f}, {740.0f, 100.0f});

  engine::RectTransform& pane = FullNode("ConnectionPane", root);
  Dim("Dim", pane.transform(), kDim);
  Picture("Panel", pane.transform(), "ui/panel", {0.0f, 0.0f}, {820.0f, 760.0f});
  Label("Title", pane.transform(), {}, 64, {0.0f, 300.0f}, {700.0f, 110.0f}).localizationKey =
      "No internet connection";
  Picture("Icon", pane.transform(), "ui/wifi_off", {0.0f, 80.0f}, {220.0f, 220.0f});
  Label("Hint", pane.transform(), {}, 44, {0.0f, -110.0f}, {680.0f, 120.0f}).localizationKey =
      "Turn on Wi-Fi or mobile data and try again.";
  AnimatedButton& ok =
      Button("Ok", pane.transform(), "ui/button_green", {0.0f, -270.0f}, {400.0f, 136.0f}, "OK");
  // Starts closed; the component keeps a pointer to the object, so it can still show it while
  // inactive.
  pane.gameObject().SetActive(false);

  auto& notices = panelObject.AddComponent<NoticePanel>();
  notices.canvasGroup = &panelObject.AddComponent<engine::CanvasGroup>();
  notices.canvasGroup->blocksRaycasts = false;
  notices.noticeTxt = text;
  notices.Pane = &pane.gameObject();
  const engine::Ref<NoticePanel> target = notices;
  ok.onClick().Subscribe(ok, [target] {
    if (target) target->ClosePane();
  });
}

// Makes both looks up front and hands the loader each one's root, rider and bar, so either can be
// shown and driven without the other. The labels are not passed on: their text comes from the
// localization key.
void BuildLoader(engine::Transform& root) {
  engine::RectTransform& holder = FullNode("LoadUIAsync", root);
  const LoadingOverlay space = BuildLoadingOverlay(holder.transform(), "space", false);
  const LoadingOverlay chrismas = BuildLoadingOverlay(holder.transform(), "chrismas", true);
  auto& loader = holder.gameObject().AddComponent<LoadUIAsync>();
  loader.space = space.root;
  loader.bicycle = space.rider;
  loader.prog = space.bar;
  loader.chrismas = chrismas.root;
  loader.bicycleChristmas = chrismas.rider;
  loader.progressChristmas = chrismas.bar;
}

}  // namespace

CoinPane& BuildTravelingCanvas() {
  engine::BuildScope scope;
  engine::RectTransform& root = engine::RectTransform::Create("TravelingCanvas");
  engine::GameObject& object = root.gameObject();
  object.AddComponent<engine::Canvas>().sortingOrder = kSortingOrder;
  object.AddComponent<engine::CanvasScaler>();
  object.AddComponent<CanvasAdapter>();
  auto& canvas = object.AddComponent<TravelingCanvas>();

  // The part that makes room for a banner ad.
  engine::RectTransform& area = FullNode("SafeArea", root.transform());
  // Only this node is listed, so of the parts built here just the coin pane is moved by changes to
  // it.
  canvas.panels = {&area};
  engine::Image& bannerBack = Picture("BannerBG", root.transform(), "ui/bar_bottom", {0.0f, 0.0f},
                                      {1080.0f, 150.0f}, {0.5f, 1.0f});
  bannerBack.gameObject().SetActive(false);
  canvas.bannerBGObj = &bannerBack.gameObject();

  // The order sets the layers: the shop covers the coin pane, notices cover the shop, and the
  // loading overlays cover everything else on this canvas.
  CoinPane& pane = BuildCoinPane(area.transform(), canvas);
  BuildCoinShop(root.transform(), pane);
  BuildNotices(root.transform());
  BuildLoader(root.transform());
  return pane;
}
