/*
 * Runs one crop at a time on a picture held from Show to Close. Drags and pinches change only
 * square_, which ShowSquare turns into the view's uv rectangle; pixels are copied once, when
 * Confirm calls Cut. Every ending passes through Close, which hands the result to the stored
 * callback.
 */
#include "menus/face/ImageCropper.h"

#include <vector>

#include "engine/core/Find.h"
#include "engine/render/Input.h"
#include "engine/render/Texture.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"

ImageCropper* ImageCropper::Find() {
  return engine::FindObjectOfType<ImageCropper>(true);
}

bool ImageCropper::IsOpen() const {
  return picture_ != nullptr;
}

void ImageCropper::Show(std::shared_ptr<engine::Texture> picture, Done done) {
  // No picture is answered at once with none, and the panel stays as it was.
  if (!picture) {
    if (done) done(nullptr);
    return;
  }
  picture_ = std::move(picture);
  done_ = std::move(done);
  square_ = CropSquare(picture_->width(), picture_->height());
  pinchDistance_ = 0.0f;
  if (panel) panel->SetActive(true);
  if (engine::RawImage* shown = view.get()) shown->texture = picture_;
  ShowSquare();
}

void ImageCropper::ShowSquare() {
  if (engine::RawImage* shown = view.get()) {
    const glm::vec4 uv = square_.uv();
    shown->uvRect = {uv.x, uv.y, uv.z, uv.w};
  }
}

float ImageCropper::ViewSide() const {
  const engine::RawImage* shown = view.get();
  if (!shown) return 0.0f;
  const auto corners = shown->rectTransform().GetWorldCorners();
  return glm::distance(glm::vec2(corners[0]), glm::vec2(corners[3]));
}

void ImageCropper::OnDrag(engine::PointerEventData& eventData) {
  // With two fingers down the gesture belongs to Update, so a pinch does not also move the square.
  if (!IsOpen() || engine::Input::touchCount() >= 2) return;
  square_.Drag(eventData.delta, ViewSide());
  ShowSquare();
}

void ImageCropper::Update() {
  if (!IsOpen() || engine::Input::touchCount() < 2) {
    // Forgetting the distance makes the next pinch start from its own first frame instead of
    // jumping.
    pinchDistance_ = 0.0f;
    return;
  }
  const float distance =
      glm::distance(engine::Input::GetTouch(0).position, engine::Input::GetTouch(1).position);
  if (pinchDistance_ > 0.0f && distance > 0.0f) {
    // The zoom is relative to the last frame: fingers going from 200 to 250 apart pass 1.25.
    square_.Zoom(distance / pinchDistance_);
    ShowSquare();
  }
  pinchDistance_ = distance;
}

std::shared_ptr<engine::Texture> ImageCropper::Cut(const engine::Texture& picture,
                                                   const CropSquare& square) {
  const glm::ivec2 corner = square.corner();
  const int side = square.pixelSide();
  const std::vector<engine::Color32> all = picture.GetPixels32();
  // The loops below index by width and height, so a pixel list of another length must stop here.
  if (all.size() != static_cast<std::size_t>(picture.width()) * picture.height()) return nullptr;
  std::vector<engine::Color32> cut;
  cut.reserve(static_cast<std::size_t>(side) * side);
  for (int y = corner.y; y < corner.y + side; ++y)
    for (int x = corner.x; x < corner.x + side; ++x)
      cut.push_back(all[static_cast<std::size_t>(y) * picture.width() + x]);
  return engine::Texture::FromPixels(side, side, cut);
}

void ImageCropper::Confirm() {
  if (!IsOpen()) return;
  // The cut comes before Close, which releases the picture.
  auto result = Cut(*picture_, square_);
  Close(std::move(result));
}

void ImageCropper::Cancel() {
  if (IsOpen()) Close(nullptr);
}

void ImageCropper::Close(std::shared_ptr<engine::Texture> result) {
  picture_.reset();
  if (engine::RawImage* shown = view.get()) shown->texture.reset();
  if (panel) panel->SetActive(false);
  // The callback is taken out and run last, so it finds the cropper closed and may call Show again
  // without its new callback being lost.
  if (Done done = std::exchange(done_, nullptr)) done(std::move(result));
}
