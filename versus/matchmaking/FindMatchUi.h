#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/RectTransform.h"
#include "foundation/catalogue/items/LevelTemplate.h"
#include "foundation/widgets/TextLabel.h"
#include "foundation/wiring/Singleton.h"

namespace engine {
class Image;
class Sprite;
}  // namespace engine
class GridItemEvent;
class UIScene;

// The menu's opponent search: after a search of 4 to 7.2 s it presents a random doll of the
// catalogue under one of the bot names, and the player accepts within 20 s (real time) or the
// popup closes. Accepting loads the versus scene on a random level. The component survives
// scene loads (it holds the avatars the versus screens show); the menu rewires its screen
// objects each time it is built, and they read as none once the menu is gone.
class FindMatchUi : public Singleton<FindMatchUi> {
 public:
  static constexpr float kSearchMin = 4.0f;  // seconds of real time
  static constexpr float kSearchMax = 7.2f;
  static constexpr float kAcceptSeconds = 20.0f;

  engine::Ref<engine::GameObject> root;  // the whole popup, hidden while no search shows
  engine::Ref<TextLabel> Timer;          // the search clock, "mm:ss"
  engine::Ref<engine::GameObject> vfx_Find;
  engine::Ref<engine::GameObject> BG;
  engine::Ref<engine::RectTransform> popup;  // the found popup
  std::optional<LevelTemplate> level;        // the level of the match
  engine::Ref<GridItemEvent> ChooseMapEvent;
  engine::Ref<UIScene> MapInforScene;
  std::vector<std::shared_ptr<engine::Sprite>> AvatarIcons;  // by doll id
  engine::Ref<engine::RectTransform> avatarObj;
  engine::Ref<engine::Image> Avatar1, Avatar2;
  engine::Ref<engine::RectTransform> VFX_Wait;
  engine::Ref<engine::Image> fillerReverse;  // the accept countdown, full at 1
  engine::Ref<engine::GameObject> AcceptBtn, RejectBtn;
  engine::Ref<TextLabel> NameP1, NameP2;
  std::vector<std::string> nameRD;  // the opponent names
  engine::Ref<engine::GameObject> raycastPrevent;

  // The avatar of a doll id, or null (no icon for it).
  static std::shared_ptr<engine::Sprite> AvatarFor(int dollId);

  void Start() override;

  // Opens the popup and starts a search on a random level.
  void Init();
  // Buttons. A new search, of a random length.
  void PressedFindBtn();
  // A new search that finds the opponent after `searchTime` seconds (rounded up to whole
  // seconds of the clock); a running search stops first.
  void StartSearch(float searchTime);
  void PressedAccept();
  void PressedCancelBtn();
  void PressedCancelFind();
  void PressedHome();
  void Hide();
  // A search (counting, found or accept countdown) runs.
  bool searching() const { return searching_; }

  // The opponent of a found search: a doll id drawn from the catalogue's pool and one of
  // `names` ("DollBot" without names), both stored for the match.
  struct Opponent {
    int dollId = 0;
    std::string name;
  };
  static Opponent DrawOpponent(const std::vector<std::string>& names);

  // The seconds the search clock counts before the opponent shows: the search time rounded up.
  static int CountedSeconds(float searchTime);

 private:
  void Reset();
  void ShowFound();
  void StopSearch();
  void HideRaycastPrevent();
  void Close(float duration);
  engine::Routine Search(float searchTime, float acceptTime);

  bool searching_ = false;
  engine::RoutineHandle search_;
};
