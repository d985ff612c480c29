/*
 * Records ground contact in the collision callbacks and answers from those records when asked.
 * CheckForGrounded tries a detector's own flag, then its linked children, then the detector it
 * last touched, and stops at the first one on ground.
 */
#include "gameplay/props/GroundDetector.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/physics/Collision.h"
#include "gameplay/props/Ground.h"

void GroundDetector::AddLink(GroundDetector& gd) {
  const bool known =
      std::any_of(listNext.begin(), listNext.end(),
                  [&](const engine::Ref<GroundDetector>& r) { return r.get() == &gd; });
  if (!known) listNext.emplace_back(gd);
}

bool GroundDetector::CheckForGrounded(std::vector<const GroundDetector*>& visited) const {
  auto seen = [&](const GroundDetector* gd) {
    return std::find(visited.begin(), visited.end(), gd) != visited.end();
  };
  // A detector seen before counts as not grounded, which ends loops such as A touching B touching
  // A. The list must therefore be emptied before each new question, or the first detector would
  // answer false.
  if (seen(this)) return false;
  visited.push_back(this);
  if (touchGround) return true;
  for (const auto& next : listNext)
    if (const GroundDetector* gd = next.get(); gd && gd->CheckForGrounded(visited)) return true;
  const GroundDetector* other = colliding.get();
  return other && !seen(other) && other->CheckForGrounded(visited);
}

void GroundDetector::Start() {
  colliding.Reset();
  touchGround = false;
}

void GroundDetector::OnCollisionEnter(const engine::Collision& collision) {
  // While the body is on ground, further contacts are ignored and colliding keeps its value.
  if (touchGround) return;
  const engine::GameObject* other = collision.gameObject.get();
  if (!other) return;
  touchGround = other->GetComponent<Ground>() != nullptr;
  GroundDetector* detector = other->GetComponent<GroundDetector>();
  // The search goes one level up at most, for a collider whose detector sits on its parent.
  if (!detector && other->parent()) detector = other->parent()->GetComponent<GroundDetector>();
  colliding = detector;
}

void GroundDetector::OnCollisionExit(const engine::Collision& collision) {
  colliding.Reset();
  const engine::GameObject* other = collision.gameObject.get();
  if (touchGround && other && other->GetComponent<Ground>()) touchGround = false;
}
