/*
 * Compares each scatterer's own name with the player's chosen shape set when it starts. The one
 * that matches activates its child groups and gives each shape in them a random place and twice
 * its size; the others return at once.
 */
#include "gameplay/props/RandomHexagon.h"

#include <charconv>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "foundation/catalogue/LevelColours.h"
#include "foundation/save/PlayerPersistentData.h"
#include "gameplay/run/GameController.h"

namespace {

// The object's name read as a decimal whole number, or -1.
int NameNumber(const std::string& name) {
  int number = -1;
  const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), number);
  // The whole name has to be the number: "12a" parses as 12 but stops before the end, so it gives
  // -1, as an empty name does.
  return error == std::errc() && end == name.data() + name.size() ? number : -1;
}

}  // namespace

void RandomHexagon::Start() {
  const PlayerPersistentData* data = PlayerPersistentData::instance();
  const int chosen = data ? ChosenEntry(data->LastShapeId(), kBackgroundShapeCount) : 0;
  // Entries count from 0 and names from 1, so entry 0, also used without saved data, belongs to
  // the object named "1".
  if (NameNumber(gameObject().name()) != chosen + 1) return;
  engine::Log::Info("RandomHexagon: {}", gameObject().name());
  // The versus scene scatters within its level's bounds; without the run controller there is
  // nothing to scatter for.
  if (!GameController::instance()) return;
  for (int g = 0; g < transform().childCount(); ++g) {
    engine::Transform& group = *transform().GetChild(g);
    group.gameObject().SetActive(true);
    for (int s = 0; s < group.childCount(); ++s) {
      engine::Transform& shape = *group.GetChild(s);
      const int x = engine::Random::Range(-200, 300);
      const int y = engine::Random::Range(200, -200);
      shape.SetLocalPosition({static_cast<float>(x), static_cast<float>(y), 0.0f});
      shape.SetLocalScale(shape.localScale() * 2.0f);
    }
  }
}
