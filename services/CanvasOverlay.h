#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/platform/Overlay.h"

namespace engine {
class RectTransform;
}

// Draws the stand-in services on the canvas UI of a windowed game: a modal layer with a
// panel, its texts and its buttons (the ads with their close button, the consent forms),
// the banner strip and the audio ad's icon. Both of these sit in the room every screen keeps
// free for the banner at the top (150 canvas units, the facade's banner height), above the
// game and below the modals, so neither covers a control; the audio ad holds the banner back
// while it plays, so the icon has the room to itself. Every object survives scene loads.
class CanvasOverlay final : public engine::OverlayPresenter {
 public:
  static constexpr float kBannerHeight = 150.0f;   // canvas units
  static constexpr float kAudioIconSize = 120.0f;  // canvas units, inside the banner room
  static constexpr int kBannerSortingOrder = 29000;

  engine::ModalId OpenModal(engine::ModalRequest request) override;
  void CloseModal(engine::ModalId id) override;
  void SetBannerVisible(bool visible) override;
  void SetAudioIcon(bool visible, std::function<void()> onPress) override;

  // The root object of an open modal, or null.
  engine::GameObject* modalRoot(engine::ModalId id) const;
  engine::GameObject* banner() const { return banner_.get(); }
  engine::GameObject* audioIcon() const { return audioIcon_.get(); }

 private:
  engine::RectTransform& StripCanvas(const char* name);

  std::vector<std::pair<engine::ModalId, engine::Ref<engine::GameObject>>> modals_;
  engine::ModalId nextId_ = 0;
  engine::Ref<engine::GameObject> banner_;
  engine::Ref<engine::GameObject> audioIcon_;
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);  // for the buttons' handlers
};
