#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Color.h"
#include "engine/tween/Tweener.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

struct UnlockMission;

// The unlock-mission toast of a run: slides in with the level's mission and its progress
// (at the start of a run, and again at its end, in gold once the mission is complete), holds
// 3.5 s of game time and slides out; a completed mission's slide-out brings the new-map
// notice. It answers the run's showMission hook while it lives; it sits on an object that
// stays active, and shows and hides the panel.
class PanelMission : public engine::Component {
 public:
  static constexpr glm::vec2 kRestPosition{-310.0f, -75.0f};
  static constexpr float kShownX = 1020.0f;
  static constexpr float kLeaveFromX = 960.0f;
  static constexpr float kSlideTime = 0.5f;  // real seconds
  static constexpr float kHoldTime = 3.5f;   // game seconds
  static constexpr engine::Color kDoneColor{0.9372f, 0.6392f, 0.0f, 1.0f};

  // The last toast to wake, while it lives.
  inline static engine::Ref<PanelMission> Instance;

  // Set on the scene.
  engine::Ref<engine::RectTransform> popup;  // the sliding panel, hidden while idle
  engine::Ref<engine::Text> txtDesc;

  bool done = false;  // the mission shown is complete
  int idMap = 0;      // the completed mission's unlockSID, for the notice

  void Awake() override;

  // Slides the toast in with the mission's text and progress: `point` is the run's score
  // (or, at the start, the level's play count), `breakPart` whether the head broke.
  void ShowMission(const UnlockMission& um, int point, bool breakPart);
  // Slides the toast out; then hides it and, when `done`, shows the new-map notice.
  void Return();
  // Hides the toast at once (its slide and its pending slide-out stopped).
  void Cancel();

  // The toast's text for a mission: its content and, by kind, its progress.
  static std::string MissionText(const UnlockMission& um, int point, bool breakPart,
                                 int levelPlays);

 private:
  void SetShown(bool shown) const;

  engine::Tweener slide_;
};
