#pragma once

#include <memory>
#include <string>

#include "engine/core/Resources.h"
#include "engine/core/TypeName.h"

// A settings asset of type T loaded once from the content at "SO/<T's name>" (T provides
// `static std::shared_ptr<T> FromJson(const nlohmann::json&)`). A missing or bad asset
// reads null and is tried again on the next read.
template <class T>
class SOSingleton {
 public:
  static std::shared_ptr<T> Instance() {
    if (!_instance)
      _instance = engine::Resources::Load<T>("SO/" + std::string(engine::TypeName<T>()));
    return _instance;
  }

 protected:
  SOSingleton() = default;

 private:
  inline static std::shared_ptr<T> _instance;
};
