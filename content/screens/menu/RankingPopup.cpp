/*
 * Assembles the leaderboard under one holder and fills the fields of its RankingUi: the ladder,
 * the prize buttons, the player's own row, the top list and two small popups. Buttons wired
 * through OnClick look the controller up by RankingUi::Instance() when pressed, while the claim
 * popup's buttons hold a Ref to their own component. The rows of the top list are not built here;
 * RankingUi receives prefabs whose functions run BuildRow on instantiation. The way in from the
 * menu is a RankingDoor registered with Seam.
 */
#include "content/screens/menu/RankingPopup.h"

#include <array>
#include <memory>
#include <string>

#include "content/screens/UiParts.h"
#include "engine/core/GameObject.h"
#include "engine/render/Art.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Slider.h"
#include "foundation/widgets/AnimatedButton.h"
#include "foundation/wiring/Seam.h"
#include "menus/doors/RankingDoor.h"
#include "versus/leaderboard/ClaimPopUpRank.h"
#include "versus/leaderboard/RankType.h"
#include "versus/leaderboard/RankingChildUI.h"
#include "versus/leaderboard/RankingUi.h"

using namespace ui_parts;

namespace {

constexpr engine::Color kDim{0.03f, 0.02f, 0.1f, 0.72f};
constexpr glm::vec2 kRowSize{900.0f, 112.0f};
// Used both for the layout's gap and for the content height in BuildList, so that the two stay in
// step.
constexpr float kRowSpacing = 10.0f;
constexpr glm::vec2 kPanelSize{1000.0f, 1720.0f};

// Loads one sprite per rank, in rank order, so that an entry's index is its rank: icons[3] is
// ui/menu/rank3.
std::vector<std::shared_ptr<engine::Sprite>> RankIcons(int pixels) {
  std::vector<std::shared_ptr<engine::Sprite>> icons;
  for (int rank = 0; rank < kRankCount; ++rank)
    icons.push_back(
        engine::Art::LoadSprite("ui/menu/rank" + std::to_string(rank), pixels, pixels, 100.0f));
  return icons;
}

// One row: a card tinted by its place, the place, the rank icon, the name and the cups.
void BuildRow(engine::GameObject& root, engine::Color tint) {
  auto& rect = root.AddComponent<engine::RectTransform>();
  rect.SetSizeDelta(kRowSize);
  auto& card = root.AddComponent<engine::Image>();
  SetArt(card, "ui/menu/card");
  card.color = tint;
  auto& row = root.AddComponent<RankingChildUI>();
  engine::Transform& t = root.transform();
  row.topTxt = Label("Place", t, {}, 46, {-390.0f, 0.0f}, {100.0f, 90.0f});
  row.topIcon = Picture("RankIcon", t, "ui/menu/rank0", {-280.0f, 0.0f}, {90.0f, 90.0f});
  row.topIcon->preserveAspect = true;
  row.nameTxt =
      Label("Name", t, {}, 42, {20.0f, 0.0f}, {480.0f, 90.0f}, engine::TextAnchor::MiddleLeft);
  row.cupTxt = Label("Cups", t, {}, 44, {360.0f, 0.0f}, {160.0f, 90.0f},
                     engine::TextAnchor::MiddleRight, {1.0f, 0.86f, 0.3f, 1.0f});
  row.rankingIcons = RankIcons(90);
}

// Wraps BuildRow in a prefab. The tint is captured by value because the function runs later, on
// each instantiation, with the fresh root object.
engine::Prefab RowPrefab(std::string name, engine::Color tint) {
  return {std::move(name), [tint](engine::GameObject& root) { BuildRow(root, tint); }};
}

// Passes the press to the RankingUi that is current at that moment, so the button stores no
// reference to it; an instance must exist whenever one of these buttons can be pressed.
AnimatedButton& OnClick(AnimatedButton& button, std::function<void(RankingUi&)> action) {
  button.onClick().Subscribe(button,
                             [action = std::move(action)] { action(RankingUi::Instance()); });
  return button;
}

// The ladder of ranks IRON to MASTER, each step unlit and lit, and the bar below it.
void BuildLadder(RankingUi& ui, engine::Transform& panel) {
  for (int i = 0; i < RankingUi::kLadderSteps; ++i) {
    // Steps stand 130 units apart from x = -390, so step 3 lands at -390 + 390 = 0.
    const glm::vec2 at{-390.0f + 130.0f * static_cast<float>(i), 560.0f};
    engine::Image& dark = Picture("Dark" + std::to_string(i), panel,
                                  "ui/menu/rank" + std::to_string(i), at, {100.0f, 100.0f});
    dark.color = {0.35f, 0.35f, 0.4f, 0.8f};
    // The lit picture shares the dark one's place but is larger, 124 against 100 units, and is
    // created after it, so that it covers the dark one once shown.
    engine::Image& light = Picture("Light" + std::to_string(i), panel,
                                   "ui/menu/rank" + std::to_string(i), at, {124.0f, 124.0f});
    light.gameObject().SetActive(false);
    ui.DarkImage[static_cast<std::size_t>(i)] = dark.gameObject();
    ui.LightImage[static_cast<std::size_t>(i)] = light.gameObject();
  }
  engine::Image& frame =
      Picture("Progress", panel, "ui/bar_frame", {0.0f, 460.0f}, {860.0f, 44.0f});
  engine::RectTransform& fillArea = FullNode("FillArea", frame.transform());
  engine::Image& fill =
      Picture("Fill", fillArea.transform(), "ui/bar_fill", {0.0f, 0.0f}, {0.0f, 0.0f});
  // Both horizontal anchors sit at 0 and the size is zero, so the fill starts with no width, while
  // the vertical anchors 0 and 1 span the height of FillArea. The slider drives it from there
  // through fillRect.
  fill.rectTransform().SetAnchors({0.0f, 0.0f}, {0.0f, 1.0f});
  auto& slider = frame.gameObject().AddComponent<engine::Slider>();
  slider.fillRect = fill.rectTransform();
  // The bar only shows progress; the player must not be able to drag it.
  slider.SetInteractable(false);
  ui.progress = slider;
}

// The four prize buttons, each with its glow, pressable only for the prize offered.
void BuildPrizes(RankingUi& ui, engine::Transform& panel) {
  // Indexed by prize number, like rank_prizes::kCups, Fx and takePrize; prizes 1 and 2 share one
  // picture.
  constexpr std::array<const char*, rank_prizes::kCount> kArt{
      "ui/coin", "ui/menu/inventory", "ui/menu/inventory", "ui/prize_ticket"};
  for (int i = 0; i < rank_prizes::kCount; ++i) {
    const glm::vec2 at{-330.0f + 220.0f * static_cast<float>(i), 320.0f};
    // The glow is made before the button so that it lies behind it, and its 200 units leave a rim
    // of 25 around the button's 150.
    engine::Image& glow =
        Picture("Fx" + std::to_string(i), panel, "ui/menu/card_glow", at, {200.0f, 200.0f});
    glow.raycastTarget = false;
    glow.gameObject().SetActive(false);
    // Object names count from 1 but the index from 0: Prize1 calls PressedPrize(0).
    AnimatedButton& button = Button("Prize" + std::to_string(i + 1), panel,
                                    kArt[static_cast<std::size_t>(i)], at, {150.0f, 150.0f});
    Label("Cups", button.transform(), std::to_string(rank_prizes::kCups[i]), 34, {0.0f, -92.0f},
          {180.0f, 44.0f});
    OnClick(button, [i](RankingUi& r) { r.PressedPrize(i); });
    ui.Fx[static_cast<std::size_t>(i)] = glow.gameObject();
    ui.takePrize[static_cast<std::size_t>(i)] = button.gameObject();
  }
}

// The top list: a masked, scrolled column of rows.
engine::Transform& BuildList(engine::Transform& panel) {
  engine::RectTransform& viewport = Node("Viewport", panel, {0.0f, -330.0f}, {920.0f, 900.0f});
  // Room for 50 rows: 50 * (112 + 10) = 6100 units of content behind a viewport 900 high. A longer
  // list needs a larger factor.
  engine::RectTransform& content =
      ScrolledList("Content", viewport, 50.0f * (kRowSize.y + kRowSpacing));
  auto& column = content.gameObject().AddComponent<engine::VerticalLayoutGroup>();
  column.spacing = kRowSpacing;
  column.childAlignment = engine::TextAnchor::UpperCenter;
  // Keeps the rows at their own height; otherwise a short list would be spread over the whole
  // content.
  column.childForceExpandHeight = false;
  return content.transform();
}

// A dimmed small popup with a panel; hidden.
engine::RectTransform& SmallPopup(std::string name, engine::Transform& canvas,
                                  engine::Image*& panel) {
  // The root is returned so that the caller can add components to it, and the panel comes back
  // through the reference parameter to take the content.
  engine::RectTransform& root = FullNode(std::move(name), canvas);
  Dim("Mask", root.transform(), kDim);
  panel = &Picture("Panel", root.transform(), "ui/menu/popup_rank", {0.0f, 0.0f}, {760.0f, 760.0f});
  root.gameObject().SetActive(false);
  return root;
}

// Both claim buttons are laid on the same spot, (0, -200), and would overlap if shown together.
// The component gets the two objects as `claim` and `adClaim`, and only one should be visible at a
// time.
void BuildClaimPopup(RankingUi& ui, engine::Transform& canvas) {
  engine::Image* panel = nullptr;
  engine::RectTransform& root = SmallPopup("ClaimPopUpRank", canvas, panel);
  auto& claim = root.gameObject().AddComponent<ClaimPopUpRank>();
  engine::Transform& p = panel->transform();
  claim.iconReward = Picture("Reward", p, "ui/coin", {0.0f, 90.0f}, {260.0f, 260.0f});
  claim.iconReward->preserveAspect = true;
  // Keeps the same order as kArt in BuildPrizes, so that a prize index picks the same picture in
  // both; change the two lists together.
  for (const char* art : {"ui/coin", "ui/menu/inventory", "ui/menu/inventory", "ui/prize_ticket"})
    claim.rankPresentsImage.push_back(engine::Art::LoadSprite(art, 260, 260, 100.0f));
  AnimatedButton& plain =
      Button("Claim", p, "ui/button_green", {0.0f, -200.0f}, {400.0f, 130.0f}, "Claim");
  AnimatedButton& byAd = Button("AdClaim", p, "ui/menu/video_button", {0.0f, -200.0f},
                                {460.0f, 130.0f}, "Watch Video Reward");
  AnimatedButton& close = Button("Close", p, "ui/close", {330.0f, 330.0f}, {110.0f, 110.0f});
  // The handlers test this Ref first, so a press does nothing once the popup's component is gone.
  const engine::Ref<ClaimPopUpRank> target = claim;
  plain.onClick().Subscribe(plain, [target] {
    if (target) target->Claim();
  });
  byAd.onClick().Subscribe(byAd, [target] {
    if (target) target->AdClaim();
  });
  close.onClick().Subscribe(close, [target] {
    if (target) target->Close();
  });
  claim.claim = plain.gameObject();
  claim.adClaim = byAd.gameObject();
  ui.claimPopUp = claim;
}

// The amount is written from rank_prizes::kCoins once, at build time. The OK button leaves the
// hiding to RankingUi::HidePopUp, and RankingUi gets the root as popupPresents.
void BuildPresentsPopup(RankingUi& ui, engine::Transform& canvas) {
  engine::Image* panel = nullptr;
  engine::RectTransform& root = SmallPopup("PopupPresents", canvas, panel);
  engine::Transform& p = panel->transform();
  Picture("Coins", p, "ui/coin", {0.0f, 110.0f}, {240.0f, 240.0f}).preserveAspect = true;
  Label("Amount", p, "+" + std::to_string(rank_prizes::kCoins), 72, {0.0f, -60.0f},
        {600.0f, 110.0f}, engine::TextAnchor::MiddleCenter, {1.0f, 0.86f, 0.3f, 1.0f});
  OnClick(Button("Ok", p, "ui/button_green", {0.0f, -230.0f}, {360.0f, 130.0f}, "OK"),
          [](RankingUi& r) { r.HidePopUp(); });
  ui.popupPresents = root.gameObject();
}

// Opens the leaderboard for callers that know only the RankingDoor interface. The instance is
// looked up on each call, so the door can be registered before the popup is built, as long as the
// popup exists by the time OpenRanking runs.
class LeaderboardDoor final : public RankingDoor {
 public:
  bool open() const override { return true; }
  void OpenRanking() override { RankingUi::Instance().Init(); }
};

}  // namespace

void BuildRankingPopup(engine::Transform& canvas) {
  engine::RectTransform& holder = FullNode("RankingUi", canvas);
  auto& ui = holder.gameObject().AddComponent<RankingUi>();
  ui.canDestroyOnLoad = true;

  engine::RectTransform& root = FullNode("Popup", holder.transform());
  Dim("Mask", root.transform(), kDim);
  engine::Image& panel =
      Picture("Panel", root.transform(), "ui/menu/popup_rank", {0.0f, 0.0f}, kPanelSize);
  engine::Transform& p = panel.transform();
  Label("Title", p, {}, 76, {0.0f, 760.0f}, {700.0f, 120.0f}).localizationKey = "Ranking";
  OnClick(Button("Back", p, "ui/close", {430.0f, 770.0f}, {120.0f, 120.0f}),
          [](RankingUi& r) { r.PressedBackBtn(); });
  BuildLadder(ui, p);
  BuildPrizes(ui, p);

  // The player's own row is instantiated at once, by the same builder as the list rows. It is a
  // child of the panel and not of the list's content, so it stays in place while the list scrolls.
  engine::GameObject& own =
      *engine::Instantiate(RowPrefab("MyRank", {0.55f, 0.85f, 1.0f, 1.0f}), &p);
  own.GetComponent<engine::RectTransform>()->SetAnchoredPosition({0.0f, 170.0f});
  ui.myRankObj = own.GetComponent<RankingChildUI>();

  ui.contentScroll = &BuildList(p);
  // Only the recipes are stored here, and no row exists yet. The four prefabs differ in name and
  // tint alone, so a change to BuildRow reaches them all.
  ui.rankChildPrefab = RowPrefab("Rank", engine::Color::white());
  ui.rankChild01Prefab = RowPrefab("Rank1", {1.0f, 0.84f, 0.3f, 1.0f});
  ui.rankChild02Prefab = RowPrefab("Rank2", {0.8f, 0.85f, 0.9f, 1.0f});
  ui.rankChild03Prefab = RowPrefab("Rank3", {0.9f, 0.6f, 0.35f, 1.0f});
  ui.rankingIcons = RankIcons(90);
  // Centred on the same point as the list's viewport, (0, -330), so the text stands in the middle
  // of the rows' area.
  engine::Text& loading = Label("Loading", p, {}, 52, {0.0f, -330.0f}, {600.0f, 100.0f});
  loading.localizationKey = "Loading";
  ui.loadingObj = loading.gameObject();
  ui.popup = root;

  // Both small popups are built after Popup and under the same holder, so they lie over it and are
  // not children that its hiding would take along.
  BuildClaimPopup(ui, holder.transform());
  BuildPresentsPopup(ui, holder.transform());
}

// Ownership of the door passes to Seam with the unique_ptr.
void RegisterRankingDoor() {
  Seam<RankingDoor>::Register(std::make_unique<LeaderboardDoor>());
}
