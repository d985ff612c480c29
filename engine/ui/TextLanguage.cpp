/*
 * Holds one process-wide pair of callbacks that turn keys into text and pick a script. With no
 * callback set, or one that throws a standard exception, callers get the key itself or no script,
 * so a failing hook does not stop a label from drawing.
 */
#include "engine/ui/TextLanguage.h"

#include <exception>

#include "engine/core/Log.h"

namespace engine {
namespace {

struct Hooks {
  TextLanguage::Translator translate;
  TextLanguage::ScriptPicker script;
};

Hooks& TheHooks() {
  static Hooks hooks;
  return hooks;
}

}  // namespace

void TextLanguage::Set(Translator translate, ScriptPicker script) {
  // Replaces both hooks together; an empty function unsets its hook.
  TheHooks() = Hooks{std::move(translate), std::move(script)};
}

std::string TextLanguage::Translate(std::string_view key) {
  const Hooks& hooks = TheHooks();
  if (!hooks.translate) return std::string(key);
  try {
    return hooks.translate(key);
  } catch (const std::exception& e) {
    Log::Error("ui: translating '{}' failed: {}", key, e.what());
    return std::string(key);
  }
}

std::optional<TextScript> TextLanguage::CurrentScript() {
  const Hooks& hooks = TheHooks();
  if (!hooks.script) return std::nullopt;
  try {
    return hooks.script();
  } catch (const std::exception& e) {
    Log::Error("ui: picking the language's font failed: {}", e.what());
    return std::nullopt;
  }
}

}  // namespace engine
