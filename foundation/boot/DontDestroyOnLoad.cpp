/*
 * Hands its own object to the engine's keep-alive call at wake.
 */
#include "foundation/boot/DontDestroyOnLoad.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"

void DontDestroyOnLoad::Awake() {
  engine::DontDestroyOnLoad(gameObject());
}
