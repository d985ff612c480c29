/*
 * Collects input events into one state per engine and answers polling calls from it. Event calls
 * such as KeyDown or FingerMove change the state at once; frame code polls it, and EndOfFrame then
 * clears the one-frame flags and ages the touches. Mouse button 0 also acts as a touch, and wheel
 * steps can drive a pair of made-up touches for a pinch. When no state exists yet, the readers
 * answer with empty values.
 */
#include "engine/render/Input.h"

#include <algorithm>
#include <bitset>
#include <cmath>
#include <memory>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/EngineSystem.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

constexpr std::size_t kKeys = static_cast<std::size_t>(KeyCode::Count);
constexpr int kButtons = 3;
constexpr int kMouseFinger = 0;
constexpr float kPinchStartSpan = 200.0f;  // pixels between the wheel pinch's two touches
constexpr float kPinchStepScale = 1.1f;    // span factor per wheel step

// The input state of one engine, advanced at the end of each frame.
class InputSystem final : public EngineSystem {
 public:
  std::vector<Touch> touches;
  std::vector<std::pair<int, glm::vec2>>
      deferredUps;  // touches that ended before any frame saw them
  std::bitset<kKeys> held, down, up;
  std::bitset<kButtons> buttons, buttonsDown, buttonsUp;
  glm::vec2 mouse{0.0f};
  glm::vec2 scroll{0.0f};
  std::vector<std::string> dropped;
  float pinchSpan = 0.0f;     // 0: no wheel pinch
  float pendingPinch = 0.0f;  // wheel steps asked for the pinch during this frame
  float lastWheel = 0.0f;

  // Finds live touches only. An ended or cancelled one stays in the list until the frame ends, so
  // the same id can begin anew beside it.
  Touch* Find(int id) {
    for (Touch& t : touches)
      if (t.fingerId == id && t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled)
        return &t;
    return nullptr;
  }
  void Begin(int id, glm::vec2 p) {
    if (Find(id)) return;
    touches.push_back(Touch{id, p, glm::vec2(0.0f), TouchPhase::Began});
  }
  void Move(int id, glm::vec2 p) {
    Touch* t = Find(id);
    if (!t) return;
    // Moves within a frame add up: x going from 10 to 14 to 20 leaves a delta of 10. A touch that
    // is still Began keeps that phase, so pollers do not miss its start.
    t->deltaPosition += p - t->position;
    t->position = p;
    if (t->phase != TouchPhase::Began) t->phase = TouchPhase::Moved;
  }
  void End(int id, glm::vec2 p) {
    Touch* t = Find(id);
    if (!t) return;
    // A press and release within one frame would otherwise go straight to Ended and hide the
    // Began. The touch stays Began for now, and EndOfFrame marks it Ended for the following frame.
    if (t->phase == TouchPhase::Began) {
      Move(id, p);
      deferredUps.emplace_back(id, p);
      return;
    }
    Move(id, p);
    t->phase = TouchPhase::Ended;
  }
  void PlacePinch() {
    const glm::vec2 half{pinchSpan * 0.5f, 0.0f};
    Move(Input::kPinchFingerA, mouse - half);
    Move(Input::kPinchFingerB, mouse + half);
  }
  void Pinch(float steps) {
    if (steps == 0.0f) return;
    if (pinchSpan == 0.0f) {
      // These steps are dropped, not kept for later. A touch from mouse button 0 counts here too,
      // but a pinch already running is not stopped by new touches.
      if (!touches.empty()) return;  // real touches win
      pinchSpan = kPinchStartSpan;
      Begin(Input::kPinchFingerA, mouse - glm::vec2(pinchSpan * 0.5f, 0.0f));
      Begin(Input::kPinchFingerB, mouse + glm::vec2(pinchSpan * 0.5f, 0.0f));
    }
    // From a span of 200, one step gives 220 and one step back about 182. The lower bound also
    // keeps the span away from 0, which stands for no pinch.
    pinchSpan = std::clamp(pinchSpan * std::pow(kPinchStepScale, steps), 4.0f, 100000.0f);
    PlacePinch();
    lastWheel = Time::unscaledTime();
  }

  // The order matters. Touches that have ended are erased first, since frame code has had its
  // chance to see them. Deferred ends follow the erase, which would remove them unseen, and the
  // reset to Stationary, which would overwrite them. The pinch comes after both, so its new
  // touches show up next frame as Began and its finished ones as Ended.
  void EndOfFrame() override {
    std::erase_if(touches, [](const Touch& t) {
      return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
    });
    for (Touch& t : touches) {
      t.phase = TouchPhase::Stationary;
      t.deltaPosition = glm::vec2(0.0f);
    }
    const auto ups = std::move(deferredUps);
    // A moved-from vector has no guaranteed contents, so it is emptied explicitly before new
    // entries can be added.
    deferredUps.clear();
    for (const auto& [id, p] : ups)
      if (Touch* t = Find(id)) t->phase = TouchPhase::Ended;
    Pinch(std::exchange(pendingPinch, 0.0f));
    if (pinchSpan != 0.0f && Time::unscaledTime() - lastWheel >= Input::kPinchIdleSeconds) {
      End(Input::kPinchFingerA, mouse - glm::vec2(pinchSpan * 0.5f, 0.0f));
      End(Input::kPinchFingerB, mouse + glm::vec2(pinchSpan * 0.5f, 0.0f));
      pinchSpan = 0.0f;
    }
    down.reset();
    up.reset();
    buttonsDown.reset();
    buttonsUp.reset();
    scroll = glm::vec2(0.0f);
    dropped.clear();
  }
};

const InputSystem* Read() {
  return Engine::FindSystem<InputSystem>();
}

InputSystem& Write() {
  return Engine::EnsureSystem<InputSystem>();
}

// Bitset indexing is unchecked, so a value outside the enum's range falls back to slot 0.
std::size_t KeyIndex(KeyCode key) {
  const auto i = static_cast<std::size_t>(key);
  return i < kKeys ? i : 0;
}

bool ValidButton(int b) {
  return b >= 0 && b < kButtons;
}

}  // namespace

int Input::touchCount() {
  return static_cast<int>(touches().size());
}

Touch Input::GetTouch(int index) {
  const auto& all = touches();
  return index >= 0 && index < static_cast<int>(all.size()) ? all[static_cast<std::size_t>(index)]
                                                            : Touch{};
}

// Refers to the live list, which later events and EndOfFrame change; copy a touch to keep it
// across frames.
const std::vector<Touch>& Input::touches() {
  static const std::vector<Touch> none;
  const InputSystem* s = Read();
  return s ? s->touches : none;
}

bool Input::GetKey(KeyCode key) {
  const InputSystem* s = Read();
  return s && key != KeyCode::None && s->held[KeyIndex(key)];
}
bool Input::GetKeyDown(KeyCode key) {
  const InputSystem* s = Read();
  return s && key != KeyCode::None && s->down[KeyIndex(key)];
}
bool Input::GetKeyUp(KeyCode key) {
  const InputSystem* s = Read();
  return s && key != KeyCode::None && s->up[KeyIndex(key)];
}
bool Input::anyKeyDown() {
  const InputSystem* s = Read();
  return s && (s->down.any() || s->buttonsDown.any());
}

bool Input::GetMouseButton(int b) {
  const InputSystem* s = Read();
  return s && ValidButton(b) && s->buttons[static_cast<std::size_t>(b)];
}
bool Input::GetMouseButtonDown(int b) {
  const InputSystem* s = Read();
  return s && ValidButton(b) && s->buttonsDown[static_cast<std::size_t>(b)];
}
bool Input::GetMouseButtonUp(int b) {
  const InputSystem* s = Read();
  return s && ValidButton(b) && s->buttonsUp[static_cast<std::size_t>(b)];
}
glm::vec2 Input::mousePosition() {
  const InputSystem* s = Read();
  return s ? s->mouse : glm::vec2(0.0f);
}
glm::vec2 Input::mouseScrollDelta() {
  const InputSystem* s = Read();
  return s ? s->scroll : glm::vec2(0.0f);
}

void Input::KeyDown(KeyCode key) {
  if (key == KeyCode::None) return;
  InputSystem& s = Write();
  const std::size_t i = KeyIndex(key);
  if (s.held[i]) return;  // key repeat
  s.held[i] = true;
  // Kept apart from held: a key pressed and released within one frame ends with down and up both
  // set and held clear, so a quick tap is still reported.
  s.down[i] = true;
}

void Input::KeyUp(KeyCode key) {
  if (key == KeyCode::None) return;
  InputSystem& s = Write();
  const std::size_t i = KeyIndex(key);
  if (!s.held[i]) return;
  s.held[i] = false;
  s.up[i] = true;
}

void Input::MouseMove(glm::vec2 p) {
  InputSystem& s = Write();
  s.mouse = p;
  // Has no effect unless a touch with this id is live, so hovering creates none.
  s.Move(kMouseFinger, p);
  if (s.pinchSpan != 0.0f) s.PlacePinch();
}

void Input::MouseButtonDown(int b, glm::vec2 p) {
  if (!ValidButton(b)) return;
  InputSystem& s = Write();
  s.mouse = p;
  const auto i = static_cast<std::size_t>(b);
  if (s.buttons[i]) return;
  s.buttons[i] = true;
  s.buttonsDown[i] = true;
  if (b == 0) s.Begin(kMouseFinger, p);
}

void Input::MouseButtonUp(int b, glm::vec2 p) {
  if (!ValidButton(b)) return;
  InputSystem& s = Write();
  // The position is taken even when the release is then ignored because the button was not held.
  s.mouse = p;
  const auto i = static_cast<std::size_t>(b);
  if (!s.buttons[i]) return;
  s.buttons[i] = false;
  s.buttonsUp[i] = true;
  if (b == 0) s.End(kMouseFinger, p);
}

void Input::MouseWheel(glm::vec2 steps) {
  Write().scroll += steps;
}

const std::vector<std::string>& Input::droppedFiles() {
  static const std::vector<std::string> kNone;
  const InputSystem* s = Read();
  return s ? s->dropped : kNone;
}

void Input::FileDropped(std::string path) {
  Write().dropped.push_back(std::move(path));
}

void Input::PinchByWheel(glm::vec2 steps) {
  // Only the vertical part counts. Calls within a frame add up and EndOfFrame applies the sum as
  // one change; the scroll delta is left alone.
  Write().pendingPinch += steps.y;
}

void Input::FingerDown(int id, glm::vec2 p) {
  Write().Begin(id, p);
}
void Input::FingerMove(int id, glm::vec2 p) {
  Write().Move(id, p);
}
void Input::FingerUp(int id, glm::vec2 p) {
  Write().End(id, p);
}

// Cancelled touches stay readable until EndOfFrame erases them. Held keys and buttons are merged
// into the up flags before being cleared, so pollers still see a release for each. Real releases
// arriving afterwards are ignored, because nothing is held or live any more.
void Input::CancelAll() {
  InputSystem& s = Write();
  for (Touch& t : s.touches) t.phase = TouchPhase::Canceled;
  s.deferredUps.clear();
  s.pinchSpan = 0.0f;
  s.pendingPinch = 0.0f;
  s.up |= s.held;
  s.held.reset();
  s.buttonsUp |= s.buttons;
  s.buttons.reset();
}

}  // namespace engine
