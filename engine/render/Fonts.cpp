/*
 * Opens a font file the first time a script and pixel size are asked for, and hands out the same
 * handle afterwards. Handles, file paths and logged-once flags sit in one process-wide state.
 * Replacing a path drops that script's handles, so the next request opens the new file.
 */
#include "engine/render/Fonts.h"

#include <algorithm>
#include <array>
#include <map>
#include <utility>

#include "engine/core/Log.h"
#include "engine/render/SdlHandles.h"

namespace engine {
namespace {

struct State {
  std::array<std::string, 4> paths{"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
                                   "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
                                   "/usr/share/fonts/truetype/droid/DroidSansFallbackFull.ttf",
                                   "/usr/share/fonts/truetype/nanum/NanumGothic.ttf"};
  std::map<std::pair<TextScript, int>, FontPtr> open;
  std::array<bool, 4> reported{};  // a missing font is logged once
};

State& Get() {
  static State state;
  return state;
}

std::size_t Index(TextScript s) {
  return static_cast<std::size_t>(s);
}

bool InitTtf() {
  // The static runs this once: a failed start is remembered, and later requests return null
  // without another try or log line.
  static const bool ok = [] {
    if (TTF_WasInit() || TTF_Init() == 0) return true;
    Log::Error("text: cannot start SDL_ttf: {}", TTF_GetError());
    return false;
  }();
  return ok;
}

}  // namespace

TTF_Font* Fonts::Get(TextScript script, int pixelSize) {
  if (!InitTtf()) return nullptr;
  pixelSize = std::clamp(pixelSize, 1, 512);
  State& state = engine::Get();
  auto& slot = state.open[{script, pixelSize}];
  if (slot) return slot.get();
  slot.reset(TTF_OpenFont(state.paths[Index(script)].c_str(), pixelSize));
  if (!slot) {
    if (!std::exchange(state.reported[Index(script)], true))
      Log::Error("text: cannot open font '{}': {}", state.paths[Index(script)], TTF_GetError());
    // Removes the empty slot the lookup inserted. The next request tries the file again, while the
    // reported flag keeps the log to one line.
    state.open.erase({script, pixelSize});
    return nullptr;
  }
  if (script == TextScript::Arabic) {
    TTF_SetFontDirection(slot.get(), TTF_DIRECTION_RTL);
    TTF_SetFontScriptName(slot.get(), "Arab");
  }
  return slot.get();
}

const std::string& Fonts::path(TextScript script) {
  return engine::Get().paths[Index(script)];
}

void Fonts::SetPath(TextScript script, std::string path) {
  State& state = engine::Get();
  state.paths[Index(script)] = std::move(path);
  state.reported[Index(script)] = false;
  // Pointers handed out earlier for this script dangle from here on; other scripts keep theirs.
  std::erase_if(state.open, [&](const auto& kv) { return kv.first.first == script; });
}

}  // namespace engine
