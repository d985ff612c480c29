#pragma once

#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

// A scene component that registers itself when it starts: shows or hides a black mask and
// checks whether an address answers with a page.
class ShowBanner : public engine::Component {
 public:
  static ShowBanner* instance();

  engine::Ref<engine::GameObject> panelBlack;  // set by the scene

  void Start() override;
  void CheckMask(bool isActive);
  // Answers (on a later frame) true when a web request for the address returns a non-empty
  // page, false when it returns an empty one or fails; only http and https are asked.
  void IsConnected(const std::string& hostedURL, std::function<void(bool)> done);
};
