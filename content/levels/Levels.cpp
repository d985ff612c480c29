/*
 * Holds the built-in levels as plain functions that place pieces through a LevelBuilder, with a
 * table that turns a level id into one of them. LevelLayout wraps the chosen function in a prefab,
 * and the pieces are created only when that prefab's callback runs on a root object. Each layout
 * sets its theme first, because surface strips take their colour from it, and Surface affects only
 * the pieces placed after it. Coordinates are absolute within a level, so a ramp, the box it
 * leaves and the props or traps on them share numbers that must be changed together.
 */
#include "content/levels/Levels.h"

#include <array>
#include <cmath>
#include <string>

#include "content/levels/BuiltInKinds.h"
#include "content/levels/LevelBuilder.h"
#include "engine/core/GameObject.h"

namespace {

using Layout = void (*)(LevelBuilder&);

// The looks, by the places the levels are named after.
SceneryTheme Meadow() {
  // The defaults of SceneryTheme are this look, so editing them there changes this level and every
  // theme field left unset below.
  return {};
}
SceneryTheme Town() {
  SceneryTheme t;
  t.far = "backdrop/city";
  t.mid = "backdrop/hills";
  t.farTint = {0.20f, 0.22f, 0.40f, 0.26f};
  t.surface = {0.62f, 0.64f, 0.66f, 1.0f};
  return t;
}
SceneryTheme Site() {
  // Starts from Town, so the far city band and its tint carry over; a change to Town shows here,
  // in Derby and in Skyline too.
  SceneryTheme t = Town();
  t.mid = "backdrop/city";
  t.midTint = {0.18f, 0.20f, 0.30f, 0.30f};
  t.surface = {0.76f, 0.56f, 0.32f, 1.0f};
  return t;
}
SceneryTheme Desert() {
  SceneryTheme t;
  t.far = "backdrop/mountains";
  t.mid = "backdrop/hills";
  t.farTint = {0.55f, 0.25f, 0.15f, 0.26f};
  t.midTint = {0.60f, 0.35f, 0.15f, 0.32f};
  t.surface = {0.93f, 0.76f, 0.47f, 1.0f};
  return t;
}
SceneryTheme Woods() {
  SceneryTheme t;
  t.far = "backdrop/hills";
  t.mid = "backdrop/forest";
  t.midTint = {0.08f, 0.28f, 0.16f, 0.42f};
  t.surface = {0.52f, 0.38f, 0.22f, 1.0f};
  return t;
}
SceneryTheme Snow() {
  SceneryTheme t;
  t.far = "backdrop/mountains";
  t.mid = "backdrop/forest";
  t.farTint = {0.85f, 0.90f, 1.0f, 0.45f};
  t.midTint = {0.10f, 0.25f, 0.25f, 0.35f};
  t.surface = {0.96f, 0.98f, 1.0f, 1.0f};
  return t;
}
SceneryTheme Hall() {
  SceneryTheme t;
  t.far = "backdrop/cave";
  t.mid = nullptr;
  t.farTint = {0.12f, 0.10f, 0.16f, 0.30f};
  t.midTint = {0.08f, 0.06f, 0.12f, 0.32f};
  t.surface = {0.55f, 0.50f, 0.46f, 1.0f};
  // Switches AddBackdrop to its two rows of arches, coloured by farTint and midTint. The sun and
  // clouds flags stay true but have no effect indoors, also for Lab and Ice, which start from this
  // theme.
  t.indoor = true;
  return t;
}
SceneryTheme Derby() {
  SceneryTheme t = Town();
  t.mid = "backdrop/hills";
  t.surface = {0.55f, 0.42f, 0.28f, 1.0f};
  return t;
}
SceneryTheme Lava() {
  SceneryTheme t;
  t.far = "backdrop/mountains";
  // Both bands use one picture; their tints, sizes and depths tell them apart.
  t.mid = "backdrop/mountains";
  t.farTint = {0.25f, 0.08f, 0.08f, 0.30f};
  t.midTint = {0.20f, 0.06f, 0.05f, 0.38f};
  t.surface = {0.95f, 0.42f, 0.10f, 1.0f};
  t.clouds = false;
  return t;
}
SceneryTheme Skyline() {
  SceneryTheme t = Town();
  t.mid = "backdrop/city";
  t.midTint = {0.14f, 0.16f, 0.32f, 0.36f};
  return t;
}
SceneryTheme Lab() {
  SceneryTheme t = Hall();
  t.farTint = {0.10f, 0.20f, 0.30f, 0.30f};
  t.midTint = {0.05f, 0.12f, 0.20f, 0.32f};
  t.surface = {0.40f, 0.85f, 0.95f, 1.0f};
  return t;
}
SceneryTheme Ice() {
  SceneryTheme t = Hall();
  t.farTint = {0.55f, 0.80f, 0.95f, 0.34f};
  t.midTint = {0.30f, 0.55f, 0.75f, 0.30f};
  t.surface = {0.80f, 0.94f, 1.0f, 1.0f};
  return t;
}

// A gentle slope down to a long floor, a low wall and a far end wall.
void TrainingGround(LevelBuilder& b) {
  b.Theme(Meadow());
  b.Prop("scenery/tree", {-40, 0}, 16).Prop("scenery/flag", {-22, 20}, 8, 0.5f);
  b.Prop("scenery/cone", {120, 0}, 3, 0.75f).Prop("scenery/tree", {250, 0}, 20);
  b.Prop("scenery/tree", {330, 0}, 14).Prop("scenery/cone", {180, 0}, 3, 0.75f);
  b.Spawns({0, 20}, {0, 20}).Bounds({-60, 420}, {-20, 320});
  // Covers x -30 to 10 with its top at 20, the height of the spawn points and of the ramp's start.
  // The ramp then falls 20 over 80 units, about 14 degrees, and meets the arena floor at 0.
  b.Box({-10, 15}, {40, 10});
  b.Ramp({10, 20}, {90, 0});
  b.Arena({-60, 420}, 0, 320);
  b.Box({200, 4}, {6, 8});
  b.Slot({60, 18}).Slot({150, 10});
}

// A long flight of stairs down from a high landing.
void Stairway(LevelBuilder& b) {
  b.Theme(Town());
  b.Prop("scenery/lamp", {-30, 90}, 14, 0.375f).Prop("scenery/lamp", {300, 0}, 14, 0.375f);
  b.Prop("scenery/tree", {360, 0}, 18).Prop("scenery/tree", {420, 0}, 14);
  b.Spawns({0, 90}, {0, 90}).Bounds({-50, 460}, {-20, 400});
  b.Box({-15, 85}, {50, 10});
  // 36 steps of 7 by 2.5 run 252 units across and 90 down, from the landing's edge at (10, 90) to
  // the floor at x 262. Changing the count or a step size means moving the landing or the floor as
  // well.
  b.Stairs({10, 90}, 36, 7.0f, 2.5f);
  b.Arena({-50, 460}, 0, 400);
  b.Slot({40, 88}).Slot({120, 68}).Slot({200, 48});
}

// Up, down and up again: a wide bowl with a lip on each side.
void HalfPipe(LevelBuilder& b) {
  b.Theme(Town());
  b.Prop("scenery/flag", {-135, 80}, 9, 0.5f).Prop("scenery/flag", {135, 80}, 9, 0.5f);
  b.Prop("scenery/lamp", {-110, 80}, 14, 0.375f).Prop("scenery/cone", {110, 80}, 3, 0.75f);
  b.Spawns({-95, 80}, {-95, 80}).Bounds({-160, 160}, {-20, 360});
  b.Box({-120, 75}, {50, 10});
  // The lower half of a circle, from the left lip at (-90, 90) through the bottom at (0, 0) to the
  // right lip at (90, 90). Each of the 24 ramps turns 7.5 degrees; fewer would make the joints
  // sharper.
  b.Arc({0, 90}, 90, 180, 360, 24);
  b.Box({120, 75}, {50, 10});
  b.Arena({-160, 160}, -10, 360);
  b.Slot({0, 10}).Slot({-50, 24}).Slot({50, 24});
}

// Girders at several heights, a hard floor and a tall wall close ahead.
void ConstructionSite(LevelBuilder& b) {
  b.Theme(Site());
  b.Prop("scenery/crane", {250, 0}, 70, 0.66f).Prop("scenery/barrier", {30, 0}, 3, 2.0f);
  b.Prop("scenery/cone", {-10, 10}, 3, 0.75f).Prop("scenery/cone", {180, 0}, 3, 0.75f);
  b.Prop("scenery/barrier", {300, 0}, 3, 2.0f);
  b.Spawns({0, 10}, {0, 10}).Bounds({-50, 360}, {-20, 360});
  b.Surface(0.8f, 0.0f);
  b.Box({0, 5}, {30, 10});
  // The girders are 3 units thick, under the 6 at which Box adds a body down to the floor, so the
  // space below them stays open.
  b.Box({70, 40}, {30, 3});
  b.Box({120, 70}, {40, 3});
  b.Box({160, 30}, {24, 3});
  b.Box({110, 60}, {4, 120});
  b.Arena({-50, 360}, 0, 360);
  b.Bricks({40, 0}, 3, 5).Bricks({200, 0}, 4, 6);
  b.Slot({70, 52}).Slot({160, 42});
}

// A cliff, a deep canyon and the far rim.
void CanyonJump(LevelBuilder& b) {
  b.Theme(Desert());
  b.Prop("scenery/cactus", {-40, 60}, 10).Prop("scenery/rock", {-10, 60}, 4, 1.66f);
  b.Prop("scenery/cactus", {260, 60}, 12).Prop("scenery/rock", {330, 60}, 6, 1.66f);
  b.Prop("scenery/cactus", {420, 60}, 9).Prop("scenery/rock", {60, -20}, 5, 1.66f);
  b.Spawns({0, 60}, {0, 60}).Bounds({-60, 520}, {-80, 400});
  b.Box({-25, 30}, {70, 60});
  // A kicker that climbs 4 units over 30 and ends at x 40, leaving 110 units to the far rim at x
  // 150.
  b.Ramp({10, 60}, {40, 64});
  b.Box({55, -40}, {90, 40});
  b.Box({300, 25}, {300, 70});
  b.Ramp({150, 60}, {200, 40});
  // Both turrets sit 1.8 above what carries them: the rim's top at 60 and the canyon floor at -60.
  // Other turrets on level ground use the same offset.
  b.Trap("ArrowTurret", {160, 61.8f}).Trap("BombTurret", {120, -58.2f});
  b.Trap("Pistol", {142, -48});
  // The floor is at -60 here, so walls 460 tall end at 400, the upper bound of the level.
  b.Arena({-60, 520}, -60, 460);
  b.Slot({60, -10}).Slot({230, 70});
}

// Logs and platforms for the blades to sit on.
void SawMill(LevelBuilder& b) {
  b.Theme(Woods());
  b.Prop("scenery/pine", {-35, 0}, 22, 0.57f).Prop("scenery/tree", {120, 0}, 18);
  b.Prop("scenery/pine", {240, 0}, 26, 0.57f).Prop("scenery/pine", {330, 0}, 20, 0.57f);
  b.Spawns({0, 30}, {0, 30}).Bounds({-50, 380}, {-20, 360});
  b.Surface(0.5f, 0.1f);
  b.Box({-10, 25}, {40, 10});
  b.Ramp({10, 30}, {60, 10});
  b.Box({90, 14}, {30, 4}, 8);
  b.Box({150, 22}, {30, 4}, -10);
  b.Box({220, 10}, {40, 4});
  b.Box({270, 40}, {6, 80});
  // The blade at x 86 rests on the plank tilted 8 degrees, whose top face is at about 15.5 there;
  // the one at x 355 stands on the floor.
  b.Trap("Saw", {86, 17}).Trap("Saw", {355, 1.6f}).Trap("SawPendulum", {252, 20});
  b.Arena({-50, 380}, 0, 360);
  b.Slot({90, 26}).Slot({150, 34}).Slot({220, 22}).Slot({300, 12});
}

// A long steep in-run, a kicker and a landing slope.
void SkiJump(LevelBuilder& b) {
  b.Theme(Snow());
  b.Prop("scenery/flag", {-25, 150}, 8, 0.5f).Prop("scenery/pine", {300, 0}, 22, 0.57f);
  b.Prop("scenery/pine", {520, 0}, 26, 0.57f).Prop("scenery/pine", {600, 0}, 20, 0.57f);
  b.Prop("scenery/flag", {175, 58}, 8, 0.5f);
  // Low friction for the in-run and the kicker only; the second Surface call below raises it for
  // the landing slope and the arena.
  b.Surface(0.15f, 0.0f);
  b.Spawns({0, 150}, {0, 150}).Bounds({-50, 700}, {-20, 500});
  b.Box({-15, 145}, {40, 10});
  b.Ramp({5, 150}, {110, 60});
  b.Ramp({110, 60}, {150, 50});
  // The kicker rises 8 over 25 units, about 18 degrees. The landing slope starts at x 220, so 45
  // units stay open down to the floor, where the spring trap waits at x 212.
  b.Ramp({150, 50}, {175, 58});
  b.Surface(0.5f, 0.0f);
  b.Ramp({220, 40}, {480, 0});
  b.Trap("SpringTrap", {212, 1});
  b.Arena({-50, 700}, 0, 500);
  b.Slot({170, 68}).Slot({330, 28});
}

// A corridor with a low ceiling: the turrets' alley.
void ArrowAlley(LevelBuilder& b) {
  b.Theme(Hall());
  b.Prop("scenery/barrier", {-20, 0}, 3, 2.0f).Prop("scenery/rock", {200, 0}, 3, 1.66f);
  b.Prop("scenery/barrier", {360, 0}, 3, 2.0f);
  b.Spawns({0, 0}, {0, 0}).Bounds({-40, 400}, {-20, 80});
  b.Arena({-40, 400}, 0, 80);
  // The underside is at 80, level with the tops of the arena walls, and the slab reaches 10 units
  // past each wall, which closes the corridor's corners.
  b.Ceiling({180, 85}, {460, 10});
  b.Box({120, 55}, {8, 30});
  b.Box({240, 12}, {8, 24});
  b.Box({320, 50}, {8, 40});
  // The first turret is turned half round to hang just below the ceiling, the second stands on the
  // floor.
  b.Trap("NormalTurret", {100, 77}, 180).Trap("NormalTurret", {150, 1.8f});
  b.Slot({60, 12}).Slot({160, 12}).Slot({280, 12});
}

// A ring with bumpers, barrels of bricks and a wall of tyres.
void DemolitionDerby(LevelBuilder& b) {
  b.Theme(Derby());
  b.Prop("scenery/tyres", {-100, 0}, 6, 1.0f).Prop("scenery/tyres", {220, 0}, 6, 1.0f);
  b.Prop("scenery/flag", {-60, 0}, 10, 0.5f).Prop("scenery/flag", {120, 0}, 10, 0.5f);
  b.Prop("scenery/tyres", {200, 0}, 4, 1.0f);
  b.Spawns({0, 0}, {0, 0}).Bounds({-120, 240}, {-20, 300});
  b.Arena({-120, 240}, 0, 300);
  // Only this first bumper touches the floor, reaching from 0 to 12; the others hang in the air.
  // All of them keep the default bounciness of 0.9.
  b.Bumper({60, 6}, {8, 12}).Bumper({130, 20}, {10, 10}).Bumper({180, 50}, {10, 10});
  b.Bumper({-80, 30}, {10, 10}).Bumper({100, 80}, {14, 6});
  b.Bricks({20, 0}, 3, 4).Bricks({150, 0}, 3, 6);
  b.Trap("RoundBumper", {30, 20}).Trap("RoundBumper", {-112, 120}).Trap("BouncyBall", {-40, 10});
  b.Slot({40, 12}).Slot({90, 12}).Slot({200, 12});
}

// A volcano with a crater between the spawn and the far wall, raining meteors.
void Volcano(LevelBuilder& b) {
  b.Theme(Lava());
  b.Prop("scenery/rock", {-30, 0}, 5, 1.66f).Prop("scenery/rock", {400, 0}, 7, 1.66f);
  b.Prop("scenery/lava", {200, 70}, 5, 2.5f).Prop("scenery/rock", {460, 0}, 4, 1.66f);
  b.Spawns({0, 0}, {0, 0}).Bounds({-60, 520}, {-20, 420});
  b.Surface(0.6f, 0.05f);
  b.Arena({-60, 520}, 0, 420);
  // Five ramps, mirrored about x 200, form the cone: up to a rim at 90, down to a crater floor at
  // 70, and back. Each starts where the last one ended, so the outline has no gaps.
  b.Ramp({60, 0}, {160, 90});
  b.Ramp({160, 90}, {180, 70});
  b.Ramp({180, 70}, {220, 70});
  b.Ramp({220, 70}, {240, 90});
  b.Ramp({240, 90}, {340, 0});
  // Fills the core under the crater, its top at 68 lying 2 units below the crater floor.
  b.Box({200, 35}, {76, 66});
  b.Trap("Steam", {25, 0.8f}).Trap("Steam", {200, 70.8f}).Trap("Boxing", {50, 2.5f});
  // The range is relative to the shower's own x, so meteors fall from x 10 to 490: past the spawn
  // point at 0 and short of the right wall at 520.
  b.MeteorShower({200, 260}, {-190, 290}, 2);
  b.Slot({110, 55}).Slot({200, 80}).Slot({290, 55});
}

// A tall tower with ledges down its face and a street below.
void Skyscraper(LevelBuilder& b) {
  b.Theme(Skyline());
  b.Prop("scenery/lamp", {100, 0}, 14, 0.375f).Prop("scenery/lamp", {340, 0}, 14, 0.375f);
  b.Prop("scenery/tree", {400, 0}, 16).Prop("scenery/cone", {210, 0}, 3, 0.75f);
  b.Spawns({0, 240}, {0, 240}).Bounds({-80, 520}, {-20, 600});
  // The tower's top is at 240, the spawn height, and its face at x 5. The ledges below are thin,
  // so no body is drawn from them to the street.
  b.Box({-20, 120}, {50, 240});
  b.Box({40, 180}, {10, 3}).Box({52, 120}, {14, 3}).Box({38, 60}, {10, 3});
  b.Box({160, 40}, {30, 80});
  b.Box({260, 70}, {40, 140});
  b.Trap("ArrowShower", {210, 100}).Trap("ArrowShower", {505, 140});
  b.Arena({-80, 520}, 0, 600);
  b.Slot({40, 192}).Slot({52, 132}).Slot({160, 92});
}

// A lab of platforms in a closed room.
void LaserLab(LevelBuilder& b) {
  b.Theme(Lab());
  b.Prop("scenery/barrier", {-20, 0}, 3, 2.0f).Prop("scenery/crystal", {280, 0}, 8, 0.8f);
  b.Spawns({0, 0}, {0, 0}).Bounds({-40, 300}, {-20, 160});
  b.Surface(0.4f, 0.2f);
  b.Arena({-40, 300}, 0, 160);
  b.Ceiling({130, 165}, {360, 10});
  b.Box({60, 50}, {30, 3}).Box({130, 90}, {30, 3}).Box({200, 40}, {30, 3});
  b.Box({250, 110}, {30, 3}, 20);
  // These platforms are 3 thick, so their tops are 1.5 above their centres; adding the turret
  // offset of 1.8 gives 43.3 and 93.3.
  b.Trap("LazerTurret", {200, 43.3f}).Trap("BladeTurret", {130, 93.3f});
  b.Slot({60, 62}).Slot({130, 102}).Slot({200, 52}).Slot({270, 12});
}

// A cave of ice: slippery floor and walls, icicles hanging from the ceiling.
void IceCave(LevelBuilder& b) {
  b.Theme(Ice());
  b.Prop("scenery/crystal", {-40, 0}, 10, 0.8f).Prop("scenery/crystal", {230, 0}, 8, 0.8f);
  b.Prop("scenery/crystal", {380, 0}, 12, 0.8f);
  b.Surface(0.02f, 0.1f);
  b.Spawns({0, 0}, {0, 0}).Bounds({-60, 420}, {-20, 200});
  b.Arena({-60, 420}, 0, 200);
  b.Ceiling({180, 205}, {500, 10});
  // Nine icicles 40 units apart, x 40 to 360, in a repeating pattern of three lengths: 20, 44 and
  // 68. The centre drops 12 for every 24 of added length, so each top stays at 200 against the
  // ceiling while the tips reach 180, 156 and 132. Ceiling is used because a Box would get a
  // surface strip and a body to the floor.
  for (int i = 0; i < 9; ++i) {
    const float x = 40.0f + 40.0f * static_cast<float>(i);
    b.Ceiling({x, 190.0f - static_cast<float>(i % 3) * 12.0f},
              {4, 20 + static_cast<float>(i % 3) * 24});
  }
  b.Ramp({120, 0}, {180, 20}).Ramp({180, 20}, {200, 0});
  // The angle matches the ramp, which climbs 20 over 60 units, about 18.4 degrees; its top is at 2
  // under the trap.
  b.Trap("BearTrap", {126, 2.6f}, 18.4f);
  b.Slot({100, 12}).Slot({260, 12});
}

// The peak of a mountain and a long bumpy slope into the valley.
void DoomMountain(LevelBuilder& b) {
  b.Theme(Snow());
  b.Prop("scenery/flag", {-30, 300}, 9, 0.5f).Prop("scenery/pine", {240, 176}, 18, 0.57f);
  b.Prop("scenery/pine", {700, 0}, 24, 0.57f).Prop("scenery/rock", {120, 242}, 5, 1.66f);
  b.Prop("scenery/pine", {800, 0}, 20, 0.57f);
  b.Spawns({0, 300}, {0, 300}).Bounds({-80, 900}, {-20, 800});
  b.Box({-25, 295}, {60, 10});
  const std::array<glm::vec2, 9> ridge = {{{5, 300},
                                           {80, 240},
                                           {110, 244},
                                           {200, 170},
                                           {240, 176},
                                           {330, 110},
                                           {380, 116},
                                           {520, 30},
                                           {640, 0}}};
  // Nine points make eight ramps, each sharing an end with the next, so moving a point keeps the
  // slope closed. Three short climbs, of 4, 6 and 6 units, make the bumps. The bound stops at the
  // last pair, since ridge[i + 1] must exist.
  for (std::size_t i = 0; i + 1 < ridge.size(); ++i) b.Ramp(ridge[i], ridge[i + 1], 8.0f);
  b.Arena({-80, 900}, 0, 800);
  // Each slot floats 12 units above the crest of a bump.
  b.Slot({110, 256}).Slot({240, 188}).Slot({380, 128});
}

// The position in this table is the level id, so inserting or reordering entries changes which
// layout an id builds. Append new ones and raise the 14 with them: a size larger than the list
// would leave null pointers that LevelLayout would call.
constexpr std::array<Layout, 14> kLayouts = {
    TrainingGround, Stairway,        HalfPipe, ConstructionSite, CanyonJump, SawMill, SkiJump,
    ArrowAlley,     DemolitionDerby, Volcano,  Skyscraper,       LaserLab,   IceCave, DoomMountain};

}  // namespace

// Ids outside the table, such as -1 or 14, give an empty prefab. For a known id the callback
// captures the function pointer by value, so the prefab can outlive this call and build the level
// repeatedly, each time with a fresh builder.
engine::Prefab LevelLayout(int levelID) {
  if (levelID < 0 || levelID >= LevelLayoutCount()) return {};
  const Layout layout = kLayouts[static_cast<std::size_t>(levelID)];
  return {"Level" + std::to_string(levelID), [layout](engine::GameObject& root) {
            // The kinds must be registered before the layout runs, since its Trap calls refer to
            // them by name.
            EnsureBuiltInKinds();
            LevelBuilder builder(root);
            layout(builder);
            // Comes last because it adds the bodies under the pieces and the backdrop, and so
            // needs the whole layout in place.
            builder.Finish();
          }};
}

int LevelLayoutCount() {
  return static_cast<int>(kLayouts.size());
}
