/*
 * Pins the order in which component callbacks, engine systems and the end-of-frame destroy flush
 * happen. The test components and systems append a name to one shared list, and the tests mostly
 * compare that whole list with an expected sequence, so an extra, missing or misplaced call fails
 * alike. A typical test builds objects, clears what set-up recorded, advances the engine with
 * Frames and then compares. Handles (Ref) are checked alongside, because they must go empty at the
 * flush and not at the Destroy call.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/Time.h"
#include "tests/support/EngineTest.h"

using namespace engine;

namespace {

// One list for all recorders, so the order between different objects and systems shows as well as
// the order within one component.
std::vector<std::string> g_calls;

// Every hook records the label as it stands when the hook runs. Outside a BuildScope, Awake and
// OnEnable run inside AddComponent, so a label set on its result comes too late for those two and
// they are recorded under "r".
class Recorder : public Component {
 public:
  std::string label = "r";
  void Awake() override { g_calls.push_back(label + ".Awake"); }
  void OnEnable() override { g_calls.push_back(label + ".OnEnable"); }
  void Start() override { g_calls.push_back(label + ".Start"); }
  void FixedUpdate() override { g_calls.push_back(label + ".FixedUpdate"); }
  void Update() override { g_calls.push_back(label + ".Update"); }
  void LateUpdate() override { g_calls.push_back(label + ".LateUpdate"); }
  void OnDisable() override { g_calls.push_back(label + ".OnDisable"); }
  void OnDestroy() override { g_calls.push_back(label + ".OnDestroy"); }
};

// Spawns a new Recorder object from its first Update, and destroys one given object.
class Spawner : public Component {
 public:
  Ref<GameObject> victim;
  Ref<GameObject> spawned;
  void Update() override {
    // The handle doubles as the flag that the spawn has happened, which keeps later updates from
    // spawning again while that object lives.
    if (!spawned) {
      // Waking is held until this scope closes, so the label is already "late" when Awake records
      // it.
      BuildScope scope;
      GameObject* o = GameObject::Create("spawned");
      o->AddComponent<Recorder>().label = "late";
      spawned = o;
    }
    // Once the flush has removed the victim the handle reads empty, so the next frame does not ask
    // for it to be destroyed twice.
    if (victim) Object::Destroy(victim.get());
  }
};

class DestroysSelfInAwake : public Component {
 public:
  // Destruction is deferred, so the object still exists while the rest of its waking runs. Start
  // and Update record only to show that neither is reached.
  void Awake() override { Object::Destroy(&gameObject()); }
  void Start() override { g_calls.push_back("self.Start"); }
  void Update() override { g_calls.push_back("self.Update"); }
};

class Thrower : public Component {
 public:
  int updates = 0;
  void Update() override {
    // Counted before the throw, so the test can tell that the callback was entered again on the
    // next frame.
    ++updates;
    throw std::runtime_error("boom");
  }
};

// Systems that record the hooks they override.
class EarlySystem : public EngineSystem {
 public:
  void AfterUpdate() override { g_calls.push_back("early.AfterUpdate"); }
};
class LateSystem : public EngineSystem {
 public:
  void FixedStep() override { g_calls.push_back("late.FixedStep"); }
  void AfterUpdate() override { g_calls.push_back("late.AfterUpdate"); }
  void EndOfFrame() override { g_calls.push_back("late.EndOfFrame"); }
};
// Adds a system of its own on its first AfterUpdate: it runs from that pass on.
class AddingSystem : public EngineSystem {
 public:
  void AfterUpdate() override {
    g_calls.push_back("adding.AfterUpdate");
    // This adds to the engine's systems while the engine is going through them. The flag below
    // limits it to one addition, or every frame would add another EarlySystem.
    if (!added) Engine::Current().AddSystem(std::make_unique<EarlySystem>());
    added = true;
  }
  bool added = false;
};

class LifecycleTest : public testing_support::EngineTest {
 protected:
  // The list is a global and outlives a test, while GoogleTest constructs a new fixture for each
  // one, so clearing here stops records leaking from one test into the next.
  LifecycleTest() { g_calls.clear(); }
};

TEST_F(LifecycleTest, CallbacksRunInEngineOrder) {
  // Frames advances by 1/60 s unless told otherwise, so this step length puts exactly one
  // FixedUpdate in the frame.
  Time::SetFixedDeltaTime(1.0f / 60.0f);
  GameObject* o = GameObject::Create("a");
  o->AddComponent<Recorder>();
  EXPECT_EQ(g_calls, (std::vector<std::string>{"r.Awake", "r.OnEnable"}));
  // The first frame adds Start ahead of the fixed step, so FixedUpdate never sees a component that
  // has not started.
  Frames(1);
  EXPECT_EQ(g_calls, (std::vector<std::string>{"r.Awake", "r.OnEnable", "r.Start", "r.FixedUpdate",
                                               "r.Update", "r.LateUpdate"}));
  g_calls.clear();
  Object::Destroy(o);
  EXPECT_TRUE(g_calls.empty()) << "destroy is deferred to the end of the frame";
  Frames(1);
  EXPECT_EQ(g_calls, (std::vector<std::string>{"r.OnDisable", "r.OnDestroy"}))
      << "a pending object no longer updates; it goes at the flush";
}

TEST_F(LifecycleTest, BuildScopeWakesAfterFieldsAreSet) {
  {
    BuildScope scope;
    GameObject* o = GameObject::Create("a");
    auto& r = o->AddComponent<Recorder>();
    r.label = "built";
    // AddComponent has returned, yet nothing has woken: the callbacks wait for the closing brace.
    EXPECT_TRUE(g_calls.empty());
  }
  EXPECT_EQ(g_calls, (std::vector<std::string>{"built.Awake", "built.OnEnable"}));
}

TEST_F(LifecycleTest, ObjectsAddedAndDestroyedDuringUpdate) {
  // Created before the spawner so that it updates first; the expected list depends on that order.
  GameObject* victim = GameObject::Create("victim");
  victim->AddComponent<Recorder>().label = "victim";
  GameObject* s = GameObject::Create("spawner");
  s->AddComponent<Spawner>().victim = victim;
  Time::SetFixedDeltaTime(1.0f);  // no fixed steps in these frames
  // Drops the victim's Awake and OnEnable, which were recorded under the default label.
  g_calls.clear();
  Frames(1);
  // The victim updates before the spawner destroys it, then skips LateUpdate; the spawned one
  // wakes at once but first updates next frame.
  EXPECT_EQ(g_calls,
            (std::vector<std::string>{"victim.Start", "victim.Update", "late.Awake",
                                      "late.OnEnable", "victim.OnDisable", "victim.OnDestroy"}));
  g_calls.clear();
  Frames(1);
  EXPECT_EQ(g_calls, (std::vector<std::string>{"late.Start", "late.Update", "late.LateUpdate"}));
}

TEST_F(LifecycleTest, DeletedComponentsLeaveThePhasesAndTheRestKeepTheirOrder) {
  Time::SetFixedDeltaTime(1.0f);  // no fixed steps in these frames
  Recorder* made[3] = {};
  for (int i = 0; i < 3; ++i) {
    made[i] = &GameObject::Create("r")->AddComponent<Recorder>();
    // Gives the labels a, b and c in creation order; for i = 1, 'a' + 1 is 'b'.
    made[i]->label = std::string(1, static_cast<char>('a' + i));
  }
  Frames(1);
  Object::Destroy(&made[1]->gameObject());  // with its object
  Object::Destroy(made[2]);                 // on its own
  // The flush at the end of this frame removes b and c, leaving a alone in the phases.
  Frames(1);
  // Made after the flush, perhaps where a deleted one was.
  GameObject::Create("d")->AddComponent<Recorder>().label = "d";
  g_calls.clear();
  Frames(1);
  // A phase finishes for all components before the next begins, so both updates come before either
  // LateUpdate. d follows a because it was made later, even if it reuses memory from b or c.
  EXPECT_EQ(g_calls, (std::vector<std::string>{"d.Start", "a.Update", "d.Update", "a.LateUpdate",
                                               "d.LateUpdate"}));
}

TEST_F(LifecycleTest, SystemsRunTheirHooksInTheOrderTheyWereAdded) {
  Time::SetFixedDeltaTime(1.0f / 60.0f);
  Engine& engine = Engine::Current();
  engine.AddSystem(std::make_unique<AddingSystem>());
  engine.AddSystem(std::make_unique<LateSystem>());
  g_calls.clear();
  Frames(1);
  // EarlySystem is appended during the AfterUpdate pass, so it still gets its turn in that pass,
  // but behind LateSystem, which was there before it.
  EXPECT_EQ(g_calls,
            (std::vector<std::string>{"late.FixedStep", "adding.AfterUpdate", "late.AfterUpdate",
                                      "early.AfterUpdate", "late.EndOfFrame"}));
}

TEST_F(LifecycleTest, HandlesReadNoneOnlyAfterTheFlush) {
  GameObject* o = GameObject::Create("a");
  Recorder& r = o->AddComponent<Recorder>();
  Ref<GameObject> objectRef = o;
  Ref<Recorder> componentRef = r;
  Object::Destroy(o);
  // An assertion that stops the test, since the next lines dereference the handle.
  ASSERT_TRUE(objectRef);
  EXPECT_TRUE(objectRef->pendingDestroy());
  EXPECT_EQ(objectRef->name(), "a");
  Frames(1);
  EXPECT_FALSE(objectRef);
  EXPECT_FALSE(componentRef);
  // A new object in the freed slot is not reached by the old handle.
  GameObject::Create("b");
  EXPECT_EQ(objectRef.get(), nullptr);
}

TEST_F(LifecycleTest, DestroyDuringWakeGetsNoStartOrUpdate) {
  GameObject* o = GameObject::Create("self");
  o->AddComponent<DestroysSelfInAwake>();
  Ref<GameObject> ref = o;
  // More than one frame, so that a Start or Update merely put off to a later frame would be caught
  // too.
  Frames(3);
  EXPECT_FALSE(ref);
  EXPECT_TRUE(g_calls.empty());
}

TEST_F(LifecycleTest, InactiveObjectsWakeOnFirstActivation) {
  GameObject* parent = GameObject::Create("parent");
  // Done before the child exists, so the child is inactive through its parent from the start and
  // its Recorder does not wake on being added.
  parent->SetActive(false);
  GameObject* child = GameObject::Create("child", &parent->transform());
  child->AddComponent<Recorder>().label = "child";
  EXPECT_TRUE(g_calls.empty());
  Frames(1);
  EXPECT_TRUE(g_calls.empty());
  parent->SetActive(true);
  EXPECT_EQ(g_calls, (std::vector<std::string>{"child.Awake", "child.OnEnable"}));
  g_calls.clear();
  // The second deactivation gives OnDisable alone; Awake and OnEnable belong to the activation
  // before it.
  parent->SetActive(false);
  EXPECT_EQ(g_calls, (std::vector<std::string>{"child.OnDisable"}));
}

TEST_F(LifecycleTest, DisabledComponentSkipsUpdatesAndStartsWhenEnabled) {
  GameObject* o = GameObject::Create("a");
  auto& r = o->AddComponent<Recorder>();
  r.SetEnabled(false);
  // Adding and then disabling the component has recorded calls already; only what the frames add
  // matters here.
  g_calls.clear();
  Time::SetFixedDeltaTime(1.0f);  // no fixed step in these frames
  Frames(2);
  EXPECT_TRUE(g_calls.empty());
  g_calls.clear();
  r.SetEnabled(true);
  Frames(1);
  // Awake is absent because it ran when the component was added. Start was held back until the
  // component was enabled.
  EXPECT_EQ(g_calls,
            (std::vector<std::string>{"r.OnEnable", "r.Start", "r.Update", "r.LateUpdate"}));
}

TEST_F(LifecycleTest, AThrowingCallbackIsLoggedAndTheFrameGoesOn) {
  GameObject* o = GameObject::Create("bad");
  auto& t = o->AddComponent<Thrower>();
  GameObject::Create("good")->AddComponent<Recorder>();
  Time::SetFixedDeltaTime(1.0f);
  g_calls.clear();
  // Two frames show that a throw neither disables the component nor keeps the other object from
  // updating.
  Frames(2);
  EXPECT_EQ(t.updates, 2);
  EXPECT_TRUE(log_.Contains("Thrower.Update on 'bad' failed: boom"));
  EXPECT_EQ(std::count(g_calls.begin(), g_calls.end(), "r.Update"), 2);
}

TEST_F(LifecycleTest, InstantiateBuildsAPrefabCopyAtAPose) {
  // The builder runs anew for each copy, so the copies share no objects.
  Prefab prefab{"crate", [](GameObject& root) {
                  root.transform().SetLocalPosition({5, 5, 0});
                  root.AddComponent<Recorder>().label = "crate";
                  GameObject::Create("lid", &root.transform())->SetTag("Lid");
                }};
  // The pose given here replaces the {5, 5, 0} set by the builder, which the second copy keeps.
  // glm::quat takes w first, so this is the identity rotation.
  GameObject* a = Instantiate(prefab, glm::vec3(1, 2, 0), glm::quat(1, 0, 0, 0));
  GameObject* b = Instantiate(prefab);
  // The label reads "crate" even in Awake, so waking waits until the builder has finished.
  EXPECT_EQ(g_calls, (std::vector<std::string>{"crate.Awake", "crate.OnEnable", "crate.Awake",
                                               "crate.OnEnable"}));
  EXPECT_EQ(a->transform().position(), glm::vec3(1, 2, 0));
  EXPECT_EQ(b->transform().position(), glm::vec3(5, 5, 0));
  ASSERT_NE(a->transform().Find("lid"), nullptr);
  EXPECT_NE(a->transform().Find("lid"), b->transform().Find("lid"));
}

}  // namespace
