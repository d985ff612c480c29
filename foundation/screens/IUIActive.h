#pragma once

#include <functional>

// A panel that shows and hides itself, calling back when its animation is over.
class IUIActive {
 public:
  virtual ~IUIActive() = default;
  virtual void ActiveMe(std::function<void()> callBack) = 0;
  virtual void DeActiveMe(std::function<void()> callBack) = 0;
};
