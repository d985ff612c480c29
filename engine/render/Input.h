#pragma once

#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "engine/render/KeyCode.h"

namespace engine {

enum class TouchPhase : std::uint8_t { Began, Moved, Stationary, Ended, Canceled };

// One finger (or the mouse, finger 0) as the game sees it in this frame. Positions are screen
// pixels with the origin at the lower left.
struct Touch {
  int fingerId = 0;
  glm::vec2 position{0.0f};
  glm::vec2 deltaPosition{0.0f};  // movement since the last frame
  TouchPhase phase = TouchPhase::Began;
};

// The input of the current frame: touches (the left mouse button acts as one touch; real
// fingers when a touch screen sends them; the mouse wheel as a two-finger pinch where the
// game asks for one), keys and the mouse. The window loop feeds it; tests feed it the same way
// between frames. Each frame sees what was fed before it: a key pressed and released between two
// frames reads down and up in the next one; a touch that begins and ends between two frames reads
// Began in the next frame and Ended in the one after.
class Input {
 public:
  static int touchCount();
  // Touch `index` (0 to touchCount() - 1) in order of beginning; a default touch otherwise.
  static Touch GetTouch(int index);
  static const std::vector<Touch>& touches();

  static bool GetKey(KeyCode key);      // held
  static bool GetKeyDown(KeyCode key);  // went down since the last frame
  static bool GetKeyUp(KeyCode key);    // went up since the last frame
  static bool anyKeyDown();

  // Mouse buttons 0 (left), 1 (right), 2 (middle).
  static bool GetMouseButton(int button);
  static bool GetMouseButtonDown(int button);
  static bool GetMouseButtonUp(int button);
  static glm::vec2 mousePosition();
  static glm::vec2 mouseScrollDelta();  // wheel steps since the last frame (y up: away)
  // Paths of the files dropped on the window since the last frame.
  static const std::vector<std::string>& droppedFiles();

  // Feeding. `position` in screen pixels from the lower left.
  static void KeyDown(KeyCode key);
  static void KeyUp(KeyCode key);
  static void MouseMove(glm::vec2 position);
  static void MouseButtonDown(int button, glm::vec2 position);
  static void MouseButtonUp(int button, glm::vec2 position);
  // Wheel steps, read back through mouseScrollDelta (the canvas scrolls the view under the
  // mouse with them).
  static void MouseWheel(glm::vec2 steps);
  // Turns wheel steps into a two-finger pinch about the mouse (wheel away spreads), for views
  // that zoom with a pinch; the touches move from the next frame on. Ignored while a real
  // touch is down.
  static void PinchByWheel(glm::vec2 steps);
  // A file dropped on the window, read back through droppedFiles.
  static void FileDropped(std::string path);
  static void FingerDown(int fingerId, glm::vec2 position);
  static void FingerMove(int fingerId, glm::vec2 position);
  static void FingerUp(int fingerId, glm::vec2 position);
  // Lifts every touch and key (focus lost).
  static void CancelAll();

  // Finger ids of the wheel pinch's two touches.
  static constexpr int kPinchFingerA = 1000;
  static constexpr int kPinchFingerB = 1001;
  // Seconds of real time without wheel steps after which the wheel pinch ends.
  static constexpr float kPinchIdleSeconds = 0.25f;
};

}  // namespace engine
