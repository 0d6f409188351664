/*
 * Keeps the game's objects, components, scenes and engine systems and steps them frame by frame. A
 * component enters through Register, which gives it a rising serial number; activation then puts
 * it into the pass lists, sorted by serial, that RunFrame walks. Destroy only queues its target,
 * and FlushDestroys later runs the callbacks, takes the dead out of the lists and frees them. The
 * lists hold plain pointers, so they must be compacted before the components they point to are
 * freed. A scene change asked for with LoadScene waits for the end of the frame too.
 */
#include "engine/core/World.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/EventLog.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace eng {

World& World::Instance() {
    static World world;
    return world;
}

void Destroy(GameObject* object) { World::Instance().Destroy(object); }
void Destroy(Component* component) { World::Instance().Destroy(component); }

GameObject* World::CreateObject(std::string name, GameObject* parent) {
    OnHierarchyChanged();
    objects_.push_back(std::unique_ptr<GameObject>(new GameObject(std::move(name))));
    // The pointer stays good while objects_ grows, since the vector moves only the owning
    // pointers. It ends when a flush erases the object.
    GameObject* object = objects_.back().get();
    // A child made under a hidden parent starts out hidden, so components added to it are
    // registered but not yet awoken.
    if (parent) {
        object->parent_ = parent;
        object->persistent_ = parent->persistent_;
        object->activeInHierarchy_ = parent->activeInHierarchy_;
        parent->children_.push_back(object);
    }
    return object;
}

void World::Register(Component& component) {
    component.serial_ = nextSerial_++;
    components_.push_back(&component);
    // Room for every component in every pass, made while the scene is built,
    // so one that is shown or gets a routine in play reaches no heap.
    for (std::vector<Component*>* list : {&updates_, &fixedUpdates_, &lateUpdates_, &guis_, &timed_})
        if (list->capacity() < components_.capacity()) list->reserve(components_.capacity());
    // AddTimed turns away a component whose serial is still 0, so routines or invokes given to it
    // before this point are picked up here.
    if (!component.routines_.empty() || !component.invokes_.empty()) AddTimed(component);
    if (component.owner_->activeInHierarchy()) Activate(component);
}

void World::InsertInOrder(std::vector<Component*>& list, Component& component) {
    // Finds the first component with a greater serial. With 2, 5 and 9 in the list, 7 goes in
    // before 9; the newest component lands at the end.
    const auto at = std::upper_bound(list.begin(), list.end(), component.serial_,
                                     [](uint64_t serial, const Component* c) { return serial < c->serial_; });
    list.insert(at, &component);
}

void World::AddTimed(Component& component) {
    if (component.timed_ || component.serial_ == 0) return;
    component.timed_ = true;
    InsertInOrder(timed_, component);
}

void World::JoinPasses(Component& component) {
    // An object hidden and shown again before the next flush still has its components in the
    // lists. The flag keeps them from being put in twice; FlushDestroys clears it when it drops
    // them.
    if (component.inPasses_) return;
    component.inPasses_ = true;
    // Every component passes through the update pass once, to be started.
    if ((component.passes_ & Component::kUpdatePass) || !component.started_) InsertInOrder(updates_, component);
    if (component.passes_ & Component::kFixedUpdatePass) InsertInOrder(fixedUpdates_, component);
    if (component.passes_ & Component::kLateUpdatePass) InsertInOrder(lateUpdates_, component);
    if (component.passes_ & Component::kGuiPass) InsertInOrder(guis_, component);
}

// Brings a component of a shown object to life: Awake once in its life, OnEnable each time it
// becomes active. Calling it again changes nothing, because each step checks its own flag.
void World::Activate(Component& c) {
    if (c.destroyed_) return;
    JoinPasses(c);
    if (!c.awoken_) {
        // Set before the call, so an activation that comes back here from within Awake does not
        // run it a second time.
        c.awoken_ = true;
        c.Awake();
    }
    // The state is read after Awake, which may have disabled the component or hidden its object;
    // OnEnable is then left for a later activation.
    if (c.enabled_ && !c.enabledCalled_ && c.owner_->activeInHierarchy()) {
        c.enabledCalled_ = true;
        c.OnEnable();
    }
}

void World::OnObjectActivated(GameObject& object) {
    OnHierarchyChanged();
    // Walked by index with the size read each time, because a callback may add components to this
    // object and a growing vector would break an iterator.
    for (size_t i = 0; i < object.components_.size(); ++i) Activate(*object.components_[i]);
}

void World::OnObjectDeactivated(GameObject& object) {
    OnHierarchyChanged();
    listsToCompact_ = true;  // its components leave the passes until it is shown again
    for (size_t i = 0; i < object.components_.size(); ++i) {
        Component& c = *object.components_[i];
        c.StopAllRoutines();
        // Only a component that has had OnEnable gets OnDisable, so the two calls stay paired.
        if (c.enabledCalled_) {
            c.enabledCalled_ = false;
            c.OnDisable();
        }
    }
}

void World::RunFrame(float unscaledDelta) {
    Time::BeginFrame(unscaledDelta);
    for (EngineSystem* s : systems_) s->OnFrameStart();
    DeliverMessages();

    // Tested at each visit instead of once per pass, since a callback earlier in the walk may
    // disable or hide a component further on.
    auto live = [](Component* c) { return !c->destroyed_ && c->enabled_ && c->awoken_ && c->owner_->activeInHierarchy(); };
    // Each pass walks its list in the order the components came. Those that
    // come during a pass join from the next one; one shown (or given its
    // first routine) during it is visited in its turn, and one put in ahead
    // of the component running does not set the walk back.
    auto walk = [this](std::vector<Component*>& list, auto visit) {
        // If nextSerial_ is 8 when the walk begins, serials up to 7 are visited. A component
        // registered meanwhile gets 8 and, the list being sorted, ends the loop.
        const uint64_t cameBefore = nextSerial_;
        for (size_t i = 0; i < list.size() && list[i]->serial_ < cameBefore; ++i) {
            // Kept as a pointer because the visit may shift the list. If this component stood at
            // index 3 and an insertion pushes it to 4, the inner loop moves i to 4 and the walk
            // goes on at 5, so it is not run twice.
            Component* c = list[i];
            visit(c);
            while (i < list.size() && list[i] != c) ++i;
        }
    };
    auto runPass = [&](std::vector<Component*>& list, void (Component::*callback)()) {
        walk(list, [&](Component* c) {
            // The fixed steps run ahead of the update pass that calls Start, so a component gets
            // its first FixedUpdate in the frame after its Start at the earliest. Its first
            // LateUpdate may come in the same frame.
            if (live(c) && c->started_) (c->*callback)();
        });
    };

    int steps = Time::TakeFixedSteps();
    for (int step = 0; step < steps; ++step) {
        Time::SetInFixedStep(true);
        runPass(fixedUpdates_, &Component::FixedUpdate);
        for (EngineSystem* s : systems_) s->OnFixedStep(Time::kFixedDeltaTime);
        Time::SetInFixedStep(false);
    }

    walk(updates_, [&](Component* c) {
        if (!live(c)) return;
        if (!c->started_) {
            c->started_ = true;
            if (!(c->passes_ & Component::kUpdatePass)) listsToCompact_ = true;  // started: it leaves the pass
            c->Start();
            // Start may have disabled the component or hidden its object, and Update must not
            // follow then.
            if (!live(c)) return;
        }
        if (c->passes_ & Component::kUpdatePass) c->Update();
    });

    const double scaled = Time::deltaTime();
    const double unscaled = Time::unscaledDeltaTime();
    const int64_t frame = Time::frameCount();
    walk(timed_, [&](Component* c) {
        // A living component stays in timed_ after its work has run out, so idle ones are passed
        // over here.
        if (c->destroyed_ || (c->invokes_.empty() && c->routines_.empty())) return;
        // Invokes run even while the object is hidden or the component disabled. Routines need an
        // active object, but not an enabled component.
        c->RunInvokes(scaled);
        if (c->owner_->activeInHierarchy()) c->RunRoutines(scaled, unscaled, frame);
    });

    runPass(lateUpdates_, &Component::LateUpdate);
    runPass(guis_, &Component::OnGUI);

    for (EngineSystem* s : systems_) s->OnRender();
    // Freeing waits until the passes and the render are over, so a Destroy made in a callback does
    // not leave the walks above with dangling pointers.
    FlushDestroys();
    for (EngineSystem* s : systems_) s->OnFrameEnd();

    if (hasPendingScene_) {
        // Cleared before the load, so a LoadScene called by the scene's builder stays pending and
        // is carried out at the end of the next frame.
        hasPendingScene_ = false;
        LoadSceneNow(pendingScene_);
    }
    EventLog::EndFrame();
}

void World::RegisterScene(std::string name, SceneBuilder builder) {
    // Registering a name again replaces its builder in place, so a name stands in the list at most
    // once.
    for (auto& [n, b] : scenes_) {
        if (n == name) {
            b = std::move(builder);
            return;
        }
    }
    scenes_.emplace_back(std::move(name), std::move(builder));
}

void World::AddSceneExtra(std::string scene, std::string key, SceneBuilder builder) {
    for (SceneExtra& extra : sceneExtras_) {
        if (extra.scene == scene && extra.key == key) {
            extra.builder = std::move(builder);
            return;
        }
    }
    sceneExtras_.push_back({std::move(scene), std::move(key), std::move(builder)});
}

bool World::HasScene(std::string_view name) const {
    return std::any_of(scenes_.begin(), scenes_.end(), [&](auto& s) { return s.first == name; });
}

void World::LoadScene(std::string_view name) {
    // A later call in the same frame replaces an earlier one. Whether the name is registered is
    // checked only when the load is made.
    pendingScene_ = std::string(name);
    hasPendingScene_ = true;
}

bool World::LoadSceneNow(std::string_view name) {
    auto it = std::find_if(scenes_.begin(), scenes_.end(), [&](auto& s) { return s.first == name; });
    // Checked before anything is destroyed: an unknown name leaves the current scene as it was.
    if (it == scenes_.end()) {
        Log::Error("no scene named " + std::string(name));
        return false;
    }
    for (auto& o : objects_)
        if (!o->parent_ && !o->persistent_ && !o->destroyed_) Destroy(o.get());
    // Flushed before the builder runs. Children of a queued root are marked destroyed only in the
    // flush, and until then a lookup by name could still find them.
    FlushDestroys();
    for (EngineSystem* s : systems_) s->OnSceneUnloaded();
    activeScene_ = it->first;
    // Copied because the builder may itself register scenes, which can move or replace the stored
    // function while it runs.
    SceneBuilder builder = it->second;
    builder();
    // Copied first: an extra may add further extras.
    const std::vector<SceneExtra> extras = sceneExtras_;
    for (const SceneExtra& extra : extras)
        if (extra.scene == activeScene_ && extra.builder) extra.builder();
    return true;
}

// A bare name matches an object at any depth, the earliest created first, while a path starts at a
// root. For "Hud/Score/Text" each root named "Hud" is asked for "Score/Text" until one has it
// active.
GameObject* World::Find(std::string_view nameOrPath) const {
    size_t slash = nameOrPath.find('/');
    std::string_view first = nameOrPath.substr(0, slash);
    for (auto& o : objects_) {
        if (o->destroyed_) continue;
        if (slash == std::string_view::npos) {
            if (o->name == nameOrPath && o->activeInHierarchy()) return o.get();
        } else if (!o->parent_ && o->name == first) {
            GameObject* found = o->FindChild(nameOrPath.substr(slash + 1));
            if (found && found->activeInHierarchy()) return found;
        }
    }
    return nullptr;
}

GameObject* World::FindIncludingInactive(std::string_view name) const {
    for (auto& o : objects_)
        if (!o->destroyed_ && o->name == name) return o.get();
    return nullptr;
}

GameObject* World::FindWithTag(std::string_view tag) const {
    for (auto& o : objects_)
        if (!o->destroyed_ && o->tag == tag && o->activeInHierarchy()) return o.get();
    return nullptr;
}

std::vector<GameObject*> World::FindAllWithTag(std::string_view tag) const {
    std::vector<GameObject*> found;
    for (auto& o : objects_)
        if (!o->destroyed_ && o->tag == tag && o->activeInHierarchy()) found.push_back(o.get());
    return found;
}

const std::vector<GameObject*> World::roots() const {
    std::vector<GameObject*> r;
    for (auto& o : objects_)
        if (!o->parent_ && !o->destroyed_) r.push_back(o.get());
    return r;
}

void World::Destroy(GameObject* object) {
    if (!object || object->destroyed_) return;
    // Marked at once, so lookups skip the object and a second Destroy is ignored. Its components
    // are not marked until the flush.
    object->destroyed_ = true;
    pendingDestroy_.push_back(object);
}

void World::Destroy(Component* component) {
    if (!component || component->destroyed_) return;
    // The component is left unmarked, since DestroyComponentNow skips marked ones and its
    // callbacks would be lost. If it is queued twice, that same test drops the second entry.
    pendingComponentDestroy_.push_back(component);
}

void World::DontDestroyOnLoad(GameObject* object) {
    if (!object) return;
    // A scene load tests only roots, so keeping a child means keeping the whole tree it belongs
    // to.
    GameObject* root = object;
    while (root->parent_) root = root->parent_;
    std::vector<GameObject*> stack{root};
    while (!stack.empty()) {
        GameObject* o = stack.back();
        stack.pop_back();
        o->persistent_ = true;
        for (GameObject* c : o->children_) stack.push_back(c);
    }
}

void World::PostMessage(std::string objectName, std::string method, std::string argument) {
    messages_.push_back({std::move(objectName), std::move(method), std::move(argument)});
}

void World::DeliverMessages() {
    if (messages_.empty()) return;
    std::vector<PendingMessage> batch;
    // Taken out first, so a message posted by a receiver waits for the next frame and does not
    // grow the list being walked.
    batch.swap(messages_);
    for (auto& m : batch) {
        GameObject* target = FindIncludingInactive(m.object);
        if (!target || !target->SendMessage(m.method, m.argument))
            Log::Warning("message " + m.method + " to " + m.object + " has no receiver; dropped");
    }
}

void World::SetApplicationPaused(bool paused) {
    // The count is taken beforehand, so components added by a callback are not told. The second
    // bound covers a list that has become shorter.
    size_t n = components_.size();
    for (size_t i = 0; i < n && i < components_.size(); ++i)
        if (!components_[i]->destroyed_ && components_[i]->awoken_) components_[i]->OnApplicationPause(paused);
    for (EngineSystem* s : systems_) s->OnApplicationPause(paused);
}

void World::AddSystem(EngineSystem* system) {
    if (std::find(systems_.begin(), systems_.end(), system) != systems_.end()) return;
    systems_.push_back(system);
    // The stable sort leaves systems of equal order in the sequence they were added.
    std::stable_sort(systems_.begin(), systems_.end(),
                     [](EngineSystem* a, EngineSystem* b) { return a->order() < b->order(); });
}

// The world does not own its systems, so one must be removed before it is deleted.
void World::RemoveSystem(EngineSystem* system) {
    systems_.erase(std::remove(systems_.begin(), systems_.end(), system), systems_.end());
}

void World::DestroyComponentNow(Component* c) {
    if (c->destroyed_) return;
    // OnDisable answers an earlier OnEnable and OnDestroy an earlier Awake. A component whose
    // object was never shown gets neither.
    if (c->enabledCalled_) {
        c->enabledCalled_ = false;
        c->OnDisable();
    }
    if (c->awoken_) c->OnDestroy();
    c->destroyed_ = true;
}

void World::DestroyNow(GameObject* object) {
    OnHierarchyChanged();
    object->destroyed_ = true;
    // Children go first, so a parent's destroy callbacks run after those of its whole subtree; the
    // systems hear of each object last.
    for (GameObject* child : object->children_) DestroyNow(child);
    for (auto& c : object->components_) DestroyComponentNow(c.get());
    for (EngineSystem* s : systems_) s->OnObjectDestroyed(*object);
}

void World::FlushDestroys() {
    const bool destroyedAny = !pendingComponentDestroy_.empty() || !pendingDestroy_.empty();
    // Components first, then objects; a destroy callback may destroy more.
    while (!pendingComponentDestroy_.empty() || !pendingDestroy_.empty()) {
        std::vector<Component*> comps;
        comps.swap(pendingComponentDestroy_);
        for (Component* c : comps) DestroyComponentNow(c);
        std::vector<GameObject*> objs;
        objs.swap(pendingDestroy_);
        for (GameObject* o : objs) DestroyNow(o);
    }
    // When nothing was destroyed, hidden or newly started without an update, the lists need no
    // work.
    if (!destroyedAny && !listsToCompact_) return;
    listsToCompact_ = false;
    auto dead = [](Component* c) { return c->destroyed_; };
    auto compact = [](std::vector<Component*>& list, auto drop) {
        list.erase(std::remove_if(list.begin(), list.end(), drop), list.end());
    };
    // The passes drop the dead and the hidden: a hidden one is not live, and
    // joins them again when its object is shown.
    for (Component* c : components_)
        if (c->inPasses_ && (c->destroyed_ || !c->owner_->activeInHierarchy())) c->inPasses_ = false;
    auto out = [](Component* c) { return !c->inPasses_; };
    // A started component without an update leaves this list but keeps inPasses_, as it may still
    // be in the others.
    compact(updates_, [](Component* c) {
        return !c->inPasses_ || (c->started_ && !(c->passes_ & Component::kUpdatePass));
    });
    compact(fixedUpdates_, out);
    compact(lateUpdates_, out);
    compact(guis_, out);
    if (!destroyedAny) return;
    // Drop dead components from the other lists and free dead objects.
    compact(components_, dead);
    compact(timed_, dead);
    // Erasing here frees the components, so it has to follow the compaction of the lists that
    // point to them. Those of a dead object go with the object.
    for (auto& o : objects_) {
        if (o->destroyed_) continue;
        auto& comps = o->components_;
        comps.erase(std::remove_if(comps.begin(), comps.end(), [](auto& c) { return c->destroyed_; }), comps.end());
    }
    // Must come before the erase below: it reads the parent's mark, and a dead parent would
    // already be freed memory by then.
    for (auto& o : objects_) {
        if (!o->destroyed_) continue;
        if (o->parent_ && !o->parent_->destroyed_) {
            auto& siblings = o->parent_->children_;
            siblings.erase(std::remove(siblings.begin(), siblings.end(), o.get()), siblings.end());
        }
    }
    objects_.erase(std::remove_if(objects_.begin(), objects_.end(), [](auto& o) { return o->destroyed_; }),
                   objects_.end());
}

// Unlike a scene load this takes kept objects too. Registered scenes, their extras and the systems
// stay.
void World::Clear() {
    for (auto& o : objects_)
        if (!o->parent_ && !o->destroyed_) Destroy(o.get());
    FlushDestroys();
    // Emptied after the flush, so messages posted by destroy callbacks are dropped as well.
    messages_.clear();
    hasPendingScene_ = false;
    activeScene_.clear();
}

}  // namespace eng
