/*
 * Holds the edited string and the focus flag of a text box. Edits go through SetText, which
 * filters, cuts and stores the text, refreshes the display and only then raises the change event.
 * Focus is switched together with TextInput, and both switching methods return early when there is
 * nothing to switch. Update takes typed text first, then Backspace, then the keys that end the
 * edit.
 */
#include "engine/ui/InputField.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/Input.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextInput.h"

namespace engine {
namespace {

// The length in bytes of the UTF-8 character starting at `s[i]`, or 0 when it is broken.
std::size_t CharLength(const std::string& s, std::size_t i) {
  const auto lead = static_cast<unsigned char>(s[i]);
  // The high bits of the lead byte give the length: 0xE9 is 1110 1001 in binary, so three bytes.
  const std::size_t n = lead < 0x80           ? 1
                        : (lead >> 5) == 0x6  ? 2
                        : (lead >> 4) == 0xE  ? 3
                        : (lead >> 3) == 0x1E ? 4
                                              : 0;
  if (n == 0 || i + n > s.size()) return 0;
  for (std::size_t k = 1; k < n; ++k)
    if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return 0;
  return n;
}

// Whole characters only, without control characters.
std::vector<std::string> Characters(const std::string& s) {
  std::vector<std::string> out;
  for (std::size_t i = 0; i < s.size();) {
    const std::size_t n = CharLength(s, i);
    if (n == 0) {
      // A broken character costs one byte, so valid ones right after it survive.
      ++i;
      continue;
    }
    const auto c = static_cast<unsigned char>(s[i]);
    if (n > 1 || (c >= 0x20 && c != 0x7F)) out.push_back(s.substr(i, n));
    i += n;
  }
  return out;
}

std::string Join(const std::vector<std::string>& chars, std::size_t count) {
  std::string out;
  for (std::size_t i = 0; i < std::min(count, chars.size()); ++i) out += chars[i];
  return out;
}

}  // namespace

void InputField::SetText(std::string text) {
  const std::vector<std::string> chars = Characters(text);
  std::string cut =
      Join(chars, characterLimit_ > 0 ? static_cast<std::size_t>(characterLimit_) : chars.size());
  // Compared after filtering and cutting, so a handler that sets the same text again ends here
  // instead of recursing.
  if (cut == text_) return;
  text_ = std::move(cut);
  Show();
  onValueChanged.Invoke(text_);
}

void InputField::SetCharacterLimit(int limit) {
  characterLimit_ = std::max(limit, 0);
  SetText(text_);
}

void InputField::ActivateInputField() {
  if (focused_ || !IsInteractable()) return;
  focused_ = true;
  TextInput::Start();
}

void InputField::DeactivateInputField() {
  if (!focused_) return;
  // Cleared before the event, so a handler that deactivates the field again returns at once.
  focused_ = false;
  TextInput::Stop();
  onEndEdit.Invoke(text_);
}

void InputField::OnSelect() {
  ActivateInputField();
}
void InputField::OnDeselect() {
  DeactivateInputField();
}

void InputField::OnDisable() {
  Selectable::OnDisable();
  DeactivateInputField();
}

void InputField::Start() {
  Show();
}

void InputField::Append(const std::string& typed) {
  std::vector<std::string> chars = Characters(text_);
  for (std::string& c : Characters(typed)) {
    if (characterLimit_ > 0 && chars.size() >= static_cast<std::size_t>(characterLimit_)) break;
    chars.push_back(std::move(c));
  }
  SetText(Join(chars, chars.size()));
}

void InputField::Update() {
  Selectable::Update();
  if (!focused_) return;
  if (const std::string typed = TextInput::Take(); !typed.empty()) Append(typed);
  if (Input::GetKeyDown(KeyCode::Backspace) && !text_.empty()) {
    std::vector<std::string> chars = Characters(text_);
    // There is a character to remove: text_ has passed SetText's filter, so when not empty it
    // splits into at least one. A multi-byte character goes as a whole.
    chars.pop_back();
    SetText(Join(chars, chars.size()));
  }
  if (Input::GetKeyDown(KeyCode::Return) || Input::GetKeyDown(KeyCode::Escape)) {
    // Ending the edit also gives up the selection, so the next press selects afresh.
    EventSystem& events = EventSystem::current();
    if (events.currentSelectedGameObject() == &gameObject()) events.SetSelectedGameObject(nullptr);
    // If the deselection has already ended the edit, the focus flag keeps onEndEdit from being
    // raised twice.
    DeactivateInputField();
  }
}

void InputField::Show() {
  if (Text* t = textComponent.get()) {
    // With rich text off, typed markup is shown as it was entered.
    t->richText = false;
    t->text = text_;
  }
  if (Graphic* p = placeholder.get()) p->SetEnabled(text_.empty());
}

}  // namespace engine
