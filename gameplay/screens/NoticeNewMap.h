#pragma once

#include <glm/glm.hpp>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tweener.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "foundation/wiring/Singleton.h"

struct LevelTemplate;

// The new-map notice of a run: after a completed mission's toast it slides in and offers the
// map the mission unlocked, or, for a mission without a map, a free trial (after a rewarded
// ad) of the first map the player does not own. Set canDestroyOnLoad: it goes with its scene.
class NoticeNewMap : public Singleton<NoticeNewMap> {
 public:
  static constexpr float kHiddenX = -700.0f;
  static constexpr float kSlideTime = 0.5f;  // real seconds
  static constexpr glm::vec2 kIconBox{115.0f, 200.0f};
  static constexpr float kGameplayStep = 0.02f;  // fixed physics step of a run, seconds

  // Set on the scene.
  engine::Ref<engine::RectTransform> noticeNewMap;  // the sliding panel
  engine::Ref<engine::Image> iconMap;
  engine::Ref<engine::GameObject> unlockMap, trialMap;

  int idMap = 0;  // the offered map's position in the catalogue's level list

  void Start() override;

  // Slides the notice in for the map at `idMap` of the level list; below 0 (or beyond the
  // list), for a trial of the first map not owned (the last one when all are owned).
  void Init(int idMap);
  // Plays the offered map, behind an interstitial.
  void UnlockNewMap();
  // Plays the offered map once for free after a completed rewarded ad.
  void TrialNewMap();
  // Plays `lv` in the scene "gameplay" at time scale 1 and a 0.02 s physics step.
  static void LoadLevel(const LevelTemplate& lv, bool isFreeTrial);
  // Hides the notice at once.
  void Cancel();

  // The map a notice offers: `idMap` when it names a map of the list, else the first of
  // `levels` the player does not own (the last one when all are owned); -1 for an empty
  // list. `trial` tells which look the notice takes.
  static int ChooseMap(int idMap, const std::vector<LevelTemplate>& levels, bool& trial);
  // The factor that fits a picture of `size` within kIconBox.
  static float IconScale(glm::vec2 size);

 private:
  engine::Tweener slide_;
};
