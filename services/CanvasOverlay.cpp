/*
 * Builds modals, the banner strip and the audio icon as UI objects in code, and keeps references
 * to their root objects. Modals are tracked by id in a list: a button press looks its modal up
 * there, closes it and then reports the button's index to the requester. The banner is built on
 * the first show and afterwards only switched on and off, while the audio icon is rebuilt on each
 * show. The banner and icon share one canvas setup.
 */
#include "services/CanvasOverlay.h"

#include <string>

#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/ModalLayer.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {

const engine::Color kPanel{0.12f, 0.13f, 0.17f, 1.0f};
const engine::Color kButton{0.97f, 0.45f, 0.07f, 1.0f};

// With a zero size delta and zero position the text fills exactly the box between its two anchors,
// given as fractions of the parent.
engine::Text& AddText(engine::RectTransform& parent, const char* name, const std::string& text,
                      int size, glm::vec2 anchorMin, glm::vec2 anchorMax) {
  engine::RectTransform& rect = engine::RectTransform::Create(name, &parent.transform());
  rect.SetAnchors(anchorMin, anchorMax);
  rect.SetSizeDelta(glm::vec2(0.0f));
  rect.SetAnchoredPosition(glm::vec2(0.0f));
  auto& label = rect.gameObject().AddComponent<engine::Text>();
  label.text = text;
  label.fontSize = size;
  label.alignment = engine::TextAnchor::MiddleCenter;
  return label;
}

}  // namespace

engine::ModalId CanvasOverlay::OpenModal(engine::ModalRequest request) {
  // Ids count up from 1, so 0 is not handed out for a modal.
  const engine::ModalId id = ++nextId_;
  engine::RectTransform& root = engine::ModalLayer::Create("Modal: " + request.title);
  engine::DontDestroyOnLoad(root.gameObject());
  engine::RectTransform& panel = engine::RectTransform::Create("Panel", &root.transform());
  panel.SetSizeDelta({900.0f, 1100.0f});
  panel.gameObject().AddComponent<engine::Image>().color = kPanel;
  AddText(panel, "Title", request.title, 64, {0.05f, 0.8f}, {0.95f, 0.95f});
  AddText(panel, "Body", request.body, 42, {0.08f, 0.35f}, {0.92f, 0.78f});
  const int count = static_cast<int>(request.buttons.size());
  // The handlers of all the buttons share this one callable, so it is moved out of the request
  // once instead of being copied per button.
  const auto onChoice = std::make_shared<std::function<void(int)>>(std::move(request.onChoice));
  for (int i = 0; i < count; ++i) {
    engine::RectTransform& rect = engine::RectTransform::Create("Button", &panel.transform());
    // The buttons split the width from 0.08 to 0.92 evenly, less 0.01 on each side. With two
    // buttons the first spans 0.09 to 0.49 and the second 0.51 to 0.91. With none the loop does
    // not run, so there is no division by zero.
    const float x0 = 0.08f + 0.84f * static_cast<float>(i) / static_cast<float>(count);
    const float x1 = 0.08f + 0.84f * static_cast<float>(i + 1) / static_cast<float>(count);
    rect.SetAnchors({x0 + 0.01f, 0.06f}, {x1 - 0.01f, 0.22f});
    rect.SetSizeDelta(glm::vec2(0.0f));
    rect.SetAnchoredPosition(glm::vec2(0.0f));
    rect.gameObject().AddComponent<engine::Image>().color = kButton;
    AddText(rect, "Label", request.buttons[static_cast<std::size_t>(i)], 44, {0, 0}, {1, 1});
    auto& button = rect.gameObject().AddComponent<engine::Button>();
    button.onClick.Subscribe(button, [this, alive = std::weak_ptr<int>(alive_), id, i, onChoice] {
      // The weak pointer expires with the overlay and must be tested first, because modalRoot
      // reads the overlay's members. A press on a modal that is already closed finds no root and
      // is ignored.
      if (!alive.lock() || !modalRoot(id)) return;
      // The modal leaves the list before the answer is given, so a callback that opens another
      // modal does not find this one still open.
      CloseModal(id);
      if (*onChoice) (*onChoice)(i);
    });
  }
  modals_.emplace_back(id, &root.gameObject());
  return id;
}

// Destroys the root and drops the entry in one pass; an unknown or already closed id changes
// nothing.
void CanvasOverlay::CloseModal(engine::ModalId id) {
  std::erase_if(modals_, [id](const auto& m) {
    if (m.first != id) return false;
    engine::Object::Destroy(m.second.get());
    return true;
  });
}

// A root that is waiting to be destroyed counts as closed, even while its entry is still listed.
engine::GameObject* CanvasOverlay::modalRoot(engine::ModalId id) const {
  for (const auto& [modal, root] : modals_)
    if (modal == id && root && !root->pendingDestroy()) return root.get();
  return nullptr;
}

engine::RectTransform& CanvasOverlay::StripCanvas(const char* name) {
  engine::RectTransform& root = engine::RectTransform::Create(name);
  engine::GameObject& object = root.gameObject();
  object.AddComponent<engine::Canvas>().sortingOrder = kBannerSortingOrder;
  object.AddComponent<engine::CanvasScaler>();
  engine::DontDestroyOnLoad(object);
  return root;
}

// Hiding a banner that was never shown builds nothing.
void CanvasOverlay::SetBannerVisible(bool visible) {
  if (!banner_ && visible) {
    engine::RectTransform& root = StripCanvas("Banner");
    engine::RectTransform& strip = engine::RectTransform::Create("Strip", &root.transform());
    strip.SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
    strip.SetPivot({0.5f, 1.0f});
    strip.SetSizeDelta({0.0f, kBannerHeight});
    strip.SetAnchoredPosition(glm::vec2(0.0f));
    strip.gameObject().AddComponent<engine::Image>().color = kPanel;
    AddText(strip, "Label", "Advertisement", 40, {0, 0}, {1, 1});
    banner_ = &root.gameObject();
  }
  if (banner_) banner_->SetActive(visible);
}

// Any earlier icon is removed first, so a second show replaces the press handler rather than
// adding another icon.
void CanvasOverlay::SetAudioIcon(bool visible, std::function<void()> onPress) {
  if (audioIcon_) engine::Object::Destroy(audioIcon_.get());
  audioIcon_.Reset();
  if (!visible) return;
  engine::RectTransform& root = StripCanvas("AudioAdIcon");
  engine::RectTransform& icon = engine::RectTransform::Create("Icon", &root.transform());
  icon.SetAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
  icon.SetPivot({0.0f, 1.0f});
  icon.SetSizeDelta({kAudioIconSize, kAudioIconSize});
  // Centres the icon vertically in the banner room: (150 - 120) / 2 gives 15 units above and
  // below, and twice that, 30, from the left edge.
  const float margin = (kBannerHeight - kAudioIconSize) * 0.5f;
  icon.SetAnchoredPosition({margin * 2.0f, -margin});
  icon.gameObject().AddComponent<engine::Image>().color = kButton;
  AddText(icon, "Label", "Ad", 44, {0, 0}, {1, 1});
  auto& button = icon.gameObject().AddComponent<engine::Button>();
  button.onClick.Subscribe(button, [onPress = std::move(onPress)] {
    if (onPress) onPress();
  });
  audioIcon_ = &root.gameObject();
}
