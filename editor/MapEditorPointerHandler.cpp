/*
 * Runs the map editor's pointer input: a press chooses an object, a drag moves it or else the
 * camera, and a pinch or the slider zooms. `holding` is the chosen object's "BG" holder, while
 * moves, copies and deletions act on its parent, the root. Start records the opening camera size,
 * and the zoom limits and both drag sensitivities are derived from it.
 */
#include "editor/MapEditorPointerHandler.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "editor/CameraRaycast.h"
#include "editor/EditedObjectInfo.h"
#include "editor/EditingTool.h"
#include "editor/MapSave.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Input.h"
#include "engine/ui/PointerEventData.h"
#include "foundation/catalogue/GameData.h"
#include "foundation/feedback/AudioManager.h"
#include "services/VelmoBridge.h"

namespace {

constexpr float kEditorMusicVolume = 0.07f;

void ShowTool(const engine::Ref<EditingTool>& tool, bool shown, engine::Transform* target) {
  if (EditingTool* t = tool.get()) {
    // The target is set before the overlay is activated, so the tool does not become active with
    // the previous object.
    t->target = target;
    t->gameObject().SetActive(shown);
  }
}

}  // namespace

MapEditorPointerHandler* MapEditorPointerHandler::Find() {
  return ServiceSlot<MapEditorPointerHandler>::registered();
}

void MapEditorPointerHandler::SetAngularSpeed(float value) {
  // Infinity and NaN are dropped, and the last good speed stays in the field, the text and the
  // slider.
  if (!std::isfinite(value)) return;
  m_angularSpeed = value;
  if (engine::Text* text = speedTxt.get()) text->text = fmt::format("{}", value);
  // Setting the slider without notifying keeps this from calling back into SliderSpeedChange.
  if (engine::Slider* s = speedSlider.get()) s->SetValueWithoutNotify(value);
}

void MapEditorPointerHandler::Start() {
  if (AudioManager* audio = ServiceSlot<AudioManager>::registered())
    audio->ChangeVolumeBG(kEditorMusicVolume);
  cameraSen = initCameraSen;
  objectSen = initObjectSen;
  if (engine::RectTransform* canvas = canvasRect.get()) EditingTool::Config(*canvas);
  // Undoes any pause or slow motion left over from an earlier scene.
  engine::Time::SetTimeScale(1.0f);
  engine::Camera* camera = engine::Camera::main();
  initCamSize = camera ? camera->orthographicSize : 1.0f;
  // The slider's middle sets the opening zoom: if maxCameraZoomScale were 3, the view would open
  // at twice the recorded size.
  if (engine::Slider* s = slider.get()) s->SetValueWithoutNotify(0.5f);
  SliderZoomChange();
}

void MapEditorPointerHandler::Zoom(float cameraSize) {
  // Only the lower bound is enforced here; the pinch applies its upper bound before calling.
  size = std::max(cameraSize, initCamSize * kMinZoomShare);
  if (engine::Camera* camera = engine::Camera::main()) camera->orthographicSize = size;
  const float share = initCamSize > 0.0f ? size / initCamSize : 1.0f;
  // Drag speed follows the view size: at twice the opening size a drag covers twice the world
  // distance, so it feels the same on screen.
  cameraSen = initCameraSen * share;
  objectSen = initObjectSen * share;
}

void MapEditorPointerHandler::Update() {
  // The mouse wheel zooms as a pinch does.
  if (const glm::vec2 wheel = engine::Input::mouseScrollDelta(); wheel != glm::vec2(0.0f))
    engine::Input::PinchByWheel(wheel);
  if (engine::Input::touchCount() < 2) {
    isZooming = false;
    return;
  }
  isZooming = true;
  const engine::Touch first = engine::Input::GetTouch(0);
  const engine::Touch second = engine::Input::GetTouch(1);
  pos1 = first.position;
  pos2 = second.position;
  const float distance = glm::distance(pos1, pos2);
  engine::Camera* camera = engine::Camera::main();
  // The second finger's first frame fixes the distance and camera size that the rest of the pinch
  // is measured against.
  if (second.phase == engine::TouchPhase::Began) {
    initDistance = distance;
    currentCamSize = camera ? camera->orthographicSize : initCamSize;
  }
  // Guards the division below when both fingers share a point or no starting distance was
  // recorded.
  if (distance <= 0.0f || initDistance <= 0.0f) return;
  // Spreading the fingers zooms in: from 200 to 400 pixels apart, a starting size of 10 becomes 5.
  Zoom(std::min(initDistance / distance * currentCamSize, initCamSize * maxCameraZoomScale));
  const float range = initCamSize * (maxCameraZoomScale - 1.0f);
  if (engine::Slider* s = slider.get(); s && range > 0.0f)
    s->SetValueWithoutNotify((size - initCamSize) / range);
}

void MapEditorPointerHandler::OnPointerDown(engine::PointerEventData& eventData) {
  // The old choice is released before the new one is made, because OnUnchosen hides the shared
  // tools and would otherwise hide those of the new object.
  if (EditedObjectInfo* held = HeldInfo()) held->OnUnchosen();
  holding = nullptr;
  engine::GameObject* hit = CameraRaycast::Instance().Cast(eventData.position);
  if (!hit) return;
  auto* info = hit->GetComponentInChildren<EditedObjectInfo>();
  if (!info) return;
  info->OnChosen();
  holding = &info->transform();
}

void MapEditorPointerHandler::OnBeginDrag(engine::PointerEventData& /*eventData*/) {}

void MapEditorPointerHandler::OnDrag(engine::PointerEventData& eventData) {
  // While two fingers are down, their movement belongs to the pinch and must not also drag.
  if (isZooming) return;
  const glm::vec2 delta = eventData.delta;
  if (engine::Transform* held = holding.get()) {
    if (engine::Transform* root = held->parent()) {
      const glm::vec3 p = root->position();
      root->SetPosition({p.x + delta.x * objectSen * 0.1f, p.y + delta.y * objectSen * 0.1f, p.z});
    }
    return;
  }
  if (engine::Camera* camera = engine::Camera::main()) {
    engine::Transform& t = camera->transform();
    const glm::vec3 p = t.position();
    // The camera moves against the drag, so the map seems to follow the finger.
    t.SetPosition({p.x - delta.x * cameraSen * 0.1f, p.y - delta.y * cameraSen * 0.1f, p.z});
  }
}

void MapEditorPointerHandler::SliderZoomChange() {
  // A pinch moves the slider itself, so slider changes are ignored until it ends.
  if (isZooming) return;
  const float value = slider ? slider->value() : 0.5f;
  // Value 0 gives the opening size and 1 the largest; the pinch code uses the inverse to place the
  // slider.
  Zoom(initCamSize + value * initCamSize * (maxCameraZoomScale - 1.0f));
}

void MapEditorPointerHandler::SliderSpeedChange() {
  if (engine::Slider* s = speedSlider.get()) SetAngularSpeed(s->value());
}

void MapEditorPointerHandler::CopyObject() {
  engine::Transform* held = holding.get();
  engine::Transform* root = held ? held->parent() : nullptr;
  EditedObjectInfo* info = HeldInfo();
  MapSave* maps = MapSave::Instance();
  if (!root || !info || !maps) return;
  engine::GameObject* copy = maps->PlaceObject(info->type);
  if (!copy) return;
  engine::Transform& c = copy->transform();
  c.SetLocalScale(root->localScale());
  c.SetLocalRotation(root->localRotation());
  const int pick = engine::Random::Range(0, static_cast<int>(offsets.size()));
  const glm::vec3 offset = offsets[static_cast<std::size_t>(pick)];
  // The first two offsets are taken as vertical, so reordering the list would pick the wrong side
  // length for the step.
  const bool vertical = pick < 2;
  // The holder's scale is the box size within the root, so a box 2 wide on a root scaled by 1.5
  // shifts the copy by 3 units times its offset.
  const float step =
      vertical ? held->localScale().y * c.localScale().y : held->localScale().x * c.localScale().x;
  c.SetLocalPosition(root->localPosition() + offset * step);
  // The original lets go before the copy is chosen, for the same reason as in OnPointerDown.
  info->OnUnchosen();
  auto* copied = copy->GetComponentInChildren<EditedObjectInfo>(true);
  if (!copied) {
    holding = nullptr;
    return;
  }
  copied->OnChosen();
  holding = &copied->transform();
}

void MapEditorPointerHandler::DeleteObject() {
  engine::Transform* held = holding.get();
  if (held) {
    engine::Transform* root = held->parent();
    // Destroying the root takes the holder and the object with it.
    engine::Object::Destroy(root ? &root->gameObject() : &held->gameObject());
  }
  // OnUnchosen is not called on this path, so the tools are hidden here directly.
  SetEditingTool(false, false, false, nullptr);
  holding = nullptr;
}

void MapEditorPointerHandler::ShowBanner() {
  if (VelmoBridge* facade = VelmoBridge::instance()) facade->ShowBannerAds();
}

void MapEditorPointerHandler::HideBanner() {
  if (VelmoBridge* facade = VelmoBridge::instance()) facade->HideBanner();
}

void MapEditorPointerHandler::OnMapLoad() {
  // Lets go of the choice and passes the current spin speed on to the game data.
  if (EditedObjectInfo* held = HeldInfo()) held->OnUnchosen();
  holding = nullptr;
  if (GameData* data = GameData::instance()) data->editorPropAngularSpeed = m_angularSpeed;
}

void MapEditorPointerHandler::SetEditingTool(bool isResizable, bool isRotatable,
                                             bool squareResizeable, engine::Transform* target) {
  // A tool is shown only if the object offers it and there is a target, so a null target hides all
  // three.
  ShowTool(resizeArrows, isResizable && target, target);
  ShowTool(rotateCircles, isRotatable && target, target);
  ShowTool(squareResizeArrows, squareResizeable && target, target);
}

EditedObjectInfo* MapEditorPointerHandler::HeldInfo() const {
  const engine::Transform* held = holding.get();
  return held ? held->gameObject().GetComponent<EditedObjectInfo>() : nullptr;
}
