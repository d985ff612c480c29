/*
 * Looks JSON up among the values registered in memory first, then in data/<path>.json below the
 * content folder, and reports failure as an empty optional. File reads go through ContentFile,
 * which checks the name before the content root is put in front.
 */
#include "engine/core/Resources.h"

#include <map>

#include "engine/core/Application.h"
#include "engine/core/FileRead.h"
#include "engine/core/JsonReader.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

std::map<std::string, nlohmann::json, std::less<>>& Registered() {
  // Built on first use, so registering works during static initialisation too; std::less<> lets
  // find take a string_view.
  static std::map<std::string, nlohmann::json, std::less<>> registered;
  return registered;
}

// Content paths are relative names from our own code; refuse anything that climbs out.
bool SafeRelative(std::string_view path) {
  // The ".." test covers the whole string, so a plain name such as "a..b" is refused as well.
  return !path.empty() && path.front() != '/' && path.find("..") == std::string_view::npos;
}

}  // namespace

std::optional<std::string> Resources::LoadText(std::string_view path) {
  const auto file = ContentFile(path);
  return file ? ReadFileText(*file) : std::nullopt;
}

std::optional<std::string> Resources::ContentFile(std::string_view path) {
  if (!SafeRelative(path)) return std::nullopt;
  return Application::contentPath() + "/" + std::string(path);
}

std::optional<nlohmann::json> Resources::LoadJson(std::string_view path) {
  if (auto it = Registered().find(path); it != Registered().end()) return it->second;
  auto text = LoadText("data/" + std::string(path) + ".json");
  if (!text) return std::nullopt;
  auto value = ReadJson(*text);
  // Only text that fails to parse is logged; an absent file returns quietly above.
  if (!value) Log::Warning("Content '{}' is not valid JSON", path);
  return value;
}

void Resources::Register(std::string path, nlohmann::json value) {
  Registered()[std::move(path)] = std::move(value);
}

bool Resources::IsRegistered(std::string_view path) {
  return Registered().find(path) != Registered().end();
}

void Resources::ClearRegistered() {
  Registered().clear();
}

}  // namespace engine
