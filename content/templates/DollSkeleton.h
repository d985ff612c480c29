#pragma once

#include <array>
#include <glm/glm.hpp>
#include <string_view>

// The doll's skeleton as a table: fourteen parts, each placed at its joint with its parent,
// with its collider, mass and hinge limits. Units: game units, mass units and degrees; the doll
// stands on its root's origin facing +x, about 4.3 units tall and 19 mass units heavy. Angles of
// the hinge limits are measured from this standing pose; positive turns counter-clockwise (a thigh
// raised forward, a forearm bent up, the torso leaning back). The masses lie close together: the
// launch pushes every part alike, so parts of very different mass would pull their hinges apart.
enum class BoneShape { Box, Circle, Capsule };

enum class BoneKind { Hip, Spine, Chest, Head, UpperArm, Forearm, Thigh, Shin, Foot };

struct DollBone {
  std::string_view name;
  int parent;       // index into the table; -1 for the root part
  glm::vec2 joint;  // the part's origin in its parent's frame (the root's: in the doll's)
  BoneKind kind;
  BoneShape shape;
  glm::vec2 size;    // box size; circle: (diameter, diameter); capsule: (2 radius, length)
  glm::vec2 center;  // the collider's centre in the part's frame
  float mass;
  float limitMin;  // hinge limits, degrees
  float limitMax;
  int sortingOrder;  // before the side offset the doll adds (left 0, centre 5, right 10)
  glm::vec2 stump;   // where a torn child bleeds from, in the part's frame
};

inline constexpr int kDollBoneCount = 14;

// clang-format off
inline constexpr std::array<DollBone, kDollBoneCount> kDollSkeleton = {{
    // name       parent joint            kind                shape               size           center           mass   limits     order stump
    {"Hip",       -1, {0.0f, 1.95f},   BoneKind::Hip,      BoneShape::Box,     {0.9f, 0.55f}, {0.0f, 0.05f},  1.7f,     0,   0, 0, {0.0f, -0.1f}},
    {"Spine",      0, {0.0f, 0.3f},    BoneKind::Spine,    BoneShape::Box,     {0.8f, 0.6f},  {0.0f, 0.3f},   1.6f,   -40,  20, 1, {0.0f, 0.55f}},
    {"Chest",      1, {0.0f, 0.55f},   BoneKind::Chest,    BoneShape::Box,     {0.95f, 0.75f}, {0.0f, 0.35f},  1.7f,   -40,  20, 2, {0.0f, 0.65f}},
    {"Head",       2, {0.0f, 0.7f},    BoneKind::Head,     BoneShape::Circle,  {0.84f, 0.84f}, {0.05f, 0.42f}, 1.4f,   -45,  30, 3, {0.0f, 0.05f}},
    {"RightArm",   2, {0.05f, 0.58f},  BoneKind::UpperArm, BoneShape::Capsule, {0.4f, 0.8f},  {0.0f, -0.33f}, 1.3f,   -60, 180, 1, {0.0f, -0.68f}},
    {"RightHand",  4, {0.0f, -0.68f},  BoneKind::Forearm,  BoneShape::Capsule, {0.4f, 0.85f}, {0.0f, -0.35f}, 1.25f,    0, 150, 2, {0.0f, -0.7f}},
    {"LeftArm",    2, {-0.05f, 0.58f}, BoneKind::UpperArm, BoneShape::Capsule, {0.4f, 0.8f},  {0.0f, -0.33f}, 1.3f,   -60, 180, 1, {0.0f, -0.68f}},
    {"LeftHand",   6, {0.0f, -0.68f},  BoneKind::Forearm,  BoneShape::Capsule, {0.4f, 0.85f}, {0.0f, -0.35f}, 1.25f,    0, 150, 2, {0.0f, -0.7f}},
    {"RightLeg",   0, {0.05f, -0.12f}, BoneKind::Thigh,    BoneShape::Capsule, {0.44f, 0.95f}, {0.0f, -0.4f},  1.4f,   -40, 130, 0, {0.0f, -0.8f}},
    {"RightKnee",  8, {0.0f, -0.8f},   BoneKind::Shin,     BoneShape::Capsule, {0.4f, 0.85f}, {0.0f, -0.35f}, 1.3f,  -150,   0, 1, {0.0f, -0.72f}},
    {"LeftLeg",    0, {-0.05f, -0.12f}, BoneKind::Thigh,    BoneShape::Capsule, {0.44f, 0.95f}, {0.0f, -0.4f},  1.4f,   -40, 130, 0, {0.0f, -0.8f}},
    {"LeftKnee",  10, {0.0f, -0.8f},   BoneKind::Shin,     BoneShape::Capsule, {0.4f, 0.85f}, {0.0f, -0.35f}, 1.3f,  -150,   0, 1, {0.0f, -0.72f}},
    {"RightFoot",  9, {0.0f, -0.72f},  BoneKind::Foot,     BoneShape::Box,     {0.6f, 0.4f},  {0.14f, -0.11f}, 1.2f,    -30,  30, 2, {0.0f, 0.0f}},
    {"LeftFoot",  11, {0.0f, -0.72f},  BoneKind::Foot,     BoneShape::Box,     {0.6f, 0.4f},  {0.14f, -0.11f}, 1.2f,    -30,  30, 2, {0.0f, 0.0f}},
}};
// clang-format on

// The part's origin in the doll's frame at the standing pose.
glm::vec2 BoneRestPosition(int index);

// The collider size of a part for a build of `widthScale`: widths scale, no side thinner than
// the physics layer's minimum thickness.
glm::vec2 BoneColliderSize(const DollBone& bone, float widthScale);
