#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Graphic;
class Text;

// A one-line text box. A press on it focuses it: typed text (TextInput) is appended up to
// characterLimit characters (0: no limit), Backspace deletes the last character, and Return,
// Escape or a press elsewhere ends the edit, raising onEndEdit with the text. Control
// characters and broken UTF-8 are dropped. The text is shown in textComponent, or the
// placeholder while it is empty.
class InputField final : public Selectable, public ISelectHandler, public IDeselectHandler {
 public:
  Ref<Text> textComponent;
  Ref<Graphic> placeholder;
  Event<const std::string&> onValueChanged;
  Event<const std::string&> onEndEdit;

  const std::string& text() const { return text_; }
  // Cut to the character limit; raises onValueChanged on a change.
  void SetText(std::string text);
  int characterLimit() const { return characterLimit_; }
  // Below 0 counts as 0; the text is cut to it.
  void SetCharacterLimit(int limit);
  bool isFocused() const { return focused_; }

  void ActivateInputField();
  void DeactivateInputField();

  void Start() override;
  void Update() override;
  void OnDisable() override;
  void OnSelect() override;
  void OnDeselect() override;

 private:
  void Append(const std::string& typed);
  void Show();

  std::string text_;
  int characterLimit_ = 0;
  bool focused_ = false;
};

}  // namespace engine
