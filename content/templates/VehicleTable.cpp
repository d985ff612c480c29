/*
 * Holds the part lists of ten vehicles and one row for each that joins its parts to its break
 * limits and drive values, and hands out the whole table or a single row by id. A part's parent is
 * an index into its own list, so adding or removing a part in the middle shifts the parents of
 * those after it. Positions are in the vehicle's frame, and the builder subtracts only the
 * parent's position, so a part that has children must keep angle 0 and a mass above 0. The rows
 * only view the part lists, which live as long as the program.
 */
#include "content/templates/VehicleTable.h"

#include <algorithm>
#include <array>

namespace {

using J = PartJoint;
using S = PartShape;

// Seat heights follow the doll's pose families: on "Bus", "Bicycle", "Cannon" and
// "FireworksMissile" the hip stays 1.95 up (seat top 1.6); on "SuperCar" and "Sleigh" it sits
// at 1.2 (seat top 0.85); on "Bed" it lies 2.45 up, on top of the ball.
//
// A row with mass 0 is a picture only: no body, drawn as a child of its parent part.

// clang-format off
// name, parent, at, shape, size, angle, mass, joint, art, paint, order
constexpr std::array kShoppingCart = {
    VehiclePartRow{"Basket",     -1, {0.6f, 0.75f},   S::Box,    {2.8f, 0.2f},  0.0f, 4.0f, J::None,  "tube",   "",        -2},
    VehiclePartRow{"Chassis",     0, {0.6f, 0.45f},   S::Box,    {2.6f, 0.15f}, 0.0f, 3.0f, J::Fixed, "tube",   "",        -2},
    VehiclePartRow{"Cage",        0, {0.6f, 1.3f},    S::Box,    {2.9f, 1.1f},  0.0f, 0.0f, J::None,  "basket", "",        -3},
    VehiclePartRow{"Front",       1, {2.0f, 1.2f},    S::Box,    {0.12f, 0.9f}, 0.0f, 1.0f, J::Fixed, "tube",   "",        -1},
    VehiclePartRow{"Handle",      1, {-0.95f, 1.55f}, S::Box,    {0.12f, 1.5f}, 12.0f, 1.2f, J::Fixed, "tube",  "",        -1},
    VehiclePartRow{"CasterFront", 1, {1.6f, 0.2f},    S::Circle, {0.4f, 0.4f},  0.0f, 1.0f, J::Hinge, "wheel",  "",        0},
    VehiclePartRow{"WheelBack",   1, {-0.45f, 0.35f}, S::Circle, {0.7f, 0.7f},  0.0f, 1.0f, J::Hinge, "wheel",  "",        0},
};

// Each list takes its length from its rows, which works because every element names its type. The
// seat top is 1.47 + 0.125 = 1.595, the 1.6 that the "Bus" pose needs. Both wheels rest on the
// ground: 0.6 is the radius of WheelBig and 0.18 that of Caster, and each equals its centre
// height. When resizing a wheel, move its centre too.
constexpr std::array kWheelchair = {
    VehiclePartRow{"Seat",       -1, {-0.05f, 1.47f}, S::Box,    {1.2f, 0.25f}, 0.0f, 3.0f, J::None,  "seat",   "",        -1},
    VehiclePartRow{"Chassis",     0, {0.0f, 1.2f},    S::Box,    {1.1f, 0.15f}, 0.0f, 2.5f, J::Fixed, "tube",   "",        -2},
    VehiclePartRow{"Back",        1, {-0.8f, 2.25f},  S::Box,    {0.14f, 1.5f}, -8.0f, 1.0f, J::Fixed, "tube",  "",        -2},
    VehiclePartRow{"Footrest",    1, {0.95f, 0.65f},  S::Box,    {0.6f, 0.1f},  -15.0f, 0.8f, J::Fixed, "tube", "",        -1},
    VehiclePartRow{"WheelBig",    1, {-0.25f, 0.6f},  S::Circle, {1.2f, 1.2f},  0.0f, 2.0f, J::Hinge, "wheel",  "",        -3},
    VehiclePartRow{"Caster",      1, {0.95f, 0.18f},  S::Circle, {0.36f, 0.36f}, 0.0f, 0.6f, J::Hinge, "wheel", "",        -1},
};

// Post is a picture that fills the gap between frame and saddle, from 0.55 to 1.35, and adds no
// weight or collision. The frame hangs on the saddle, and both wheels hang on the frame, so the
// saddle is the root of the joints although it sits highest.
constexpr std::array kBicycle = {
    VehiclePartRow{"Saddle",     -1, {-0.25f, 1.5f},  S::Box,    {0.6f, 0.2f},  0.0f, 1.2f, J::None,  "seat",   "",        -1},
    VehiclePartRow{"Frame",       0, {0.4f, 0.5f},    S::Box,    {1.8f, 0.14f}, 0.0f, 2.5f, J::Fixed, "panel",  "#2E86DE", -2},
    VehiclePartRow{"Post",        1, {-0.25f, 0.95f}, S::Box,    {0.12f, 0.8f}, 0.0f, 0.0f, J::None,  "tube",   "",        -2},
    VehiclePartRow{"Bar",         1, {1.3f, 1.75f},   S::Box,    {0.12f, 1.3f}, -15.0f, 1.0f, J::Fixed, "tube", "",        -2},
    VehiclePartRow{"WheelFront",  1, {1.5f, 0.55f},   S::Circle, {1.1f, 1.1f},  0.0f, 1.5f, J::Hinge, "wheel",  "",        -3},
    VehiclePartRow{"WheelBack",   1, {-0.7f, 0.55f},  S::Circle, {1.1f, 1.1f},  0.0f, 1.5f, J::Hinge, "wheel",  "",        -3},
};

// Wheels that only roll (casters) are named apart from "Wheel", so no motor drives them: at
// the parts' spin limit a small driven wheel would hold the vehicle back.
//
// The cannon stands behind the crouching doll with its muzzle over it, out of reach of the
// doll's hold points, so the shot throws the doll free.
constexpr std::array kCannon = {
    VehiclePartRow{"Carriage",   -1, {-4.6f, 0.35f},  S::Box,    {1.8f, 0.7f},  0.0f, 6.0f, J::None,  "panel",  "#6D4C2F", -4},
    VehiclePartRow{"Barrel",      0, {-2.2f, 1.9f},   S::Box,    {6.0f, 1.6f},  32.0f, 0.0f, J::None, "barrel", "",        30},
    VehiclePartRow{"Axle",        0, {-4.6f, 0.75f},  S::Box,    {0.6f, 0.2f},  0.0f, 2.0f, J::Fixed, "tube",   "#3B3F46", -3},
    VehiclePartRow{"WheelLeft",   2, {-5.3f, 0.5f},   S::Circle, {1.0f, 1.0f},  0.0f, 1.5f, J::Hinge, "wheel",  "#8B5A2B", 31},
    VehiclePartRow{"WheelRight",  2, {-3.9f, 0.5f},   S::Circle, {1.0f, 1.0f},  0.0f, 1.5f, J::Hinge, "wheel",  "#8B5A2B", 31},
};

// The tub top is 0.72 + 0.13 = 0.85, the seat height of the "SuperCar" pose. The part named Wheel
// is a thin box with mass 0, so the builder gives it neither body nor hinge; only WheelFront and
// WheelBack turn. Giving it a mass would still make no hinge, since its joint is None.
constexpr std::array kGoKart = {
    VehiclePartRow{"Tub",        -1, {0.3f, 0.72f},   S::Box,    {2.4f, 0.26f}, 0.0f, 3.5f, J::None,  "panel",  "#27AE60", -1},
    VehiclePartRow{"Chassis",     0, {0.3f, 0.42f},   S::Box,    {2.6f, 0.12f}, 0.0f, 3.0f, J::Fixed, "tube",   "",        -2},
    VehiclePartRow{"Backrest",    1, {-0.75f, 1.36f}, S::Box,    {0.15f, 0.9f}, -12.0f, 0.8f, J::Fixed, "seat", "",        -2},
    VehiclePartRow{"Wheel",       1, {1.3f, 0.55f},   S::Box,    {0.12f, 0.9f}, -40.0f, 0.0f, J::None, "tube",  "",        -2},
    VehiclePartRow{"Bumper",      1, {1.75f, 0.45f},  S::Box,    {0.2f, 0.4f},  0.0f, 0.8f, J::Fixed, "panel",  "#1E8449", -1},
    VehiclePartRow{"WheelFront",  1, {1.3f, 0.4f},    S::Circle, {0.8f, 0.8f},  0.0f, 1.0f, J::Hinge, "wheel",  "",        0},
    VehiclePartRow{"WheelBack",   1, {-0.7f, 0.4f},   S::Circle, {0.8f, 0.8f},  0.0f, 1.0f, J::Hinge, "wheel",  "",        0},
};

// The rocket is seat and core at once, with its top at 1.25 + 0.35 = 1.6. Tail, Nose and
// WheelFront hang straight on it, so by the core rule losing one of them stops the vehicle, while
// Stand hangs on the tail and may break off. The rear rests on the stand, whose lower end is at
// 0.5 - 0.5 = 0. Nose is a circle but fixed: the joint column, not the shape, decides what turns.
constexpr std::array kRocketBike = {
    VehiclePartRow{"Rocket",     -1, {0.1f, 1.25f},   S::Box,    {2.0f, 0.7f},  0.0f, 3.0f, J::None,  "rocket", "",        -1},
    VehiclePartRow{"Tail",        0, {-1.35f, 1.25f}, S::Box,    {0.9f, 0.6f},  0.0f, 1.5f, J::Fixed, "panel",  "#F2C94C", -1},
    VehiclePartRow{"Stand",       1, {-1.35f, 0.5f},  S::Box,    {0.15f, 1.0f}, 0.0f, 0.8f, J::Fixed, "tube",   "",        -2},
    VehiclePartRow{"Nose",        0, {1.45f, 1.25f},  S::Circle, {0.6f, 0.6f},  0.0f, 1.0f, J::Fixed, "panel",  "#C0392B", -1},
    VehiclePartRow{"WheelFront",  0, {1.0f, 0.3f},    S::Circle, {0.6f, 0.6f},  0.0f, 0.8f, J::Hinge, "wheel",  "",        -2},
};

// The parts weigh 15.5 in all, 5 of it in the chassis. Mass also sets the score of a broken part,
// so the chassis is worth 5 * 25 = 125 and one wheel 62.5; changing a mass for handling changes
// the scoring as well.
constexpr std::array kMonsterTruck = {
    VehiclePartRow{"Seat",       -1, {-0.1f, 1.47f},  S::Box,    {1.1f, 0.25f}, 0.0f, 2.0f, J::None,  "seat",   "",        -1},
    VehiclePartRow{"Chassis",     0, {0.4f, 0.65f},   S::Box,    {3.4f, 0.2f},  0.0f, 5.0f, J::Fixed, "panel",  "#8E44AD", -2},
    VehiclePartRow{"Cab",         1, {-0.85f, 2.2f},  S::Box,    {0.3f, 1.6f},  0.0f, 1.5f, J::Fixed, "panel",  "#8E44AD", -3},
    VehiclePartRow{"Bonnet",      1, {1.65f, 1.5f},   S::Box,    {0.9f, 0.3f},  0.0f, 2.0f, J::Fixed, "panel",  "#9B59B6", -2},
    VehiclePartRow{"WheelFront",  1, {1.9f, 0.6f},    S::Circle, {1.2f, 1.2f},  0.0f, 2.5f, J::Hinge, "wheel",  "",        0},
    VehiclePartRow{"WheelBack",   1, {-1.0f, 0.6f},   S::Circle, {1.2f, 1.2f},  0.0f, 2.5f, J::Hinge, "wheel",  "",        0},
};

// A single part with no joint. Its centre height equals its radius of 1, so it touches the ground
// and its top is at 2.0, under the hip that the "Bed" pose holds at 2.45.
constexpr std::array kBeachBall = {
    VehiclePartRow{"Ball",       -1, {0.0f, 1.0f},    S::Circle, {2.0f, 2.0f},  0.0f, 3.0f, J::None,  "ball",   "",        -1},
};

// No part here has a hinge, so the fixed joints hold it as one stiff body and its row leaves the
// wheel motor values at 0. The box top is 0.7 + 0.15 = 0.85, as the pose needs.
constexpr std::array kSleigh = {
    VehiclePartRow{"Box",        -1, {0.2f, 0.7f},    S::Box,    {2.2f, 0.3f},  0.0f, 3.0f, J::None,  "panel",  "#B03A2E", -1},
    VehiclePartRow{"Runners",     0, {0.3f, 0.2f},    S::Box,    {2.8f, 0.16f}, 0.0f, 2.0f, J::Fixed, "runner", "",        -2},
    VehiclePartRow{"Back",        1, {-1.1f, 1.35f},  S::Box,    {0.2f, 1.0f},  -10.0f, 1.0f, J::Fixed, "panel", "#922B21", -2},
    VehiclePartRow{"Front",       1, {1.55f, 0.75f},  S::Box,    {0.2f, 0.5f},  20.0f, 0.8f, J::Fixed, "panel",  "#922B21", -1},
};

// Skirt is fixed to the deck and Fan to the skirt, so the skirt counts as core and the fan does
// not. The deck top is 0.72 + 0.125 = 0.845, close to the 0.85 of the "SuperCar" pose.
constexpr std::array kHovercraft = {
    VehiclePartRow{"Deck",       -1, {0.2f, 0.72f},   S::Box,    {2.6f, 0.25f}, 0.0f, 3.0f, J::None,  "panel",  "#F39C12", -1},
    VehiclePartRow{"Skirt",       0, {0.2f, 0.3f},    S::Box,    {2.8f, 0.5f},  0.0f, 2.5f, J::Fixed, "skirt",  "",        -2},
    VehiclePartRow{"Fan",         1, {-1.25f, 1.45f}, S::Box,    {0.3f, 1.1f},  0.0f, 1.2f, J::Fixed, "panel",  "#D35400", -2},
};

// id, kind, prefix, breakForce, breakTorque, targetVelocity, force, holdMultiple, push,
// pushSeconds, parts
const std::array kVehicles = {
    VehicleRow{0, VehicleKind::Driven,          "SuperCar",         3150.0f,  3150.0f,  -1500.0f, 100.0f, 1.0f, 0.0f,    0.0f, kShoppingCart},
    VehicleRow{1, VehicleKind::Driven,          "Bus",              3500.0f, 3500.0f, -1200.0f, 80.0f, 1.0f, 0.0f,    0.0f, kWheelchair},
    VehicleRow{2, VehicleKind::Driven,          "Bicycle",          3850.0f, 3850.0f, -1800.0f, 120.0f, 1.0f, 0.0f,    0.0f, kBicycle},
    VehicleRow{3, VehicleKind::Canon,           "Cannon",           4900.0f, 4900.0f, 0.0f,     0.0f,   1.0f, 450.0f,  0.0f, kCannon},
    VehicleRow{4, VehicleKind::Driven,          "SuperCar",         4550.0f, 4550.0f, -2400.0f, 90.0f, 1.2f, 0.0f,    0.0f, kGoKart},
    VehicleRow{5, VehicleKind::FireworkMissile, "FireworksMissile", 4200.0f, 4200.0f, 0.0f,     0.0f,   1.5f, 600.0f,  1.6f, kRocketBike},
    VehicleRow{6, VehicleKind::Driven,          "Bus",              6300.0f, 6300.0f, -1600.0f, 250.0f, 1.5f, 0.0f,   0.0f, kMonsterTruck},
    VehicleRow{7, VehicleKind::BouncyBall,      "Bed",              3150.0f,  3150.0f,  0.0f,     0.0f,   1.0f, 400.0f,  0.0f, kBeachBall},
    VehicleRow{8, VehicleKind::Sleigh,          "Sleigh",           4200.0f, 4200.0f, 0.0f,     0.0f,   1.2f, 90000.0f, 1.2f, kSleigh},
    VehicleRow{9, VehicleKind::UFO,             "SuperCar",         4200.0f, 4200.0f, 0.0f,     0.0f,   1.2f, 60000.0f, 2.0f, kHovercraft},
};
// clang-format on

}  // namespace

// Returns a view of the static table, not a copy, so the rows keep their addresses for the whole
// run and callers may hold references to them.
std::span<const VehicleRow> VehicleTable() {
  return kVehicles;
}

// Searches by the id field, not by position, so rows may be reordered freely. If two rows shared
// an id, the first would win. Id 3 gives the cannon's row, while id 10 matches none and gives a
// null pointer, which the caller must check for.
const VehicleRow* FindVehicleRow(int id) {
  const auto it = std::find_if(kVehicles.begin(), kVehicles.end(),
                               [id](const VehicleRow& row) { return row.id == id; });
  // The iterator need not be a plain pointer, so &* turns it into one.
  return it == kVehicles.end() ? nullptr : &*it;
}
