#pragma once

#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace engine {

// Loads content data by path ("SO/TimeConfig" reads content/data/SO/TimeConfig.json).
// Overrides registered in memory (tests) win over files.
class Resources {
 public:
  static std::optional<nlohmann::json> LoadJson(std::string_view path);
  static std::optional<std::string> LoadText(std::string_view path);  // content/<path>
  // The file content/<path> names, for a reader of its own; none for a path that climbs out.
  static std::optional<std::string> ContentFile(std::string_view path);
  static void Register(std::string path, nlohmann::json value);
  // True when data was registered in memory for `path`.
  static bool IsRegistered(std::string_view path);
  static void ClearRegistered();

  // A settings asset: T::FromJson(json) -> std::shared_ptr<T>. A missing or bad asset
  // yields null (and is tried again on the next call).
  template <class T>
  static std::shared_ptr<T> Load(std::string_view path) {
    auto json = LoadJson(path);
    if (!json) return nullptr;
    return T::FromJson(*json);
  }
};

}  // namespace engine
