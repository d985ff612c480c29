#pragma once

#include <memory>
#include <string_view>

#include "engine/render/Color.h"
#include "engine/render/Rect.h"

namespace engine {

class Texture;

// How Gui::Label draws: a colour and a font size in pixels; text starts at the top left.
struct GuiStyle {
  Color color = Color::white();
  int fontSize = 16;
};

// The immediate-mode pass, called from GuiBehaviour::OnGUI. Rectangles are screen pixels
// with the origin at the top left (x right, y down), drawn above every canvas and below the
// modal layers. Outside OnGUI (no UI system) the calls draw nothing and report no click.
class Gui {
 public:
  // Draws `image` over `rect` (no image: nothing drawn, the button still works); true when
  // a press that began inside the rect was released inside it in this frame. The button
  // takes the press: canvases below it see none.
  static bool Button(const Rect& rect, const std::shared_ptr<Texture>& image);
  static void Label(const Rect& rect, std::string_view text, const GuiStyle& style);
  static void DrawTexture(const Rect& rect, const std::shared_ptr<Texture>& image);

  // A rectangle from the top-left origin to the canvas's lower-left one, on the screen.
  static Rect ToScreen(const Rect& topLeft);
};

}  // namespace engine
