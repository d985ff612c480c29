#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"

// The desktop's picture gallery: while open, a list of the PNG and JPEG files of the user's
// pictures folder, and any file dropped on the window is picked as well. Each entry is a copy
// of entryTemplate whose AnimatedButton picks its file and whose Text shows its name.
class PicturePicker : public engine::Component {
 public:
  static constexpr std::size_t kMaxEntries = 300;
  // Gets the picked file, or none when the player closed the picker.
  using Done = std::function<void(std::optional<std::string>)>;

  // The first picker in the loaded scenes, inactive ones too; null without one.
  static PicturePicker* Find();

  // Set on the scene object.
  engine::Ref<engine::GameObject> panel;  // shown while open
  engine::Ref<engine::Transform> list;    // holds the entries
  engine::Prefab entryTemplate;
  float entryStep = 122.0f;              // the list's height per entry (the entry and the spacing)
  engine::Ref<engine::Text> folderText;  // the folder listed, or why nothing is

  bool IsOpen() const { return static_cast<bool>(done_); }
  // Lists the pictures folder and opens the panel.
  void Open(Done done);
  void Pick(const std::string& path);
  void Cancel();
  // The files listed by the last Open.
  const std::vector<std::string>& files() const { return files_; }

  // Takes a file dropped on the window while open.
  void Update() override;

 private:
  void Close(std::optional<std::string> picked);
  void ClearList();

  Done done_;
  std::vector<std::string> files_;
};
