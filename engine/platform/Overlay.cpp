/*
 * Keeps panels as data instead of drawing them: OpenModal stacks a request under a new id, and
 * Press plays a button on the newest one. OpenClosablePanel asks the current overlay for a
 * one-button panel whose close handler is skipped once the caller's token has expired.
 */
#include "engine/platform/Overlay.h"

#include <utility>
#include <vector>

#include "engine/platform/Platform.h"

namespace engine {

ModalId OpenClosablePanel(std::string title, std::string body, std::weak_ptr<int> alive,
                          std::function<void()> onClose) {
  return Platform::overlay().OpenModal(
      {std::move(title),
       std::move(body),
       {"Close"},
       [alive = std::move(alive), onClose = std::move(onClose)](int) {
         if (alive.lock() && onClose) onClose();
       }});
}

ModalId NullOverlayPresenter::OpenModal(ModalRequest request) {
  panels_.push_back({++nextId_, std::move(request)});
  return nextId_;
}

void NullOverlayPresenter::CloseModal(ModalId id) {
  std::erase_if(panels_, [id](const OpenPanel& p) { return p.id == id; });
}

void NullOverlayPresenter::SetAudioIcon(bool visible, std::function<void()> onPress) {
  audioIconVisible_ = visible;
  onAudioIconPress_ = visible ? std::move(onPress) : nullptr;
}

bool NullOverlayPresenter::Press(int button) {
  if (panels_.empty()) return false;
  const OpenPanel& top = panels_.back();
  if (button < 0 || button >= static_cast<int>(top.request.buttons.size())) return false;
  // The handler is copied out and the panel removed before the call, since the handler may itself
  // open or close panels and so change panels_.
  auto onChoice = top.request.onChoice;
  panels_.pop_back();
  if (onChoice) onChoice(button);
  return true;
}

bool NullOverlayPresenter::PressAudioIcon() {
  if (!audioIconVisible_) return false;
  // Called through a copy, because the press may hide the icon, which clears onAudioIconPress_.
  auto onPress = onAudioIconPress_;
  if (onPress) onPress();
  return true;
}

}  // namespace engine
