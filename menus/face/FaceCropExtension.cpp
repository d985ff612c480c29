/*
 * Hands the popup's input picture to the shared cropper and puts the result back into the popup.
 * Crop starts the exchange, and OnCropped receives its end through a callback, whether a picture
 * was cut or not.
 */
#include "menus/face/FaceCropExtension.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/render/Texture.h"
#include "engine/ui/RectTransform.h"
#include "menus/face/AddSlot_DataLoad.h"
#include "menus/face/ImageCropper.h"

glm::vec2 FaceCropExtension::HolderSize(int width, int height) {
  // The longer side becomes 400 and the other keeps the ratio: 300 x 600 gives 200 x 400. An empty
  // size falls back to the full square.
  if (width < 1 || height < 1) return {kHolderSide, kHolderSide};
  const float w = static_cast<float>(width);
  const float h = static_cast<float>(height);
  if (w < h) return {w / h * kHolderSide, kHolderSide};
  return {kHolderSide, h / w * kHolderSide};
}

void FaceCropExtension::Crop() {
  ImageCropper* cropper = ImageCropper::Find();
  if (!cropper) {
    engine::Log::Error("custom face: no cropper in the scene");
    return;
  }
  if (cropper->IsOpen()) return;
  // The callback holds a Ref and tests it, since this component may be gone when the cropper
  // answers.
  const engine::Ref<FaceCropExtension> self = *this;
  cropper->Show(inputImage, [self](std::shared_ptr<engine::Texture> cropped) {
    if (self) self->OnCropped(std::move(cropped));
  });
}

void FaceCropExtension::OnCropped(std::shared_ptr<engine::Texture> cropped) {
  // The input is dropped on either outcome, so it must be set again before another crop.
  inputImage.reset();
  engine::RawImage* holder = croppedImageHolder.get();
  engine::Text* sizeText = croppedImageSize.get();
  // Without a result the old crop is cleared and hidden, and the popup's AfterChange is not
  // called.
  if (!cropped) {
    if (holder) {
      holder->texture.reset();
      holder->gameObject().SetActive(false);
    }
    if (sizeText) sizeText->gameObject().SetActive(false);
    return;
  }
  if (holder) {
    holder->gameObject().SetActive(true);
    holder->texture = cropped;
    holder->rectTransform().SetSizeDelta(HolderSize(cropped->width(), cropped->height()));
  }
  if (sizeText) {
    sizeText->gameObject().SetActive(true);
    sizeText->text = "Image size: " + std::to_string(cropped->width()) + ", " +
                     std::to_string(cropped->height());
  }
  if (AddSlot_DataLoad* popup = AddSlot_DataLoad::Instance()) popup->AfterChange();
}
