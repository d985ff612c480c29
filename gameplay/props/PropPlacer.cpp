/*
 * Keeps the single prop of a slot: placing removes the old one first, and resetting asks the run
 * controller to place the same id again.
 */
#include "gameplay/props/PropPlacer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "gameplay/run/GameController.h"

engine::Event<PropPlacer&>& PropPlacer::onChoose() {
  static engine::Event<PropPlacer&> event;
  return event;
}

void PropPlacer::Awake() {
  gameController = GameController::instance();
  // Indexes follow the order of waking: with counter at 2, the first two slots get 2 and 3.
  clickIndex = counter++;
  originalPos = transform().position();
}

void PropPlacer::Choose() {
  onChoose().Invoke(*this);
}

void PropPlacer::PlaceProp(Prop* p) {
  RemoveProp();
  if (p) p->transform().SetPosition(originalPos);
  currentProp = p;
}

void PropPlacer::RemoveProp() {
  if (Prop* prop = currentProp.get()) engine::Object::Destroy(&prop->gameObject());
  currentProp.Reset();
}

void PropPlacer::ResetProp() {
  const Prop* prop = currentProp.get();
  if (!prop) return;
  // Copied out first, because RemoveProp destroys the prop that holds the id and empties
  // currentProp.
  const int id = prop->id;
  RemoveProp();
  if (GameController* run = gameController.get()) run->placeProp(id, *this);
}

void PropPlacer::Show() {
  gameObject().SetActive(true);
  transform().SetLocalPosition(originalPos - glm::vec3(0.0f, 10.0f, 0.0f));
}

void PropPlacer::Hide() {
  gameObject().SetActive(false);
}
