#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class UIScene;

// The screens of a scene: when it starts, every screen is put to rest and the first shown.
class UISceneManager : public engine::Component {
 public:
  // The first manager to wake; a later one does not replace it. Null when none lives.
  static UISceneManager* Instance();

  std::vector<engine::Ref<UIScene>> scenes;  // set on the scene object

  void Awake() override;
  void Start() override;

  // Loads the scene "Map Editor" at once.
  void OpenMapEditor();
};
