#pragma once

namespace engine {
class Transform;
}

// The logo the title showcase reveals, as the seasonal themes choose it (the showcase's
// director implements it).
class ShowcaseLogo {
 public:
  virtual ~ShowcaseLogo() = default;
  virtual void SetGameName(engine::Transform& logo) = 0;
};
