/*
 * Yields pointer samples at each poll, from real touches or from scripted calls. The manual source
 * keeps a queue for each pointer id and gives out at most one entry of it per poll, so a press and
 * a release queued together arrive in separate polls.
 */
#include "engine/ui/PointerSource.h"

#include <utility>

namespace engine {

std::vector<PointerSample> InputPointerSource::Poll() {
  std::vector<PointerSample> out;
  for (const Touch& t : Input::touches()) {
    // Touches with the two pinch ids never become samples.
    if (t.fingerId == Input::kPinchFingerA || t.fingerId == Input::kPinchFingerB) continue;
    out.push_back({t.fingerId, t.position, t.phase});
  }
  return out;
}

ScrollSample InputPointerSource::PollScroll() {
  return {Input::mousePosition(), Input::mouseScrollDelta()};
}

void ManualPointerSource::Queue(int id, TouchPhase phase, glm::vec2 position) {
  Pointer& p = pointers_[id];
  p.position = position;
  // Moves between two frames fold into one.
  if (phase == TouchPhase::Moved && !p.queue.empty() && p.queue.back().phase == TouchPhase::Moved) {
    p.queue.back().position = position;
    return;
  }
  p.queue.push_back({id, position, phase});
}

void ManualPointerSource::Press(glm::vec2 position, int id) {
  Pointer& p = pointers_[id];
  if (p.down) return;
  p.down = true;
  Queue(id, TouchPhase::Began, position);
}

void ManualPointerSource::MoveTo(glm::vec2 position, int id) {
  Pointer& p = pointers_[id];
  if (!p.down) {
    p.position = position;
    return;
  }
  Queue(id, TouchPhase::Moved, position);
}

void ManualPointerSource::Release(int id) {
  Pointer& p = pointers_[id];
  if (!p.down) return;
  p.down = false;
  Queue(id, TouchPhase::Ended, p.position);
}

void ManualPointerSource::Cancel(int id) {
  Pointer& p = pointers_[id];
  if (!p.down) return;
  p.down = false;
  Queue(id, TouchPhase::Canceled, p.position);
}

void ManualPointerSource::Scroll(glm::vec2 steps, glm::vec2 position) {
  scroll_.position = position;
  scroll_.steps += steps;
}

ScrollSample ManualPointerSource::PollScroll() {
  // Hands over the summed steps and zeroes them, so they are reported once; the position stays.
  return std::exchange(scroll_, ScrollSample{scroll_.position, glm::vec2(0.0f)});
}

std::vector<PointerSample> ManualPointerSource::Poll() {
  std::vector<PointerSample> out;
  for (auto& [id, p] : pointers_) {
    // A move queued behind a press or release waits for its own frame.
    if (!p.queue.empty()) {
      const PointerSample next = p.queue.front();
      p.queue.pop_front();
      // `down` changes when a call is made, `live` when its sample is given out, so a queued press
      // is not yet reported as held.
      if (next.phase == TouchPhase::Began) p.live = true;
      if (next.phase == TouchPhase::Ended || next.phase == TouchPhase::Canceled) p.live = false;
      out.push_back(next);
    } else if (p.live) {
      // A held pointer is reported even when nothing happened to it.
      out.push_back({id, p.position, TouchPhase::Stationary});
    }
  }
  return out;
}

}  // namespace engine
