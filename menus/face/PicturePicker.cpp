/*
 * Offers the pictures folder as a list of buttons and reports one path, or none, to the caller.
 * Open builds the entries, and a tapped entry or a dropped file reaches Pick; both Pick and Cancel
 * end in Close. The stored callback also serves as the open flag, so clearing it makes later picks
 * do nothing.
 */
#include "menus/face/PicturePicker.h"

#include <filesystem>

#include "engine/core/Find.h"
#include "engine/platform/PicturesFolder.h"
#include "engine/render/Input.h"
#include "engine/ui/RectTransform.h"
#include "foundation/widgets/AnimatedButton.h"

PicturePicker* PicturePicker::Find() {
  return engine::FindObjectOfType<PicturePicker>(true);
}

void PicturePicker::ClearList() {
  if (!list) return;
  // Counting down keeps the remaining indices valid even if an entry leaves the list at once.
  for (int i = list->childCount() - 1; i >= 0; --i) {
    engine::GameObject& entry = list->GetChild(i)->gameObject();
    entry.SetActive(false);
    engine::Object::Destroy(&entry);
  }
}

void PicturePicker::Open(Done done) {
  // An empty callback would leave IsOpen false, and then neither Pick nor Cancel could close the
  // panel.
  done_ = std::move(done);
  const std::string folder = engine::PicturesFolder();
  files_ = folder.empty() ? std::vector<std::string>{} : engine::PictureFiles(folder, kMaxEntries);
  if (engine::Text* label = folderText.get())
    label->text =
        files_.empty() ? "No pictures in " + folder + ". Drop one on the window." : folder;
  ClearList();
  if (list && entryTemplate)
    for (const std::string& file : files_) {
      engine::GameObject* entry = engine::Instantiate(entryTemplate, list.get());
      if (!entry) continue;
      if (auto* name = entry->GetComponentInChildren<engine::Text>())
        name->text = std::filesystem::path(file).filename().string();
      if (auto* button = entry->GetComponent<AnimatedButton>()) {
        // The Ref and the path are captured by value, as the loop's variables end before any tap.
        const engine::Ref<PicturePicker> self = *this;
        button->onClick().Subscribe(*button, [self, file] {
          if (self) self->Pick(file);
        });
      }
    }
  // The content grows with the entries so it can scroll: 10 files at a step of 122 give 1220.
  if (auto* rect = list ? list->gameObject().GetComponent<engine::RectTransform>() : nullptr)
    rect->SetSizeDelta({rect->sizeDelta().x, entryStep * static_cast<float>(files_.size())});
  if (panel) panel->SetActive(true);
}

void PicturePicker::Pick(const std::string& path) {
  // Close receives its own copy of the path, because ClearList destroys the entries whose handlers
  // hold the original.
  if (IsOpen()) Close(path);
}

void PicturePicker::Cancel() {
  if (IsOpen()) Close(std::nullopt);
}

void PicturePicker::Update() {
  if (!IsOpen()) return;
  const auto& dropped = engine::Input::droppedFiles();
  // Of several files dropped together only the first is taken.
  if (!dropped.empty()) Pick(dropped.front());
}

void PicturePicker::Close(std::optional<std::string> picked) {
  ClearList();
  if (panel) panel->SetActive(false);
  // The callback is emptied before it runs, so it may open the picker again.
  if (Done done = std::exchange(done_, nullptr)) done(std::move(picked));
}
