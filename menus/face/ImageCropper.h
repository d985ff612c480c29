#pragma once

#include <functional>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/RawImage.h"
#include "menus/face/CropSquare.h"

namespace engine {
class Texture;
}

// The in-game square cropper: the picture under a square view with an oval guide; a drag
// moves it, a pinch (or the mouse wheel) zooms, and the confirm button cuts the square out
// at the picture's own pixels. Put on the view object (it takes the drags); the panel holds
// the view, the guide and the buttons.
class ImageCropper : public engine::Component, public engine::IDragHandler {
 public:
  // Gets the cut square, or none when cancelled or when nothing could be cut.
  using Done = std::function<void(std::shared_ptr<engine::Texture>)>;

  // The first cropper in the loaded scenes, inactive ones too; null without one.
  static ImageCropper* Find();

  // Set on the scene object.
  engine::Ref<engine::GameObject> panel;
  engine::Ref<engine::RawImage> view;

  bool IsOpen() const;
  // Opens the panel on `picture`, cropped to its largest centred square.
  void Show(std::shared_ptr<engine::Texture> picture, Done done);
  void Confirm();
  void Cancel();
  const CropSquare& square() const { return square_; }

  void OnDrag(engine::PointerEventData& eventData) override;
  // Follows a two-finger pinch (the wheel drives one through the panel's WheelPinch).
  void Update() override;

  // The pixels of `square` out of `picture`, as a new texture; none without pixels.
  static std::shared_ptr<engine::Texture> Cut(const engine::Texture& picture,
                                              const CropSquare& square);

 private:
  void ShowSquare();
  void Close(std::shared_ptr<engine::Texture> result);
  float ViewSide() const;

  std::shared_ptr<engine::Texture> picture_;
  Done done_;
  CropSquare square_;
  float pinchDistance_ = 0.0f;  // 0: no pinch under way
};
