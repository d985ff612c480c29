#pragma once

#include <deque>
#include <glm/glm.hpp>
#include <map>
#include <vector>

#include "engine/render/Input.h"

namespace engine {

// One pointer in one frame: where it is and whether it began, moved, stayed, ended or was
// cancelled in this frame. Positions are screen pixels from the lower left.
struct PointerSample {
  int id = 0;
  glm::vec2 position{0.0f};
  TouchPhase phase = TouchPhase::Began;
};

// The wheel in one frame: where the mouse is and the steps turned (y up: away).
struct ScrollSample {
  glm::vec2 position{0.0f};
  glm::vec2 steps{0.0f};
};

// Where the event system reads its pointers from, once a frame.
class PointerSource {
 public:
  virtual ~PointerSource() = default;
  virtual std::vector<PointerSample> Poll() = 0;
  // The wheel steps since the last poll; none by default.
  virtual ScrollSample PollScroll() { return {}; }
};

// The game's pointers: the touches of Input (the mouse's left button is touch 0), without the
// two touches of the mouse-wheel pinch, and the mouse wheel.
class InputPointerSource final : public PointerSource {
 public:
  std::vector<PointerSample> Poll() override;
  ScrollSample PollScroll() override;
};

// Pointers driven by calls (tests, scripted input): each call is queued, and every frame
// takes at most one press or release per pointer, so a press and a release made between
// two frames arrive in two frames, as from a real touch.
class ManualPointerSource final : public PointerSource {
 public:
  void Press(glm::vec2 position, int id = 0);
  void MoveTo(glm::vec2 position, int id = 0);
  void Release(int id = 0);
  void Cancel(int id = 0);
  // Turns the wheel by `steps` with the mouse at `position`; the steps of one frame add up.
  void Scroll(glm::vec2 steps, glm::vec2 position);

  std::vector<PointerSample> Poll() override;
  ScrollSample PollScroll() override;

 private:
  struct Pointer {
    std::deque<PointerSample> queue;
    glm::vec2 position{0.0f};
    bool down = false;  // as the queued events leave it
    bool live = false;  // as the frames have seen it
  };
  void Queue(int id, TouchPhase phase, glm::vec2 position);
  std::map<int, Pointer> pointers_;
  ScrollSample scroll_;
};

}  // namespace engine
