/*
 * Drives game objects, components, prefabs, messages and scenes through the World singleton, and
 * checks what takes effect at once and what waits for a frame. Test components append to a vector
 * that belongs to the test body, so one log shows the order of callbacks across several objects.
 * Frames are run by hand between the steps, which lets a test look at the state before and after
 * deferred work such as destruction, posted messages and scene loads. Since the logs are locals, a
 * component that still writes during teardown has to be gone before its test returns.
 */
#include <gtest/gtest.h>

#include <functional>
#include <utility>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "support/Frames.h"

using namespace eng;

namespace {
// Adds one word per callback to a vector it does not own. OnDisable and OnDestroy write too, so
// the vector has to outlive the component's teardown and not just its last frame.
struct Lifecycle : Component {
    std::vector<std::string>* log;
    explicit Lifecycle(std::vector<std::string>* l) : log(l) {}
    void Awake() override { log->push_back("awake"); }
    void OnEnable() override { log->push_back("enable"); }
    void Start() override { log->push_back("start"); }
    void OnDisable() override { log->push_back("disable"); }
    void OnDestroy() override { log->push_back("destroy"); }
};
}  // namespace

TEST(GameObject, LifecycleOrder) {
    std::vector<std::string> log;
    GameObject* o = GameObject::Create("o");
    o->AddComponent<Lifecycle>(&log);
    // On an active object both callbacks run inside AddComponent. Start is still missing because
    // it waits for the first frame.
    EXPECT_EQ(log, (std::vector<std::string>{"awake", "enable"}));
    test::RunFrames(1);
    // Hiding the object logs "disable" straight away. The final list has that word once, so
    // destroying an object that is already hidden must not disable it again.
    o->SetActive(false);
    Destroy(o);
    test::RunFrames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"awake", "enable", "start", "disable", "destroy"}));
}

TEST(GameObject, AwakeWaitsForActivation) {
    std::vector<std::string> log;
    GameObject* parent = GameObject::Create("p");
    GameObject* child = GameObject::Create("c", parent);
    // The child's own flag stays on. It is the inactive parent that holds back Awake, so the test
    // covers the state of the whole hierarchy.
    parent->SetActive(false);
    child->AddComponent<Lifecycle>(&log);
    EXPECT_TRUE(log.empty());
    // Both callbacks run within this call. No frame has passed, so "start" is not in the list.
    parent->SetActive(true);
    EXPECT_EQ(log, (std::vector<std::string>{"awake", "enable"}));
    World::Instance().Clear();  // before `log` goes out of scope
}

TEST(GameObject, ActivatingParentKeepsChildrenFlags) {
    GameObject* root = GameObject::Create("root");
    GameObject* shown = GameObject::Create("shown", root);
    GameObject* hidden = GameObject::Create("hidden", root);
    hidden->SetActive(false);
    root->SetActive(false);
    // Going off and on again must leave each child's own flag as it was: "shown" comes back with
    // its parent, while "hidden" stays off because it was switched off itself.
    root->SetActive(true);
    EXPECT_TRUE(shown->activeInHierarchy());
    EXPECT_FALSE(hidden->activeInHierarchy());
    // Unlike SetActive, this also switches on the flags of the objects below, which is what brings
    // "hidden" back.
    root->SetActiveRecursively(true);
    EXPECT_TRUE(hidden->activeInHierarchy());
}

TEST(GameObject, FindByNamePathAndTag) {
    GameObject* root = GameObject::Create("Player");
    GameObject* arm = GameObject::Create("arm", root);
    GameObject* hand = GameObject::Create("hand", arm);
    hand->tag = "tennis_Player";
    EXPECT_EQ(Find("Player"), root);
    EXPECT_EQ(Find("Player/arm/hand"), hand);
    EXPECT_EQ(root->FindChild("arm/hand"), hand);
    EXPECT_EQ(FindWithTag("tennis_Player"), hand);
    // Hiding the middle object is enough: the hand's own flag is still on, yet both global
    // look-ups stop finding it.
    arm->SetActive(false);
    EXPECT_EQ(Find("Player/arm/hand"), nullptr);
    EXPECT_EQ(FindWithTag("tennis_Player"), nullptr);
    EXPECT_EQ(root->FindChild("arm/hand"), hand);  // child look-up sees inactive objects
    EXPECT_EQ(Find("nobody"), nullptr);
}

TEST(GameObject, DestroyHappensAtTheEndOfTheFrame) {
    GameObject* root = GameObject::Create("root");
    GameObject::Create("child", root);
    Destroy(root);
    // Root and child both still count after Destroy, so pointers to them stay usable for the rest
    // of the frame. Only the root was named, and the child goes with it.
    EXPECT_EQ(World::Instance().objectCount(), 2u);
    test::RunFrames(1);
    EXPECT_EQ(World::Instance().objectCount(), 0u);
}

TEST(Resources, InstantiateNamesTheClone) {
    // The builder receives a root that Instantiate has already made and only adds the parts. The
    // clone takes its name from the last part of the path: "court/Version_1/Thing" gives "Thing"
    // and then "(Clone)".
    Resources::RegisterPrefab("court/Version_1/Thing", [](GameObject& root) { GameObject::Create("part", &root); });
    GameObject* o = Resources::Instantiate("court/Version_1/Thing");
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(o->name, "Thing(Clone)");
    EXPECT_NE(o->FindChild("part"), nullptr);
    // A path nobody registered gives null and not an empty object, so callers have to check the
    // result.
    EXPECT_EQ(Resources::Instantiate("no/such/path"), nullptr);
}

TEST(Messages, PostedMessagesArriveOnTheNextFrame) {
    struct Receiver : Component {
        std::string got;
        void Awake() override {
            // Registering in Awake puts the handler in place before AddComponent returns, ahead of
            // the first post. The assignment copies the text, so the string_view need not stay
            // valid after the handler.
            OnMessage("OnPaySuccess", [this](std::string_view arg) { got = arg; });
        }
    };
    auto* r = GameObject::Create("VeltoSdk")->AddComponent<Receiver>();
    World::Instance().PostMessage("VeltoSdk", "OnPaySuccess", "tennis_product_1");
    World::Instance().PostMessage("Nobody", "OnPaySuccess", "x");  // logged and dropped
    EXPECT_EQ(r->got, "");
    test::RunFrames(1);
    EXPECT_EQ(r->got, "tennis_product_1");
}

TEST(Scenes, LoadingDestroysAllButPersistentObjects) {
    World& w = World::Instance();
    w.RegisterScene("a", [] { GameObject::Create("from_a"); });
    w.RegisterScene("b", [] { GameObject::Create("from_b"); });
    ASSERT_TRUE(w.LoadSceneNow("a"));
    // Made after scene "a" was loaded, so without the next call it would be destroyed along with
    // "from_a".
    GameObject* keep = GameObject::Create("keep");
    w.DontDestroyOnLoad(keep);
    // This only asks for the load: "from_a" can still be found until the next frame makes the
    // switch. LoadSceneNow does it within the call and reports an unknown name by returning false.
    w.LoadScene("b");
    EXPECT_NE(Find("from_a"), nullptr);
    test::RunFrames(1);
    EXPECT_EQ(Find("from_a"), nullptr);
    EXPECT_NE(Find("from_b"), nullptr);
    EXPECT_EQ(Find("keep"), keep);
    EXPECT_EQ(w.activeScene(), "b");
    EXPECT_FALSE(w.LoadSceneNow("missing"));
}

namespace {
// Components that each have some of the frame's callbacks: a late one with no
// update, an update inherited from a base, a private override, and one with none.
struct CallLog : Component {
    // Shared by all the components of the test, so entries from different objects stand in the
    // order the calls were made.
    std::vector<std::string>* log;
    std::string name;
    CallLog(std::vector<std::string>* l, std::string n) : log(l), name(std::move(n)) {}
    void Note(const char* what) { log->push_back(name + ":" + what); }
};
struct LateOnly : CallLog {
    using CallLog::CallLog;
    void Start() override { Note("start"); }
    void LateUpdate() override { Note("late"); }
};
struct UpdatingBase : CallLog {
    using CallLog::CallLog;
    void Update() override { Note("update"); }
};
struct InheritsUpdate : UpdatingBase {
    using UpdatingBase::UpdatingBase;
    void OnGUI() override { Note("gui"); }
};
class PrivateFixed : public CallLog {
public:
    using CallLog::CallLog;

private:
    void FixedUpdate() override { Note("fixed"); }
};
struct NoCallbacks : CallLog {
    using CallLog::CallLog;
};
}  // namespace

// Each pass reaches exactly the components that have its callback, in the
// order they were added, and follows objects shown, hidden and moved under
// hidden parents.
TEST(GameObject, EachFramePassReachesTheComponentsThatHaveIt) {
    std::vector<std::string> log;
    GameObject* root = GameObject::Create("root");
    GameObject* child = GameObject::Create("child", root);
    child->AddComponent<LateOnly>(&log, "a");
    root->AddComponent<InheritsUpdate>(&log, "b");
    child->AddComponent<PrivateFixed>(&log, "c");
    root->AddComponent<NoCallbacks>(&log, "d");
    // The passes follow from the type alone, with no instance needed. An inherited Update and a
    // private FixedUpdate both count, and a type that overrides none of them gives 0.
    EXPECT_EQ(Component::PassesOf<NoCallbacks>(), 0);
    EXPECT_EQ(Component::PassesOf<InheritsUpdate>(), Component::kUpdatePass | Component::kGuiPass);
    EXPECT_EQ(Component::PassesOf<PrivateFixed>(), Component::kFixedUpdatePass);
    World::Instance().RunFrame(0.02f);  // one fixed step, which waits for the start
    World::Instance().RunFrame(0.02f);
    // The first four entries are the first frame, the last four the second. Within a frame the
    // order is fixed step, update, late update, GUI, whichever object the component sits on.
    EXPECT_EQ(log, (std::vector<std::string>{"a:start", "b:update", "a:late", "b:gui", "c:fixed", "b:update",
                                             "a:late", "b:gui"}));
    log.clear();
    root->SetActive(false);
    World::Instance().RunFrame(0.02f);
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(child->activeInHierarchy());
    GameObject* hidden = GameObject::Create("hidden");
    hidden->SetActive(false);
    root->SetActive(true);
    // The child's own flag is on, but its new parent is hidden, so "a" and "c" drop out and only
    // "b" on the root is left.
    child->SetParent(hidden);
    EXPECT_FALSE(child->activeInHierarchy());
    World::Instance().RunFrame(0.02f);
    EXPECT_EQ(log, (std::vector<std::string>{"b:update", "b:gui"}));
    log.clear();
    hidden->SetActiveRecursively(true);
    EXPECT_TRUE(child->activeInHierarchy());
    World::Instance().RunFrame(0.02f);
    // There is no second "a:start": Start ran once, and being hidden and shown does not repeat it.
    EXPECT_EQ(log, (std::vector<std::string>{"c:fixed", "b:update", "a:late", "b:gui"}));
    World::Instance().Clear();  // before `log` goes out of scope
}

namespace {
// Logs its name on each update and can run one extra action, which lets a test change other
// objects in the middle of a pass.
struct Updater : Component {
    std::vector<std::string>* log;
    std::string name;
    std::function<void()> once;  // run by the next update
    Updater(std::vector<std::string>* l, std::string n) : log(l), name(std::move(n)) {}
    void Update() override {
        log->push_back(name);
        // The member is emptied before the function is called, so the action runs a single time,
        // and a new one set from inside it would be kept.
        if (once) std::exchange(once, nullptr)();
    }
};
}  // namespace

// Hidden components leave the passes and take their old place again when
// shown: one shown during a pass by a component that came before it is
// reached in the same pass, one shown by a later one waits for the next frame,
// and the component showing it is not visited twice.
TEST(GameObject, AComponentShownAgainTakesItsPlaceInThePass) {
    std::vector<std::string> log;
    std::vector<Updater*> u;
    // Creation order is the pass order, so u[0] is "s", u[1] is "a", u[2] is "b" and u[3] is "c".
    for (const char* name : {"s", "a", "b", "c"}) u.push_back(GameObject::Create(name)->AddComponent<Updater>(&log, name));
    test::RunFrames(1);
    u[1]->gameObject().SetActive(false);
    u[3]->gameObject().SetActive(false);
    test::RunFrames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"s", "a", "b", "c", "s", "b"}));
    log.clear();
    u[0]->once = [&] { u[3]->gameObject().SetActive(true); };
    // In the first frame "s" shows "c", which is still ahead in the pass, giving s, b, c. Then "b"
    // shows "a", whose place has already gone by, so "a" first appears in the second frame: s, a,
    // b, c.
    u[2]->once = [&] { u[1]->gameObject().SetActive(true); };
    test::RunFrames(2);
    EXPECT_EQ(log, (std::vector<std::string>{"s", "b", "c", "s", "a", "b", "c"}));
    World::Instance().Clear();  // before `log` goes out of scope
}
