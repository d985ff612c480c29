#pragma once

#include <memory>

#include "engine/core/Ref.h"
#include "foundation/catalogue/MovingObjInEditor.h"

namespace engine {
class AudioClip;
class AudioSource;
class Rigidbody;
class Transform;
}  // namespace engine
class DollPart;

// A spinning blade. Whatever body touches it is dragged along the blade and spun (both the
// other way round when it turns backwards); a doll part is cut on every fixed step of the
// contact. On a swinging arm (its grandparent named "Saw Pendulum") it throws bodies away from
// its centre instead. Forces are continuous (mass * units / s^2), speeds degrees per second.
class Saw : public MovingObjInEditor {
 public:
  static constexpr float kQuietSeconds = 2.5f;  // the doll's own sounds pause this long

  engine::Ref<engine::Transform> rotator;  // the spinning blade
  int rotateSide = 0;                      // +1 or -1; 0 picks one at random when it wakes
  float rotateSpeed = 0.0f;
  float torqueHit = 0.0f;
  int sawPendulumForce = 0;
  // The cut sound: one voice per saw, so a long contact never piles sounds up.
  engine::Ref<engine::AudioSource> hitAudio;
  std::shared_ptr<const engine::AudioClip> collisionClip;

  // A cut's damage: |relative speed| * the part's multiplier + the doll's least damage,
  // rounded with halves to the even neighbour.
  static int SliceDamage(float relativeSpeed, float partDamageMulti, int minDamage);

  void Awake() override;
  void Update() override;
  void OnCollisionEnter(const engine::Collision& collision) override;
  void OnCollisionStay(const engine::Collision& collision) override;

  void slice(const engine::Collision& collision);
  void slicePendulum(const engine::Collision& collision);
  // Hushes the part's doll for kQuietSeconds of game time. The wait belongs to the doll, so
  // it goes with the doll and outlives a saw taken away meanwhile.
  static void StopDollHitSound(DollPart& dollpart);

 private:
  void Cut(const engine::Collision& collision);
  // A doll part's cut at the first contact point.
  void Hurt(const engine::Collision& collision, const engine::Rigidbody& body) const;
  bool OnPendulum() const;
  void PlayCut();
};
