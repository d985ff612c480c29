#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// The kinds of item the player can own.
enum class SHOP_TYPE : std::int32_t {
  NONE = 0,
  DOLL = 1,
  VEHICLE = 2,
  KIT = 3,
  PROP = 4,
  COIN = 5,
  LEVEL = 6
};

// The member's name ("DOLL").
std::string_view ShopTypeName(SHOP_TYPE type);

// The item key: the kind's name and the id in decimal ("DOLL12", "LEVEL3"). An id below 0
// means none and forms no key: the result is empty.
std::string ItemKey(SHOP_TYPE type, int id);

// The language key of a picker's title for the kind ("selectdoll"; props and the rest
// "selectprop").
const char* PickerTitleKey(SHOP_TYPE type);
