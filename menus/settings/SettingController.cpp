/*
 * Drives the settings panel from the player's saved choices. Start places the switches and, in the
 * menu, lets ShowRows draw the three choice rows; after that each handler updates the store and
 * its own widgets together. Scene references may be unset, and the helpers at the top skip those.
 * Without a store, sound and vibration are drawn as on and the rows ask for entry 0.
 */
#include "menus/settings/SettingController.h"

#include <string>

#include "foundation/catalogue/LevelColours.h"
#include "foundation/feedback/AudioManager.h"
#include "foundation/save/PlayerPersistentData.h"
#include "services/VelmoBridge.h"

namespace {

// The two knobs run in opposite directions: sound on is at -80, vibration on at +80.
constexpr float kKnobX = 80.0f;
constexpr float kKnobRestY = 4.5f;  // where the panel's start puts the knobs

void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

void Place(const engine::Ref<engine::Transform>& object, glm::vec3 position) {
  if (object) object->SetLocalPosition(position);
}

// Entries count from 0 but are shown from 1, so entry 2 reads "3". A row without a text is
// skipped.
void ShowNumber(const std::vector<engine::Ref<engine::Text>>& texts, int row, int dir) {
  if (static_cast<std::size_t>(row) < texts.size())
    if (engine::Text* text = texts[static_cast<std::size_t>(row)].get())
      text->text = std::to_string(dir + 1);
}

// A negative row turns into a huge unsigned value and fails the size check too.
void Tint(const std::vector<engine::Ref<engine::Image>>& arrows, int row,
          const engine::Color& color) {
  if (static_cast<std::size_t>(row) < arrows.size())
    if (engine::Image* arrow = arrows[static_cast<std::size_t>(row)].get()) arrow->color = color;
}

// Guards each list access; with an empty list no entry passes.
template <class List>
bool InList(const List& list, int dir) {
  return dir >= 0 && static_cast<std::size_t>(dir) < list.size();
}

PlayerPersistentData* Store() {
  return PlayerPersistentData::instance();
}

}  // namespace

// Entries are 174 apart: entry 0 is at x -484.5, entry 2 at -136.5.
glm::vec3 SettingController::BackgroundMarker(int dir) {
  return {174.0f * static_cast<float>(dir) - 484.5f, 174.5f, 0.0f};
}

// Same spacing from another start: entry 0 is at x -421, entry 1 at -247.
glm::vec3 SettingController::ShapeMarker(int dir) {
  return {174.0f * static_cast<float>(dir) - 421.0f, -262.0f, 0.0f};
}

// Counted back from entry 8, which sits at x 488; entry 7 is 174.5 to its left, at 313.5.
glm::vec3 SettingController::PlatformMarker(int dir) {
  return {static_cast<float>(8 - dir) * -174.5f + 488.0f, -53.7f, 0.0f};
}

void SettingController::Start() {
  fold_.duration = settingRotateDuration;
  fold_.height = settingPaneHeight;
  fold_.Reset();
  const PlayerPersistentData* store = Store();
  const bool sound = !store || store->Sound() != 0;
  const bool vibration = !store || store->Vibration() != 0;
  // This object marks the off state, so it is shown when sound is off.
  SetShown(soundState, !sound);
  SetShown(vibrationState, !vibration);
  // Outside the menu the rows' widgets are left alone.
  if (inMenu) ShowRows();
  Place(soundStateBar, {sound ? -kKnobX : kKnobX, kKnobRestY, 0.0f});
  Place(vibrationStateBar, {vibration ? kKnobX : -kKnobX, kKnobRestY, 0.0f});
}

void SettingController::ShowRows() {
  const PlayerPersistentData* store = Store();
  const auto count = [](const auto& list) { return static_cast<int>(list.size()); };
  // The list's size goes in with the saved id, since the lists are set on the scene and the id
  // comes from the save.
  const int shape = ChosenEntry(store ? store->LastShapeId() : 0, count(shapes));
  const int background = ChosenEntry(store ? store->LastBGId() : 0, count(colors));
  const int platform = ChosenEntry(store ? store->LastPlatformId() : 0, count(platformColors));
  ShowNumber(orderTexts, kShapeRow, shape);
  ShowNumber(orderTexts, kBackgroundRow, background);
  ShowNumber(orderTexts, kPlatformRow, platform);
  ActiveBtn(shape, kShapeRow);
  ActiveBtn(background, kBackgroundRow);
  ActiveBtn(platform, kPlatformRow);
  // The index is checked again because an empty list has no entry to show.
  if (InList(colors, background) && BG) BG->color = colors[static_cast<std::size_t>(background)];
  if (InList(platformColors, platform) && platformMask)
    platformMask->color = platformColors[static_cast<std::size_t>(platform)];
  if (InList(shapes, shape))
    for (const auto& image : images)
      if (image) image->sprite = shapes[static_cast<std::size_t>(shape)];
  Place(BGArrow, BackgroundMarker(background));
  Place(ShapeArrow, ShapeMarker(shape));
  Place(PlatformArrow, PlatformMarker(platform));
}

void SettingController::SoundToggles() {
  // Must come before the store is read, so that the mark shows the setting as this call left it.
  AudioManager::Instance().SetStateMusic();
  const PlayerPersistentData* store = Store();
  SetShown(soundState, store && store->Sound() == 0);
}

void SettingController::VibrationToggles() {
  // Here the mark itself holds the state: it is flipped first, and a visible mark is then stored
  // as vibration 0. Without a mark nothing is stored.
  engine::GameObject* mark = vibrationState.get();
  if (!mark) return;
  mark->SetActive(!mark->activeSelf());
  if (PlayerPersistentData* store = Store()) store->SetVibration(mark->activeSelf() ? 0 : 1);
}

void SettingController::OnSoundClick() {
  // Switches first, then reads the setting back to place the knob.
  AudioManager::Instance().SetStateMusic();
  const PlayerPersistentData* store = Store();
  const bool on = !store || store->Sound() != 0;
  Place(soundStateBar, {on ? -kKnobX : kKnobX, 0.0f, 0.0f});
  SetShown(SoundOffBtn, on);
  SetShown(SoundOnBtn, !on);
}

void SettingController::OnVibrationClick() {
  PlayerPersistentData* store = Store();
  if (!store) return;
  // Unlike VibrationToggles, this takes the old state from the store: 0 becomes 1, anything else
  // becomes 0. Without a store nothing moves.
  const bool on = store->Vibration() == 0;
  store->SetVibration(on ? 1 : 0);
  Place(vibrationStateBar, {on ? kKnobX : -kKnobX, 0.0f, 0.0f});
  SetShown(VibrationOnBtn, on);
  SetShown(VibrationOffBtn, !on);
}

void SettingController::SpeedToggle() {
  // The caption's text is the only state; any text other than "Fast" becomes "Fast".
  if (engine::Text* caption = speedState.get())
    caption->text = caption->text == "Fast" ? "Slow" : "Fast";
}

void SettingController::OnCallGDPR() {
  if (VelmoBridge* facade = VelmoBridge::instance()) facade->OnConfirmAds();
}

void SettingController::ActiveBtn(int currentId, int type) {
  const int last = static_cast<int>(platformColors.size()) - 1;
  if (currentId == last) {
    Tint(rightBtn, type, inactive);
  } else if (currentId > 0 && currentId < last) {
    Tint(rightBtn, type, active);
    Tint(leftBtn, type, active);
  } else if (currentId == 0) {
    Tint(leftBtn, type, inactive);
  }
}

void SettingController::ChangeBackgroundColor(int dir) {
  // Checked before saving, so an index outside the list is neither stored nor shown.
  if (!InList(colors, dir)) return;
  if (PlayerPersistentData* store = Store()) store->SetLastBGId(dir);
  ShowNumber(orderTexts, kBackgroundRow, dir);
  const engine::Color& color = colors[static_cast<std::size_t>(dir)];
  if (BG) BG->color = color;
  // The settings button takes on the background's colour as well.
  if (SettingBtn) SettingBtn->color = color;
  Place(BGArrow, BackgroundMarker(dir));
}

void SettingController::ChangeShape(int dir) {
  if (!InList(shapes, dir)) return;
  // Saved even when some images are unset; the choice does not depend on what is drawn.
  if (PlayerPersistentData* store = Store()) store->SetLastShapeId(dir);
  ShowNumber(orderTexts, kShapeRow, dir);
  for (const auto& image : images)
    if (image) image->sprite = shapes[static_cast<std::size_t>(dir)];
  Place(ShapeArrow, ShapeMarker(dir));
}

void SettingController::ChangePlatformColor(int dir) {
  if (!InList(platformColors, dir)) return;
  if (PlayerPersistentData* store = Store()) store->SetLastPlatformId(dir);
  ShowNumber(orderTexts, kPlatformRow, dir);
  // The mask carries the preview of the platform colour; the choice is already saved if it is
  // unset.
  if (platformMask) platformMask->color = platformColors[static_cast<std::size_t>(dir)];
  Place(PlatformArrow, PlatformMarker(dir));
}
