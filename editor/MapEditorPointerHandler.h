#pragma once

#include <array>
#include <glm/glm.hpp>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "foundation/wiring/Singleton.h"

class EditingTool;
class EditedObjectInfo;

// The editor scene's input on the editing area: a press chooses the placed object under the
// pointer (or none), a drag moves the chosen object or pans the camera, two touches (the
// mouse wheel's pinch too) or the zoom slider zoom, and the buttons copy or delete the chosen
// object, show or hide the banner and set the map's spin speed. Units: camera sizes in world
// units, drags in screen pixels.
class MapEditorPointerHandler : public Singleton<MapEditorPointerHandler>,
                                public engine::IPointerDownHandler,
                                public engine::IBeginDragHandler,
                                public engine::IDragHandler {
 public:
  // The zoom never goes below this share of the starting camera size.
  static constexpr float kMinZoomShare = 0.2f;

  // The registered handler, or null (never creates one).
  static MapEditorPointerHandler* Find();

  float initCameraSen = 1.0f;
  float initObjectSen = 1.0f;
  float m_angularSpeed = 300.0f;
  bool isZooming = false;
  engine::Ref<engine::Transform> holding;  // the chosen object's "BG"
  engine::Ref<engine::Transform> editingPlace;
  engine::Ref<engine::RectTransform> canvasRect;
  engine::Ref<EditingTool> resizeArrows;
  engine::Ref<EditingTool> squareResizeArrows;
  engine::Ref<EditingTool> rotateCircles;
  float maxCameraZoomScale = 4.0f;
  engine::Ref<engine::Slider> slider;
  engine::Ref<engine::Slider> speedSlider;
  engine::Ref<engine::Text> speedTxt;
  std::array<glm::vec3, 4> offsets{glm::vec3(0, 1, 0), glm::vec3(0, -1, 0), glm::vec3(-1, 0, 0),
                                   glm::vec3(1, 0, 0)};
  glm::vec2 pos1{0.0f}, pos2{0.0f};
  float initDistance = 0.0f;
  float initCamSize = 0.0f;
  float currentCamSize = 0.0f;
  float size = 0.0f;
  float cameraSen = 1.0f;
  float objectSen = 1.0f;

  engine::Transform* Holding() const { return holding.get(); }
  float angularSpeed() const { return m_angularSpeed; }
  // Stores the speed and shows it on the speed text and slider.
  void SetAngularSpeed(float value);

  void Start() override;
  // The pinch zoom.
  void Update() override;

  void OnPointerDown(engine::PointerEventData& eventData) override;
  void OnBeginDrag(engine::PointerEventData& eventData) override;
  void OnDrag(engine::PointerEventData& eventData) override;

  void SliderZoomChange();
  void SliderSpeedChange();
  // Copies the chosen object one object size away in a random direction and chooses the copy.
  void CopyObject();
  void DeleteObject();
  void ShowBanner();
  void HideBanner();
  // The map leaves for play: the choice ends and the spin speed goes to the catalogue.
  void OnMapLoad();
  // Shows exactly the tools whose flags are set, all three given the target.
  void SetEditingTool(bool isResizable, bool isRotatable, bool squareResizeable,
                      engine::Transform* target);

 private:
  EditedObjectInfo* HeldInfo() const;
  void Zoom(float cameraSize);
};
