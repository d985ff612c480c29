#pragma once

#include <functional>
#include <string>

namespace engine {
class InputField;
class Transform;
}  // namespace engine
class UIScene;

// The popup that asks for the versus name: a heading, a one-line name field and an OK button
// that calls `confirm` (which reads the field and closes the popup when it takes the name);
// a close button closes it. Built hidden.
struct NamePopup {
  UIScene& scene;
  engine::InputField& field;
};
NamePopup BuildNamePopup(engine::Transform& canvas, std::string name,
                         std::function<void()> confirm);
