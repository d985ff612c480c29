#pragma once

#include <string>
#include <string_view>

namespace engine {

// Typed text for the focused input field: the window's text-input events (through an SDL
// event watch, so composed and non-Latin characters arrive as typed), or Feed in tests.
// Text arrives only while started.
class TextInput {
 public:
  // Starts taking typed text (and asks SDL for text input when a display is up); drops
  // text typed before.
  static void Start();
  static void Stop();
  static bool active();

  // Adds typed text (UTF-8); ignored while stopped.
  static void Feed(std::string_view utf8);
  // The text typed since the last call.
  static std::string Take();
};

}  // namespace engine
