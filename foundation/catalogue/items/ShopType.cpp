/*
 * Maps item kinds to the fixed strings used for item keys and picker titles; ItemKey builds on
 * ShopTypeName, so changing a name there changes the keys too.
 */
#include "foundation/catalogue/items/ShopType.h"

std::string_view ShopTypeName(SHOP_TYPE type) {
  switch (type) {
    case SHOP_TYPE::NONE:
      return "NONE";
    case SHOP_TYPE::DOLL:
      return "DOLL";
    case SHOP_TYPE::VEHICLE:
      return "VEHICLE";
    case SHOP_TYPE::KIT:
      return "KIT";
    case SHOP_TYPE::PROP:
      return "PROP";
    case SHOP_TYPE::COIN:
      return "COIN";
    case SHOP_TYPE::LEVEL:
      return "LEVEL";
  }
  // Reached only by a number outside the enum, such as one cast from stored data.
  return "NONE";
}

std::string ItemKey(SHOP_TYPE type, int id) {
  // Id 0 is valid: DOLL with 0 gives "DOLL0", with -1 an empty string.
  if (id < 0) return {};
  return std::string(ShopTypeName(type)) + std::to_string(id);
}

const char* PickerTitleKey(SHOP_TYPE type) {
  switch (type) {
    case SHOP_TYPE::DOLL:
      return "selectdoll";
    case SHOP_TYPE::VEHICLE:
      return "selectvehicle";
    case SHOP_TYPE::KIT:
      return "selectkit";
    default:
      return "selectprop";
  }
}
