#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"

// The custom-face slot popup: its message and button set follow the slot's flow, buy (des1)
// → choose a picture (des3) → save the crop (des2).
class AddSlot_DataLoad : public engine::Component {
 public:
  // The remembered popup, else the first found in the loaded scenes (remembered then).
  static AddSlot_DataLoad* Instance();

  // Set on the popup.
  engine::Ref<engine::Text> text;
  engine::Ref<engine::RawImage> image;
  std::string des1, des2, des3;  // localisation keys of the three messages
  std::vector<engine::Ref<engine::GameObject>> buttonList1, buttonList2, buttonList3;
  // The slot in hand (-1: none yet).
  int index = -1;

  void Awake() override;

  // Takes `slot` and enters the buy mode / the choose mode.
  void NewSlot(int slot);
  void Choose(int slot);
  void NewSlot();
  void AfterChange();
  void Choose();
  void ButtonShow(bool first, bool second, bool third);

 private:
  void ShowMessage(const std::string& key);
};
