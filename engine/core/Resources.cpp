#include "engine/core/Resources.h"

#include <fstream>
#include <map>

#include "engine/core/Application.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

std::map<std::string, nlohmann::json, std::less<>>& Registered() {
  static std::map<std::string, nlohmann::json, std::less<>> registered;
  return registered;
}

std::optional<std::string> ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary | std::ios::ate);
  if (!in) return std::nullopt;
  // Read whole into a string of the file's size: no copy through a stream buffer.
  const std::streamoff size = in.tellg();
  if (size < 0 || !in.seekg(0)) return std::nullopt;
  std::string text(static_cast<std::size_t>(size), '\0');
  if (!in.read(text.data(), size)) return std::nullopt;
  return text;
}

// Content paths are relative names from our own code; refuse anything that climbs out.
bool SafeRelative(std::string_view path) {
  return !path.empty() && path.front() != '/' && path.find("..") == std::string_view::npos;
}

}  // namespace

std::optional<std::string> Resources::LoadText(std::string_view path) {
  const auto file = ContentFile(path);
  return file ? ReadFile(*file) : std::nullopt;
}

std::optional<std::string> Resources::ContentFile(std::string_view path) {
  if (!SafeRelative(path)) return std::nullopt;
  return Application::contentPath() + "/" + std::string(path);
}

std::optional<nlohmann::json> Resources::LoadJson(std::string_view path) {
  if (auto it = Registered().find(path); it != Registered().end()) return it->second;
  auto text = LoadText("data/" + std::string(path) + ".json");
  if (!text) return std::nullopt;
  nlohmann::json value = nlohmann::json::parse(*text, nullptr, false);
  if (value.is_discarded()) {
    Log::Warning("Content '{}' is not valid JSON", path);
    return std::nullopt;
  }
  return value;
}

void Resources::Register(std::string path, nlohmann::json value) {
  Registered()[std::move(path)] = std::move(value);
}

void Resources::ClearRegistered() {
  Registered().clear();
}

}  // namespace engine
