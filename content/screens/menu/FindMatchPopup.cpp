/*
 * Builds the opponent search popup and points the FindMatchUi singleton at its parts. The
 * singleton outlives the popup, so each call sets its part pointers anew, while bot names and
 * avatars are loaded only if it has none yet. The popup has two faces under one root: the search
 * view, and above it the dimmed background with the found-opponent panel. The buttons fetch the
 * singleton when tapped and keep no reference to the popup.
 */
#include "content/screens/menu/FindMatchPopup.h"

#include <string>
#include <vector>

#include "content/screens/UiParts.h"
#include "content/screens/run/IngameParts.h"
#include "content/templates/ArtLibrary.h"
#include "content/templates/DollSkin.h"
#include "content/templates/DollTemplate.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "foundation/catalogue/GameData.h"
#include "versus/matchmaking/FindMatchUi.h"
#include "versus/matchmaking/PlayerNameRule.h"

using namespace ingame_parts;

namespace {

constexpr glm::vec2 kAvatarSize{220.0f, 220.0f};

}  // namespace

std::vector<std::string> LoadBotNames() {
  std::vector<std::string> names;
  const auto json = engine::Resources::LoadJson("versus/bot_names");
  // A missing file and one that is not a list end the same way: a warning and an empty result,
  // which the next build of the popup tries to load again.
  if (!json || !json->is_array()) {
    engine::Log::Warning("Versus: no bot names; the opponent is called \"DollBot\"");
    return names;
  }
  for (const auto& entry : *json) {
    // An entry that is not a string is treated like a refused name. What is kept is the value
    // Accept returns, in the file's order, with repeated names left in.
    const auto name =
        entry.is_string() ? player_name_rule::Accept(entry.get<std::string>()) : std::nullopt;
    if (name)
      names.push_back(*name);
    else
      engine::Log::Warning("Versus: a bot name is not a name; skipped");
  }
  return names;
}

namespace {

// One avatar per doll id of the catalogue, in the doll's colours.
std::vector<std::shared_ptr<engine::Sprite>> Avatars() {
  std::vector<std::shared_ptr<engine::Sprite>> avatars;
  const GameData* data = GameData::instance();
  if (!data) return avatars;
  const std::vector<DollSkin> skins = DollSkin::LoadAll();
  // Starting at -1 makes an empty pool give 0 slots. The list is indexed by doll id, not by pool
  // position: ids 0, 2 and 5 give 6 slots, with 1, 3 and 4 left null, so readers must allow for
  // empty slots. Ids must not be negative.
  int most = -1;
  for (const ItemTemplate& doll : data->dollPoolPrefab) most = std::max(most, doll.id);
  avatars.resize(static_cast<std::size_t>(most + 1));
  for (const ItemTemplate& doll : data->dollPoolPrefab) {
    // A doll without a matching skin is coloured from the default DollSkin; if several skins share
    // its id, the last one wins.
    DollSkin skin;
    for (const DollSkin& s : skins)
      if (s.id == doll.id) skin = s;
    // The size is divided by the pixels per unit because the avatar is 220 in interface units and
    // the library is asked for it in world units.
    avatars[static_cast<std::size_t>(doll.id)] = ArtLibrary::Sprite(
        "ui/versus/avatar", kAvatarSize / ArtLibrary::kPixelsPerUnit, DollPalette(skin));
  }
  return avatars;
}

}  // namespace

void BuildFindMatchPopup(engine::Transform& canvas, engine::GameObject* raycastPrevent) {
  FindMatchUi& ui = FindMatchUi::Instance();
  if (ui.nameRD.empty()) ui.nameRD = LoadBotNames();
  if (ui.AvatarIcons.empty()) ui.AvatarIcons = Avatars();

  engine::RectTransform& root = ui_parts::FullNode("FindMatch", canvas);
  engine::Transform& t = root.transform();
  ui.root = &root.gameObject();
  ui.raycastPrevent = raycastPrevent;

  // Searching.
  engine::RectTransform& finding = ui_parts::Node("VfxFind", t, {0.0f, 0.0f}, {700.0f, 500.0f});
  ui_parts::Dim("Dim", finding.transform(), {0.0f, 0.0f, 0.0f, 0.6f}).raycastTarget = false;
  ui_parts::Picture("Magnifier", finding.transform(), "ui/versus/search", {0.0f, 80.0f},
                    {200.0f, 200.0f})
      .raycastTarget = false;
  Caption("Text", finding.transform(), "Finding an opponent", 48, {0.0f, -70.0f}, {660.0f, 70.0f});
  ui.Timer = &BoundLabel("Timer", finding.transform(), 56, {0.0f, -150.0f}, {300.0f, 70.0f},
                         engine::TextAnchor::MiddleCenter, kGold);
  AnimatedButton& cancel = WideButton("Cancel", finding.transform(), "ui/ingame/button_red",
                                      "ui/close", {0.0f, -250.0f}, {300.0f, 110.0f}, "Cancel");
  cancel.onClick().Subscribe(cancel, [] {
    // Cancel first stops the search and then hides the popup; Reject below only hides, as it
    // answers a search that has already found someone.
    FindMatchUi& search = FindMatchUi::Instance();
    search.PressedCancelFind();
    search.Hide();
  });
  ui.vfx_Find = &finding.gameObject();

  // Found.
  engine::Image& dim = ui_parts::Dim("BG", t, {0.0f, 0.0f, 0.0f, 0.72f});
  ui.BG = &dim.gameObject();
  engine::Image& panel = ui_parts::Picture("Popup", t, "ui/panel", {0.0f, 0.0f}, {980.0f, 900.0f});
  engine::Transform& body = panel.transform();
  ui.popup = panel.gameObject().GetComponent<engine::RectTransform>();
  Caption("Title", body, "Opponent found", 60, {0.0f, 360.0f}, {860.0f, 90.0f});
  // The avatars stand at 110 + 30 = 140 in the panel, level with the versus badge placed at y =
  // 140 between them. Each name shares the x of its avatar.
  engine::RectTransform& avatars =
      ui_parts::Node("Avatars", body, {0.0f, 110.0f}, {900.0f, 360.0f});
  ui.Avatar1 = &ui_parts::Picture("Avatar1", avatars.transform(), "ui/versus/avatar",
                                  {-260.0f, 30.0f}, kAvatarSize);
  ui.Avatar2 = &ui_parts::Picture("Avatar2", avatars.transform(), "ui/versus/avatar",
                                  {260.0f, 30.0f}, kAvatarSize);
  ui.NameP1 = &BoundLabel("NameP1", avatars.transform(), 40, {-260.0f, -130.0f}, {380.0f, 60.0f});
  ui.NameP2 = &BoundLabel("NameP2", avatars.transform(), 40, {260.0f, -130.0f}, {380.0f, 60.0f});
  ui.avatarObj = avatars;
  engine::Image& badge =
      ui_parts::Picture("Wait", body, "ui/versus/versus_badge", {0.0f, 140.0f}, {160.0f, 160.0f});
  Caption("VS", badge.transform(), "VS", 52, {0.0f, 0.0f}, {140.0f, 80.0f});
  ui.VFX_Wait = badge.gameObject().GetComponent<engine::RectTransform>();

  engine::Image& filler =
      ui_parts::Picture("Filler", body, "ui/bar_fill", {0.0f, -150.0f}, {760.0f, 40.0f});
  // Filled horizontally, so the countdown can shorten the bar by its fill amount without resizing
  // it.
  filler.type = engine::Image::Type::Filled;
  filler.fillMethod = engine::Image::FillMethod::Horizontal;
  ui.fillerReverse = filler;

  AnimatedButton& accept = WideButton("Accept", body, "ui/button_green", "ui/ingame/icon_check",
                                      {200.0f, -320.0f}, {340.0f, 124.0f}, "Accept");
  accept.onClick().Subscribe(accept, [] { FindMatchUi::Instance().PressedAccept(); });
  AnimatedButton& reject = WideButton("Reject", body, "ui/ingame/button_red", "ui/close",
                                      {-200.0f, -320.0f}, {340.0f, 124.0f}, "Reject");
  reject.onClick().Subscribe(reject, [] { FindMatchUi::Instance().Hide(); });
  ui.AcceptBtn = &accept.gameObject();
  ui.RejectBtn = &reject.gameObject();
  // Hiding the root hides both faces at once; their own active states are left for FindMatchUi to
  // set when a search starts.
  root.gameObject().SetActive(false);
}
