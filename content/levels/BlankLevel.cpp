/*
 * Builds the two halves of a new custom map: a level with spawns and bounds only, and the separate
 * ground piece that goes under it. Both are prefabs whose work runs when their build function is
 * called on a root.
 */
#include "content/levels/BlankLevel.h"

#include "content/levels/BuiltInKinds.h"
#include "content/levels/LevelBuilder.h"
#include "editor/MapLimits.h"
#include "engine/core/GameObject.h"
#include "foundation/catalogue/ObjectKinds.h"

namespace {
constexpr glm::vec2 kStartGroundSize{24.0f, 4.0f};
}

LevelTemplate BlankLevel() {
  LevelTemplate level;
  level.levelID = -1;
  level.levelName = "CustomMap";
  level.prefab = {
      "BlankLevel", [](engine::GameObject& root) {
        LevelBuilder builder(root);
        const glm::vec2 box = map_limits::kHalfBox;
        builder.Spawns({0.0f, 0.0f}, {0.0f, 0.0f}).Bounds({-box.x, box.x}, {-box.y, box.y});
      }};
  return level;
}

engine::Prefab StartGround() {
  return {"StartGround", [](engine::GameObject& root) {
            EnsureBuiltInKinds();
            const ObjectKind* ground = ObjectKinds::Find("Ground");
            if (!ground || !ground->prefab) return;
            ground->prefab.build(root);
            // The root is 4 units high, so a centre at y = -2 puts its top at 0, level with the
            // spawn points.
            root.transform().SetLocalPosition({0.0f, -kStartGroundSize.y * 0.5f, 0.0f});
            root.transform().SetLocalScale({kStartGroundSize, 1.0f});
          }};
}
