/*
 * Fills the menu's list of saved maps from the map folder. LoadAllMapInfo appends each readable
 * map to mapList and has AddRow instantiate its row in the same pass, so vector order and row
 * order agree, and the row number from CheckValidMapName depends on that. The thumbnail is the
 * last step of a row, so a failure there still leaves a labelled one.
 */
#include "editor/MapLoad.h"

#include <algorithm>

#include "editor/MapFiles.h"
#include "editor/MapLimits.h"
#include "engine/core/Application.h"
#include "engine/core/FileRead.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/ImageHeader.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {

// The thumbnail of a map, or none when it is missing, declares too large a picture or does
// not decode.
std::shared_ptr<engine::Texture> Thumbnail(const std::string& name) {
  const auto bytes = engine::ReadFileBytes(MapFiles::ThumbnailPath(name));
  if (!bytes) return nullptr;
  // The declared size is checked before decoding, so a small file that claims a huge picture is
  // turned away before memory is spent on its pixels.
  const auto size = engine::DeclaredImageSize(*bytes);
  if (!size || size->x > map_limits::kMaxThumbnailSide || size->y > map_limits::kMaxThumbnailSide)
    return nullptr;
  return engine::Texture::LoadImage(*bytes);
}

}  // namespace

MapLoad* MapLoad::Find() {
  return ServiceSlot<MapLoad>::registered();
}

void MapLoad::Start() {
  NumOfMap = 0;
  LoadAllMapInfo();
}

void MapLoad::LoadAllMapInfo() {
  const engine::Transform* list = editorMapList.get();
  // The "new map" row is the first child, so a second child means the maps are already listed.
  if (list && list->childCount() > 1) return;
  for (const std::string& name : MapFiles::ListNames()) {
    auto map = MapFiles::Read(name);
    if (!map) continue;
    mapList.push_back(std::move(*map));
    AddRow(mapList.back());
    ++NumOfMap;
  }
  engine::Log::Info("{}", engine::Application::persistentDataPath());
}

void MapLoad::AddRow(const DataClasses::Map& map) {
  engine::Transform* list = editorMapList.get();
  if (!list || !rowTemplate) return;
  engine::GameObject* row = engine::Instantiate(rowTemplate, list);
  if (!row) return;
  if (auto* label = row->GetComponentInChildren<engine::Text>(true)) label->text = map.name;
  if (row->transform().childCount() <= kThumbnailChild) return;
  engine::GameObject& holder = row->transform().GetChild(kThumbnailChild)->gameObject();
  auto* image = holder.GetComponent<engine::Image>();
  const auto texture = Thumbnail(map.name);
  if (!image || !texture) return;
  image->sprite = engine::Sprite::Create(texture, glm::vec2(0.0f, 0.0f));
  image->SetNativeSize();
  const glm::vec2 native = image->rectTransform().sizeDelta();
  if (native.x <= 0.0f || native.y <= 0.0f) return;
  // The smaller ratio fits both sides and keeps the proportions: 560 by 240 gives min(0.5, 1) =
  // 0.5, so 280 by 120. A picture smaller than the box is enlarged the same way.
  const float fit = std::min(kThumbnailWidth / native.x, kThumbnailHeight / native.y);
  image->rectTransform().SetSizeDelta(native * fit);
}

int MapLoad::CheckValidMapName(const std::string& name) const {
  if (!MapFiles::IsPlainName(name)) return 0;
  // A clash with the first map returns 1, which leaves 0 free to mean a bad name.
  for (std::size_t i = 0; i < mapList.size(); ++i)
    if (mapList[i].name == name) return static_cast<int>(i) + 1;
  return -1;
}
