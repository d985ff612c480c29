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
// the bottom banner strip (150 canvas units, above the game, below the modals) and the
// audio ad's round icon. Every object survives scene loads.
class CanvasOverlay final : public engine::OverlayPresenter {
 public:
  static constexpr float kBannerHeight = 150.0f;  // canvas units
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
