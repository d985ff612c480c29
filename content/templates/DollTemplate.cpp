/*
 * Builds a complete ragdoll from the skeleton table, a skin and the tuning of the skin's build.
 * DollTemplate wraps this in a prefab; when that runs, BuildDoll walks the table and BuildPart
 * gives each part its body, collider, hinge and pictures. Parents must come before their children
 * in the table, because a part hangs under its parent's object and its hinge connects to its
 * parent's body. After the parts come the hold points, push markers, sounds, face overlay and
 * animation, and at the end the Doll component, which receives references to them.
 */
#include "content/templates/DollTemplate.h"

#include <algorithm>
#include <array>
#include <map>
#include <string>

#include "content/templates/ArtLibrary.h"
#include "content/templates/DollSkeleton.h"
#include "content/templates/DollTuning.h"
#include "content/templates/RunEffects.h"
#include "engine/animation/Animation.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/ClipPack.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/PhysicsUnits.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/SpriteRenderer.h"
#include "gameplay/ragdoll/Doll.h"
#include "gameplay/ragdoll/DollAnima.h"

namespace {

// Draws bone pictures above the skin, whose table orders go up to 3 and whose side offset goes up
// to 10.
constexpr int kBoneSortingOrder = 20;
constexpr int kCentreOffset = 5;  // what the doll adds to the head's sprites

// The art of each kind of part and its bone picture ("" when it shows none).
struct PartArt {
  const char* skin;
  const char* bone;
};

PartArt ArtOf(BoneKind kind) {
  switch (kind) {
    case BoneKind::Hip:
      return {"doll/hip", "doll/pelvis"};
    case BoneKind::Spine:
      return {"doll/spine", "doll/vertebrae"};
    case BoneKind::Chest:
      return {"doll/chest", "doll/ribs"};
    case BoneKind::Head:
      return {"doll/head", "doll/skull"};
    case BoneKind::UpperArm:
      return {"doll/upper_arm", ""};
    case BoneKind::Forearm:
      return {"doll/forearm", ""};
    case BoneKind::Thigh:
      return {"doll/thigh", ""};
    case BoneKind::Shin:
      return {"doll/shin", ""};
    case BoneKind::Foot:
      return {"doll/foot", ""};
  }
  // Reached only by a value outside the enum, since each kind has its case above.
  return {"", ""};
}

// Headwear by name: its art, size and centre in the head's frame (units).
struct Hat {
  const char* art;
  glm::vec2 size;
  glm::vec2 center;
};

const std::map<std::string, Hat, std::less<>>& Hats() {
  static const std::map<std::string, Hat, std::less<>> hats = {
      {"cap", {"doll/hats/cap", {0.9f, 0.4f}, {0.12f, 0.76f}}},
      {"helmet", {"doll/hats/helmet", {0.95f, 0.6f}, {0.04f, 0.66f}}},
      {"beanie", {"doll/hats/beanie", {0.85f, 0.45f}, {0.04f, 0.75f}}},
      {"bubble", {"doll/hats/bubble", {1.1f, 1.1f}, {0.05f, 0.44f}}},
      {"chef", {"doll/hats/chef", {0.8f, 0.7f}, {0.02f, 0.98f}}},
      {"bandana", {"doll/hats/bandana", {0.9f, 0.35f}, {0.02f, 0.66f}}},
      {"pirate", {"doll/hats/pirate", {1.0f, 0.5f}, {0.04f, 0.82f}}},
      {"headband", {"doll/hats/headband", {0.86f, 0.2f}, {0.05f, 0.62f}}},
      {"crown", {"doll/hats/crown", {0.6f, 0.4f}, {0.04f, 0.92f}}},
      {"afro", {"doll/hats/afro", {1.1f, 0.9f}, {0.0f, 0.62f}}},
      {"goggles", {"doll/hats/goggles", {0.6f, 0.3f}, {0.24f, 0.5f}}},
      {"firehelmet", {"doll/hats/firehelmet", {1.0f, 0.55f}, {0.0f, 0.74f}}},
      {"horns", {"doll/hats/horns", {1.2f, 0.7f}, {0.04f, 0.78f}}},
      {"antenna", {"doll/hats/antenna", {0.3f, 0.5f}, {0.05f, 1.0f}}},
      {"santa", {"doll/hats/santa", {0.9f, 0.7f}, {-0.04f, 0.9f}}},
      {"stem", {"doll/hats/stem", {0.3f, 0.3f}, {0.05f, 0.9f}}},
      {"bandage", {"doll/hats/bandage", {0.84f, 0.84f}, {0.05f, 0.42f}}},
  };
  return hats;
}

engine::GameObject& Child(engine::GameObject& parent, const char* name, glm::vec2 at) {
  engine::GameObject* child = engine::GameObject::Create(name, &parent.transform());
  child->transform().SetLocalPosition({at, 0.0f});
  return *child;
}

void AddSprite(engine::GameObject& object, std::shared_ptr<engine::Sprite> sprite, int order) {
  auto& renderer = object.AddComponent<engine::SpriteRenderer>();
  renderer.sprite = std::move(sprite);
  renderer.sortingOrder = order;
}

// Expects the size already scaled for the build; the centre is used as the table gives it. A
// circle or capsule takes half the width as radius, and a capsule its full length: an upper arm of
// 0.4 by 0.8 at normal width gets radius 0.2 and length 0.8.
void AddCollider(engine::GameObject& object, const DollBone& bone, glm::vec2 size,
                 const DollTuning& tuning) {
  engine::Collider* collider = nullptr;
  const glm::vec3 center(bone.center, 0.0f);
  switch (bone.shape) {
    case BoneShape::Box:
      collider = &object.AddComponent<engine::BoxCollider>(glm::vec3(size, 1.0f), center);
      break;
    case BoneShape::Circle:
      collider = &object.AddComponent<engine::CircleCollider>(size.x * 0.5f, center);
      break;
    case BoneShape::Capsule:
      collider = &object.AddComponent<engine::CapsuleCollider>(
          size.x * 0.5f, size.y, engine::CapsuleDirection::Vertical, center);
      break;
  }
  engine::PhysicsMaterial material;
  material.friction = tuning.friction;
  material.bounciness = tuning.bounciness;
  collider->SetMaterial(material);
}

std::shared_ptr<const engine::AudioClip> Clip(const char* name) {
  return engine::AudioClip::Load(name);
}

// A small prefab with two sound sources, found by their child names. Both carry the same clip but
// are separate sources, so one can play without cutting off the other.
engine::Prefab PartAudio() {
  return {"DollAudio", [](engine::GameObject& root) {
            for (const char* name : {"Hit", "BoneBreak"}) {
              auto& source = Child(root, name, glm::vec2(0.0f)).AddComponent<engine::AudioSource>();
              source.SetClip(Clip("Ouch"));
            }
          }};
}

// Fills this part's slot in `bodies` and reads the parent's slot, so it must run in table order.
void BuildPart(int index, engine::GameObject& object, const DollSkin& skin,
               const DollTuning& tuning, std::array<engine::Rigidbody*, kDollBoneCount>& bodies) {
  const DollBone& bone = kDollSkeleton[static_cast<std::size_t>(index)];
  const glm::vec2 size = BoneColliderSize(bone, tuning.widthScale);
  engine::RigidbodyDef def;
  def.mass = bone.mass * tuning.massScale;
  def.drag = tuning.drag;
  def.angularDrag = tuning.angularDrag;
  // Parts start kinematic, so gravity and forces do not move the doll until its bodies are
  // released.
  def.isKinematic = true;
  def.maxAngularVelocity = tuning.maxAngularVelocity;
  bodies[static_cast<std::size_t>(index)] = &object.AddComponent<engine::Rigidbody>(def);
  AddCollider(object, bone, size, tuning);
  // The root part has no parent and so no hinge; the other thirteen are each tied to their
  // parent's body within the table's limits.
  if (bone.parent >= 0) {
    engine::HingeJointDef hinge;
    hinge.joint.connectedBody = bodies[static_cast<std::size_t>(bone.parent)];
    hinge.useLimits = true;
    hinge.limits = {bone.limitMin, bone.limitMax};
    object.AddComponent<engine::HingeJoint>(hinge);
  }
  // Children 0 to 2: the skin, the bone picture (or a plain detail) and the stump.
  const PartArt art = ArtOf(bone.kind);
  const ArtLibrary::Recolour palette = DollPalette(skin);
  AddSprite(Child(object, "Skin", bone.center), ArtLibrary::Sprite(art.skin, size, palette),
            bone.sortingOrder);
  // Limbs have no bone picture, but the empty Detail still takes the second place, so the stump is
  // child 2 on every part. Bone pictures keep their own colours and start hidden.
  if (*art.bone) {
    engine::GameObject& picture = Child(object, "bone", bone.center);
    AddSprite(picture, ArtLibrary::Sprite(art.bone, size), kBoneSortingOrder);
    picture.SetActive(false);
  } else {
    Child(object, "Detail", bone.center);
  }
  Child(object, "Stump", bone.stump);
  if (bone.kind == BoneKind::Head) {
    // The doll's sorting offset leaves "rrr" pieces alone: this one is placed above the skin
    // with the centre parts' offset already in.
    AddSprite(Child(object, "rrr", bone.center), ArtLibrary::Sprite("doll/face", size),
              bone.sortingOrder + kCentreOffset + 1);
    // A name that is not in the table, such as the default "none", means a bare head. With the
    // centre offset of 5 the head's skin ends at 3 + 5 = 8, the face at 3 + 5 + 1 = 9 and the hat
    // at 3 + 2 + 5 = 10, so the hat covers both. Hats go through the skin's palette too.
    if (const auto hat = Hats().find(skin.hat); hat != Hats().end()) {
      const Hat& h = hat->second;
      AddSprite(Child(object, "Hat", h.center), ArtLibrary::Sprite(h.art, h.size, palette),
                bone.sortingOrder + 2);
    }
  }
}

void BuildDoll(engine::GameObject& root, const DollSkin& skin) {
  const DollTuning tuning = DollTuning::Load(skin.build);
  std::array<engine::GameObject*, kDollBoneCount> objects{};
  std::array<engine::Rigidbody*, kDollBoneCount> bodies{};
  for (int i = 0; i < kDollBoneCount; ++i) {
    const DollBone& bone = kDollSkeleton[static_cast<std::size_t>(i)];
    // The parent's object was stored in an earlier round, as every parent index in the table is
    // lower than the part's own: LeftFoot is 13 and its parent LeftKnee 11.
    engine::GameObject& parent =
        bone.parent < 0 ? root : *objects[static_cast<std::size_t>(bone.parent)];
    engine::GameObject& part = Child(parent, std::string(bone.name).c_str(), bone.joint);
    objects[static_cast<std::size_t>(i)] = &part;
    BuildPart(i, part, skin, tuning, bodies);
  }
  // Falls back to the root for an unknown name, so a part renamed in the table would quietly move
  // its attachments there.
  auto partNamed = [&](std::string_view name) -> engine::GameObject& {
    for (int i = 0; i < kDollBoneCount; ++i)
      if (kDollSkeleton[static_cast<std::size_t>(i)].name == name)
        return *objects[static_cast<std::size_t>(i)];
    return root;
  };

  // Hold points: the hands' grips and the seat.
  std::vector<engine::Ref<engine::Transform>> holders;
  // The order of the holders is right hand, left hand, seat. The grips lie 0.7 below the elbow
  // joint, at the lower end of the forearm.
  for (const char* hand : {"RightHand", "LeftHand"})
    holders.emplace_back(Child(partNamed(hand), "Holder", {0.0f, -0.7f}).transform());
  holders.emplace_back(Child(partNamed("Hip"), "Holder", {0.0f, -0.3f}).transform());

  // The push marker at the hip and the point it pushes toward.
  const glm::vec2 hip = BoneRestPosition(0);
  engine::GameObject& pushStart = Child(root, "PushStart", hip);
  // Order 40 puts the arrow above the skin and the bone pictures.
  AddSprite(Child(pushStart, "Arrow", {-1.2f, -0.2f}),
            ArtLibrary::Sprite("doll/push_marker", {1.0f, 0.6f}), 40);
  engine::GameObject& pushEnd = Child(root, "PushEnd", hip + glm::vec2(1.0f, 0.7f));

  engine::GameObject& ouch = Child(root, "Ouch", hip);
  engine::GameObject& scream = Child(root, "Scream", hip);
  // These two sources get no clip here; their clips are handed to the doll's voice below.
  auto& ouchSource = ouch.AddComponent<engine::AudioSource>();
  auto& screamSource = scream.AddComponent<engine::AudioSource>();

  // An overlay at the centre of the head, without a picture and inactive for now. Index 3 below is
  // the head's row in the table, so moving that row means changing the index.
  engine::GameObject& faceOverlay = Child(partNamed("Head"), "CustomFace", {0.05f, 0.42f});
  auto& faceRenderer = faceOverlay.AddComponent<engine::SpriteRenderer>();
  faceRenderer.sortingOrder = kDollSkeleton[3].sortingOrder + 2;
  faceOverlay.SetActive(false);

  auto& animation = root.AddComponent<engine::Animation>();
  animation.AddClips(engine::AnimationClip::LoadAll(
      "Anim/DollPoses",
      std::string(TUMBRA_BAKED_DIR) + "/" + engine::clip_pack::FileName("Anim/DollPoses")));
  root.AddComponent<DollAnima>();

  // Last, so it wakes after every body and joint exists.
  auto& doll = root.AddComponent<Doll>();
  doll.minDamage = tuning.minDamage;
  doll.ForceShowBone = tuning.ForceShowBone;
  doll.partJointBreakForce = tuning.partJointBreakForce;
  doll.pushForce = tuning.pushForce;
  doll.posture.springForce = tuning.springForce;
  doll.posture.flyDownPhaseTime = tuning.flyDownPhaseTime;
  doll.holders.holderBreakForce = tuning.holderBreakForce;
  doll.posture.relaxVelocity = tuning.relaxVelocity;
  doll.groundLayer = engine::Layers::GetMask({"Ground"});
  // The doll gets direct references to the objects made above, so it does not have to search for
  // them by name.
  doll.pushStart = pushStart.transform();
  doll.pushEnd = pushEnd.transform();
  // Moves the list into the doll; the local one must not be used after this.
  doll.holders.Holders = std::move(holders);
  doll.voice.ouch = ouchSource;
  doll.voice.scream = screamSource;
  doll.voice.ouchClip = Clip("Ouch");
  doll.voice.screamClip = Clip("scream");
  doll.bloodPrefab = run_effects::Blood();
  doll.bloodTearPrefab = run_effects::TearBlood();
  doll.dollAudioPrefab = PartAudio();
  doll.dollCustomFace = faceOverlay;
  doll.dollFace = faceRenderer;
}

}  // namespace

// The skin is copied into the builder, so the prefab stays valid after the caller's skin is gone.
// Nothing is built here, and the tuning is loaded anew for each doll built.
engine::Prefab DollTemplate(const DollSkin& skin) {
  return {skin.prefab, [skin](engine::GameObject& root) { BuildDoll(root, skin); }};
}

// The left colours are those painted in the art and must match it letter for letter, as the
// replacement compares plain text: "#f1c27d" would not be found. Two keys, the skin tone and a
// darker one, both become the skin's single colour. An art file that lacks a key is simply left as
// it is there.
ArtLibrary::Recolour DollPalette(const DollSkin& skin) {
  return {{"#F1C27D", skin.skin},  {"#E0A96D", skin.skin},  {"#3A7BD5", skin.shirt},
          {"#2E3A59", skin.pants}, {"#1E1E1E", skin.shoes}, {"#5B3A1E", skin.hair},
          {"#E94B3C", skin.accent}};
}
