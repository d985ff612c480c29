#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// What a stand-in service puts on the screen: a modal panel that swallows all input until
// one of its buttons is pressed (an ad with its close button, a consent form), the bottom
// banner strip and the small audio-ad icon. The desktop services draw through it; the game
// installs a presenter that draws on its canvas, headless runs keep the null one.
struct ModalRequest {
  std::string title;
  std::string body;
  std::vector<std::string> buttons;   // at least one
  std::function<void(int)> onChoice;  // the index of the pressed button
};

using ModalId = std::uint64_t;

class OverlayPresenter {
 public:
  virtual ~OverlayPresenter() = default;
  // Shows the panel until Close or a button press (which closes it, then calls onChoice).
  virtual ModalId OpenModal(ModalRequest request) = 0;
  // Removes the panel without calling onChoice; unknown ids are ignored.
  virtual void CloseModal(ModalId id) = 0;
  virtual void SetBannerVisible(bool visible) = 0;
  // The audio ad's icon; a press calls `onPress`.
  virtual void SetAudioIcon(bool visible, std::function<void()> onPress) = 0;
};

// Opens a panel with one "Close" button on the current overlay; `onClose` runs when it is
// pressed, unless `alive` has expired by then.
ModalId OpenClosablePanel(std::string title, std::string body, std::weak_ptr<int> alive,
                          std::function<void()> onClose);

// Draws nothing and remembers what would be shown, so a headless run or a test can read it
// and press buttons.
class NullOverlayPresenter final : public OverlayPresenter {
 public:
  struct OpenPanel {
    ModalId id = 0;
    ModalRequest request;
  };

  ModalId OpenModal(ModalRequest request) override;
  void CloseModal(ModalId id) override;
  void SetBannerVisible(bool visible) override { bannerVisible_ = visible; }
  void SetAudioIcon(bool visible, std::function<void()> onPress) override;

  // The open panels, oldest first.
  const std::vector<OpenPanel>& panels() const { return panels_; }
  // Presses a button of the newest panel; false when none is open or the index is bad.
  bool Press(int button);
  bool bannerVisible() const { return bannerVisible_; }
  bool audioIconVisible() const { return audioIconVisible_; }
  // Presses the audio icon; false when it is hidden.
  bool PressAudioIcon();

 private:
  std::vector<OpenPanel> panels_;
  ModalId nextId_ = 0;
  bool bannerVisible_ = false;
  bool audioIconVisible_ = false;
  std::function<void()> onAudioIconPress_;
};

}  // namespace engine
