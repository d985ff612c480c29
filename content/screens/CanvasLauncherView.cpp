/*
 * Each setter hands its value to the LauncherView base and mirrors it onto the matching canvas
 * part when that part is set.
 */
#include "content/screens/CanvasLauncherView.h"

#include "content/screens/UiParts.h"

void CanvasLauncherView::SetFill(float fill) {
  LauncherView::SetFill(fill);
  if (loadingImg) loadingImg->SetFillAmount(fill);
}

void CanvasLauncherView::SetRiderPosition(glm::vec2 position) {
  LauncherView::SetRiderPosition(position);
  if (bicycle) bicycle->SetAnchoredPosition(position);
}

void CanvasLauncherView::SetPicture(std::string sprite) {
  // Must come before the base call, which moves the string away.
  if (WheelChair && !sprite.empty()) ui_parts::SetArt(*WheelChair, sprite);
  LauncherView::SetPicture(std::move(sprite));
}

void CanvasLauncherView::SetDots(std::string text) {
  if (Text) Text->text = text;
  LauncherView::SetDots(std::move(text));
}
