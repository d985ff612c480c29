#pragma once

namespace engine {
class GameObject;
}
class SlowTimeOnHit;

// The world behind the menu's title screen: its camera, three looks of the ground and sky
// (normal, Christmas with its snow, space; the seasonal themes switch them), the three logos
// and the showcase that launches a doll on a vehicle among bombs (TumbraVisualMenu, directed
// by SlowTimeOnHit). Built into the menu scene; the normal look shows until a theme says.
struct TitleShowcase {
  engine::GameObject* normal = nullptr;
  engine::GameObject* christmas = nullptr;
  engine::GameObject* snow = nullptr;
  engine::GameObject* space = nullptr;
  engine::GameObject* normalLogo = nullptr;
  engine::GameObject* christmasLogo = nullptr;
  engine::GameObject* spaceLogo = nullptr;
  SlowTimeOnHit* director = nullptr;
};

TitleShowcase BuildTitleShowcase();
