#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/render/Color.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "menus/settings/PaneFold.h"

// The settings panel: the sound and vibration switches, the speed caption and the consent
// button everywhere; in the menu also the rows that choose the run's background shape,
// background colour and platform colour, each with a marker under the chosen entry.
class SettingController : public engine::Component {
 public:
  enum Row { kShapeRow = 0, kBackgroundRow = 1, kPlatformRow = 2 };

  // Set on the scene object.
  float settingRotateDuration = 0.3f;
  float settingPaneHeight = 400.0f;
  bool inMenu = false;  // the scene is the menu (no run and no versus match): the rows apply
  engine::Ref<engine::Image> BG;
  std::vector<engine::Ref<engine::Image>> images;
  engine::Ref<engine::Image> platformMask;
  std::vector<engine::Color> colors, platformColors;
  std::vector<std::shared_ptr<engine::Sprite>> shapes;
  std::vector<engine::Ref<engine::Text>> orderTexts;          // by Row
  std::vector<engine::Ref<engine::Image>> rightBtn, leftBtn;  // by Row
  engine::Ref<engine::GameObject> soundState, vibrationState;
  engine::Ref<engine::Text> speedState;
  engine::Ref<engine::Transform> soundStateBar, vibrationStateBar;
  engine::Ref<engine::GameObject> SoundOnBtn, SoundOffBtn, VibrationOnBtn, VibrationOffBtn;
  engine::Ref<engine::Transform> BGArrow, PlatformArrow, ShapeArrow;
  engine::Ref<engine::Image> SettingBtn;
  engine::Color active{0.9372f, 0.6392f, 0.0f, 1.0f};
  engine::Color inactive{0.2421875f, 0.79296875f, 0.95703125f, 0.99609375f};

  void Start() override;

  void OnClick(engine::Transform& buttonTransform) { fold_.OnClick(buttonTransform); }
  void ShowOn(engine::Transform& button, engine::RectTransform& pane) {
    fold_.ShowOn(button, pane);
  }
  void ShowOff(engine::Transform& button, engine::RectTransform& pane) {
    fold_.ShowOff(button, pane);
  }
  bool nextShowsOn() const { return fold_.nextShowsOn(); }

  void SoundToggles();
  void VibrationToggles();
  void OnSoundClick();
  void OnVibrationClick();
  void SpeedToggle();
  void OnCallGDPR();
  void OnColorClick() {}
  void ChangeBackgroundColor(int dir);
  void ChangeShape(int dir);
  void ChangePlatformColor(int dir);
  void ActiveBtn(int currentId, int type);

  // The markers' local positions for entry `dir` of each row.
  static glm::vec3 BackgroundMarker(int dir);
  static glm::vec3 ShapeMarker(int dir);
  static glm::vec3 PlatformMarker(int dir);

 private:
  void ShowRows();
  PaneFold fold_;
};
