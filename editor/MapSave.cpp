/*
 * Builds a map's objects in the scene from currentMap, and turns the edited scene back into a map
 * that is written to disk and play-tested. Loading goes from SetMap or NewMap to LoadSavedMap,
 * which places a copy for each stored object; saving goes from PlacedObjects through Snapshot to
 * MapFiles::Write and then EditorLoadLevel. Both directions work on the roots directly under
 * editingPlace: a root's transform is what gets stored, while its EditedObjectInfo is looked up
 * among its children. originalList is indexed by the numeric value of Type.
 */
#include "editor/MapSave.h"

#include <algorithm>

#include "editor/EditedObjectInfo.h"
#include "editor/MapEditorPointerHandler.h"
#include "editor/MapFiles.h"
#include "editor/MapLimits.h"
#include "editor/ScreenshotHandler.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/Rigidbody.h"
#include "foundation/catalogue/GameData.h"
#include "foundation/catalogue/ObjectKinds.h"
#include "foundation/scenes/LoadUIAsync.h"
#include "foundation/screens/NoticePanel.h"

namespace {

using DataClasses::Map;
using DataClasses::Type;
using DataClasses::VisualObject;

constexpr float kPlayTestFixedStep = 0.02f;

engine::Ref<MapSave>& First() {
  static engine::Ref<MapSave> first;
  return first;
}

VisualObject Record(const engine::Transform& root) {
  const glm::vec3 p = root.position();
  const glm::vec3 s = root.localScale();
  // Position is in world space and scale is local, matching the setters in LoadSavedMap; the z
  // position and the x and y angles are not kept and come back as 0.
  return {p.x, p.y, s.x, s.y, s.z, root.eulerAngles().z};
}

}  // namespace

MapSave* MapSave::Instance() {
  return First().get();
}

void MapSave::Awake() {
  // The first builder to wake keeps the slot. A later one takes it only when that one is gone or
  // about to be destroyed, which lets a new scene's builder in while the old one is still being
  // torn down.
  if (!First() || First()->pendingDestroy()) First() = *this;
}

std::vector<EditedObjectInfo*> MapSave::PlacedObjects() const {
  std::vector<EditedObjectInfo*> placed;
  const engine::Transform* place = editingPlace.get();
  if (!place) return placed;
  for (int i = 0; i < place->childCount(); ++i) {
    const engine::GameObject& root = place->GetChild(i)->gameObject();
    // A deleted object can remain a child until its destruction is carried out; without this test
    // it would still be checked for overlap and saved.
    if (root.pendingDestroy() || !root.activeInHierarchy()) continue;
    if (auto* info = root.GetComponentInChildren<EditedObjectInfo>(true)) placed.push_back(info);
  }
  return placed;
}

Map MapSave::Snapshot() const {
  Map map(0, currentMap.name);
  map.angularSpeed = currentMap.angularSpeed;
  for (EditedObjectInfo* info : PlacedObjects()) {
    const engine::Transform* root = info->transform().parent();
    if (!root) continue;
    const std::string kind(DataClasses::TypeName(info->type));
    // Groups come out in the order in which their kinds are first met among the children.
    auto group = std::find_if(map.objectsByTypes.begin(), map.objectsByTypes.end(),
                              [&](const DataClasses::IObjectsByType& g) { return g.type == kind; });
    if (group == map.objectsByTypes.end())
      group = map.objectsByTypes.insert(map.objectsByTypes.end(), {kind, {}});
    group->visualObjects.push_back(Record(*root));
  }
  return map;
}

float MapSave::EditorAngularSpeed() const {
  const MapEditorPointerHandler* handler = MapEditorPointerHandler::Find();
  return handler ? handler->angularSpeed() : currentMap.angularSpeed;
}

void MapSave::SetSpin(engine::GameObject& object, Type type, float speed) {
  const auto hinges = object.GetComponentsInChildren<engine::HingeJoint>(true);
  for (engine::HingeJoint* hinge : hinges) {
    engine::JointMotor motor = hinge->motor();
    // The motor gets the speed with its sign turned: a map speed of 300 becomes a target of -300.
    motor.targetVelocity = -speed;
    hinge->SetMotor(motor);
  }
  // The kind's own setSpinSpeed is a fallback, used only for an object without hinges.
  if (!hinges.empty()) return;
  if (const ObjectKind* kind = ObjectKinds::Find(DataClasses::TypeName(type));
      kind && kind->setSpinSpeed)
    kind->setSpinSpeed(object, speed);
}

bool MapSave::Save() {
  engine::Log::Info("Save");
  const std::vector<EditedObjectInfo*> placed = PlacedObjects();
  bool overlapping = false;
  // The loop does not stop at the first overlap, so isOverlap is brought up to date on each placed
  // object.
  for (EditedObjectInfo* info : placed) {
    info->isOverlap = info->IsOverlapping();
    overlapping = overlapping || info->isOverlap;
  }
  if (overlapping) {
    NoticePanel::Instance().Show(kOverlapNotice);
    return false;
  }
  const float speed = EditorAngularSpeed();
  for (EditedObjectInfo* info : placed) {
    info->OnGameStart(false);
    engine::GameObject* object = info->obj.get();
    // The spin is set while the object is inactive; SetSpin still finds the hinges because its
    // search includes inactive children.
    if (object) object->SetActive(false);
    SetSpin(object ? *object : info->gameObject(), info->type, speed);
    if (object) object->SetActive(true);
  }
  Map map = Snapshot();
  map.angularSpeed = speed;
  // The editor is left only once the file is written. On failure the objects go back to editing
  // mode and currentMap keeps its former value.
  if (!MapFiles::Write(map)) {
    for (EditedObjectInfo* info : placed) info->OnGameStart(true);
    NoticePanel::Instance().Show(kSaveFailedNotice);
    return false;
  }
  engine::Log::Info("save here:{}", engine::Application::persistentDataPath());
  currentMap = std::move(map);
  if (ScreenshotHandler* thumbnails = ScreenshotHandler::instance()) thumbnails->SaveImage();
  // This hands the placed objects to GameData, so it has to come before the loader is asked for
  // the gameplay scene.
  EditorLoadLevel(blankLevel);
  if (LoadUIAsync* loader = LoadUIAsync::instance()) loader->LoadGameplay(0, true);
  return true;
}

void MapSave::Delete() {
  MapFiles::Delete(currentMap.name);
}

engine::GameObject* MapSave::PlaceObject(Type type) {
  const auto index = static_cast<std::size_t>(type);
  engine::Transform* place = editingPlace.get();
  if (!place || index >= originalList.size() || !originalList[index]) return nullptr;
  // Each placed object is one direct child, so with 1000 children the next one is refused.
  if (static_cast<std::size_t>(place->childCount()) >= map_limits::kMaxObjects) {
    engine::Log::Warning("the map holds {} objects, no more", map_limits::kMaxObjects);
    return nullptr;
  }
  return engine::Instantiate(originalList[index], place);
}

void MapSave::LoadSavedMap(bool isEventHolderEnabled) {
  for (const DataClasses::IObjectsByType& group : currentMap.objectsByTypes) {
    const auto type = DataClasses::TypeFromName(group.type);
    if (!type) continue;
    const auto index = static_cast<std::size_t>(*type);
    // Checked once per group, so a kind without a prefab gives one warning and not one for each of
    // its objects.
    if (index >= originalList.size() || !originalList[index]) {
      engine::Log::Warning("the kind {} is not built; its objects are left out", group.type);
      continue;
    }
    for (const VisualObject& o : group.visualObjects) {
      engine::GameObject* copy = PlaceObject(*type);
      // A missing editingPlace or a full map would refuse the rest of the group as well.
      if (!copy) break;
      // The copy stays inactive until its mode, spin and transform are set, so it is not active at
      // the prefab's own position first.
      copy->SetActive(false);
      auto* info = copy->GetComponentInChildren<EditedObjectInfo>(true);
      if (info) info->OnGameStart(isEventHolderEnabled);
      engine::GameObject* object = info ? info->obj.get() : nullptr;
      SetSpin(object ? *object : *copy, *type, currentMap.angularSpeed);
      engine::Transform& t = copy->transform();
      t.SetPosition({o.posX, o.posY, 0.0f});
      t.SetLocalScale({o.scaleX, o.scaleY, o.scaleZ});
      t.SetEulerAngles({0.0f, 0.0f, o.rotation});
      copy->SetActive(true);
    }
  }
  if (isEventHolderEnabled)
    if (MapEditorPointerHandler* handler = MapEditorPointerHandler::Find())
      handler->SetAngularSpeed(currentMap.angularSpeed);
}

void MapSave::SetMap(const Map& map) {
  // Only the map data and the ground are set here; the objects appear when LoadSavedMap is called
  // afterwards.
  currentMap = map;
  InitGround();
}

void MapSave::InitGround() {
  if (initGround) engine::Instantiate(initGround);
}

void MapSave::NewMap(const std::string& name) {
  currentMap = Map(0, name);
}

void MapSave::EditorLoadLevel(const LevelTemplate& level) {
  engine::Log::Info("EditorLoadLevel");
  engine::Time::SetTimeScale(1.0f);
  // A step of 0.02 seconds gives 50 physics steps per second of game time.
  engine::Time::SetFixedDeltaTime(kPlayTestFixedStep);
  if (GameData* data = GameData::instance()) {
    data->levelPrefab = level;
    data->customLevel = editingPlace;
    // The edited objects themselves become the level, not a copy of them: their parent moves under
    // GameData, and customLevel refers to it.
    if (engine::Transform* place = editingPlace.get()) place->SetParent(&data->transform(), true);
  }
  if (MapEditorPointerHandler* handler = MapEditorPointerHandler::Find()) handler->OnMapLoad();
}
