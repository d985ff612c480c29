#pragma once

#include <string>
#include <string_view>
#include <typeinfo>

namespace engine {

// The short readable name of a type: "GameController" for ::GameController or
// engine::GameController; template arguments are kept ("Singleton<AudioManager>").
std::string_view ShortTypeName(const std::type_info& type);

template <class T>
std::string_view TypeName() {
  static const std::string_view name = ShortTypeName(typeid(T));
  return name;
}

}  // namespace engine
