#pragma once

#include <vector>

#include "engine/core/Component.h"

// A notification dot on a menu button: shown while an item of a kind it stands for can be
// bought. It registers with the notice controller when it wakes and leaves it when destroyed.
class DotNoticeItem : public engine::Component {
 public:
  enum class ItemType { DOLL = 0, VEHICLE = 1, PROP = 2, LEVEL = 3 };

  std::vector<ItemType> items;  // set on the scene object

  bool Lists(ItemType type) const;

  void Awake() override;
  void OnDestroy() override;
};
