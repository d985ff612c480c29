/*
 * Collects typed text in one process-wide buffer between Start and Stop. SDL text events reach
 * Feed through a watch, and Take hands the buffer over. Start and Stop both empty it, so text not
 * yet taken is lost there.
 */
#include "engine/ui/TextInput.h"

#include <SDL.h>

namespace engine {
namespace {

struct State {
  std::string pending;
  bool active = false;
};

State& TheState() {
  static State state;
  return state;
}

int Watch(void*, SDL_Event* event) {
  if (event->type == SDL_TEXTINPUT) TextInput::Feed(event->text.text);
  // SDL ignores a watch's result, so the event still reaches the queue.
  return 0;
}

}  // namespace

void TextInput::Start() {
  State& s = TheState();
  s.active = true;
  s.pending.clear();
  if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return;
  // SDL forgets its watches when its video stops (a window closed): added afresh each time.
  SDL_DelEventWatch(Watch, nullptr);
  SDL_AddEventWatch(Watch, nullptr);
  SDL_StartTextInput();
}

void TextInput::Stop() {
  State& s = TheState();
  s.active = false;
  s.pending.clear();
  if (SDL_WasInit(SDL_INIT_VIDEO) != 0) SDL_StopTextInput();
}

bool TextInput::active() {
  return TheState().active;
}

void TextInput::Feed(std::string_view utf8) {
  State& s = TheState();
  if (s.active) s.pending.append(utf8);
}

std::string TextInput::Take() {
  std::string out;
  // Swapping empties the buffer, so text is handed out once.
  out.swap(TheState().pending);
  return out;
}

}  // namespace engine
