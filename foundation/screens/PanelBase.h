#pragma once

#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "foundation/screens/IUIActive.h"
#include "foundation/screens/UIElementAnim.h"

// A panel that shows and hides with its element animations, calling back after the longest
// of them (real time).
class PanelBase : public engine::Component, public IUIActive {
 public:
  std::vector<engine::Ref<UIElementAnim>> m_elementAnims;

  void ActiveMe(std::function<void()> callBack) override;
  void DeActiveMe(std::function<void()> callBack) override;

 private:
  float Longest(float UIElementAnim::*duration) const;
};
