#include "engine/core/Component.h"

#include <algorithm>
#include <unordered_set>

#include "engine/core/GameObject.h"
#include "engine/core/SpareNodes.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace eng {

std::string_view Component::KeepName(std::string_view name) {
    if (name.empty()) return {};
    struct Hash {
        using is_transparent = void;
        size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
    };
    using Names = std::unordered_set<std::string, Hash, std::equal_to<>>;
    // Room for the names a game uses, made with the first: a name first met
    // in play (a routine a rally starts) takes a spare node, not the heap.
    constexpr size_t kRoom = 512, kNameLength = 48;
    struct Kept {
        Names names;
        std::vector<Names::node_type> spares = MakeSpareNodes<Names>(kRoom, kNameLength);
        Kept() { names.reserve(kRoom); }
    };
    // Never destroyed: components destroyed at exit still compare their names.
    static auto* kept = new Kept;
    auto found = kept->names.find(name);
    if (found != kept->names.end()) return *found;
    if (kept->spares.empty()) return *kept->names.emplace(name).first;
    Names::node_type node = std::move(kept->spares.back());
    kept->spares.pop_back();
    node.value().assign(name);
    return *kept->names.insert(std::move(node)).position;
}

// Room for the few routines a component runs at once, made with the
// component (while the scene is built), so starting one in play does not
// reach the heap.
Component::Component() { routines_.reserve(8); }

Component::~Component() {
    for (auto& r : routines_)
        if (r.handle) r.handle.destroy();
}

Transform& Component::transform() const { return owner_->transform; }

bool Component::isActiveAndEnabled() const { return enabled_ && owner_ && owner_->activeInHierarchy(); }

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    bool wasLive = isActiveAndEnabled();
    enabled_ = enabled;
    bool live = isActiveAndEnabled();
    if (wasLive && !live && enabledCalled_) {
        enabledCalled_ = false;
        OnDisable();
    } else if (!wasLive && live) {
        World::Instance().Activate(*this);
    }
}

void Component::StartRoutine(std::string_view name, Routine routine) {
    if (!routine.valid() || destroyed_) return;
    // Routines of inactive objects do not start, as a player would expect of a hidden screen.
    if (!owner_->activeInHierarchy()) return;
    Routine::Handle h = routine.Release();
    routines_.push_back({KeepName(name), h, Time::frameCount(), false});
    World::Instance().AddTimed(*this);
    size_t index = routines_.size() - 1;
    ++runningDepth_;
    bool done = Routine::RunFirstStep(h);
    --runningDepth_;
    // The vector may have grown during the first step; find the entry again by handle.
    for (size_t i = index; i < routines_.size(); ++i) {
        if (routines_[i].handle == h) {
            if (done || routines_[i].stopped) DestroyRoutine(routines_[i]);
            break;
        }
    }
    if (runningDepth_ == 0) CompactRoutines();
}

void Component::DestroyRoutine(RoutineEntry& entry) {
    if (entry.handle) entry.handle.destroy();
    entry.handle = {};
    entry.stopped = true;
}

void Component::CompactRoutines() {
    routines_.erase(std::remove_if(routines_.begin(), routines_.end(), [](const RoutineEntry& e) { return !e.handle; }),
                    routines_.end());
}

void Component::StopRoutine(std::string_view name) {
    for (auto& r : routines_) {
        if (r.handle && !r.stopped && r.name == name) {
            r.stopped = true;
            // A routine that is executing right now is destroyed when it suspends.
            if (runningDepth_ == 0) DestroyRoutine(r);
        }
    }
    if (runningDepth_ == 0) CompactRoutines();
}

void Component::StopAllRoutines() {
    for (auto& r : routines_) {
        if (!r.handle) continue;
        r.stopped = true;
        if (runningDepth_ == 0) DestroyRoutine(r);
    }
    if (runningDepth_ == 0) CompactRoutines();
}

bool Component::IsRoutineRunning(std::string_view name) const {
    for (auto& r : routines_)
        if (r.handle && !r.stopped && r.name == name) return true;
    return false;
}

int Component::runningRoutineCount() const {
    int n = 0;
    for (auto& r : routines_)
        if (r.handle && !r.stopped) ++n;
    return n;
}

void Component::RunRoutines(double scaledDelta, double unscaledDelta, int64_t frame) {
    if (routines_.empty()) return;
    ++runningDepth_;
    // Index loop: a step may start new routines (appended, run next frame).
    size_t count = routines_.size();
    for (size_t i = 0; i < count && i < routines_.size(); ++i) {
        if (!routines_[i].handle || routines_[i].stopped || routines_[i].lastStepFrame == frame) continue;
        Routine::Handle h = routines_[i].handle;
        routines_[i].lastStepFrame = frame;
        bool done = Routine::Step(h, scaledDelta, unscaledDelta);
        if (done) routines_[i].stopped = true;
    }
    --runningDepth_;
    if (runningDepth_ == 0) {
        for (auto& r : routines_)
            if (r.stopped) DestroyRoutine(r);
        CompactRoutines();
    }
}

void Component::Invoke(std::string_view name, float delay, std::function<void()> fn) {
    invokes_.push_back({KeepName(name), delay, -1.0, std::move(fn)});
    World::Instance().AddTimed(*this);
}

void Component::InvokeRepeating(std::string_view name, float delay, float rate, std::function<void()> fn) {
    invokes_.push_back({KeepName(name), delay, std::max(rate, 0.0001f), std::move(fn)});
    World::Instance().AddTimed(*this);
}

void Component::CancelInvoke(std::string_view name) {
    for (auto& inv : invokes_)
        if (inv.name == name) inv.cancelled = true;
}

void Component::CancelInvoke() {
    for (auto& inv : invokes_) inv.cancelled = true;
}

bool Component::IsInvoking(std::string_view name) const {
    for (auto& inv : invokes_)
        if (!inv.cancelled && inv.name == name) return true;
    return false;
}

void Component::RunInvokes(double scaledDelta) {
    if (invokes_.empty()) return;
    size_t count = invokes_.size();
    for (size_t i = 0; i < count && i < invokes_.size(); ++i) {
        if (invokes_[i].cancelled) continue;
        invokes_[i].remaining -= scaledDelta;
        if (invokes_[i].remaining > 1e-9) continue;
        const bool once = invokes_[i].rate < 0;
        if (once) {
            invokes_[i].cancelled = true;
        } else {
            invokes_[i].remaining += invokes_[i].rate;
        }
        // Moved out while it runs (the call may add invokes, moving the list);
        // entries are only appended during the loop, so index i stays this one.
        std::function<void()> fn = std::move(invokes_[i].fn);
        fn();
        if (!once) invokes_[i].fn = std::move(fn);
    }
    invokes_.erase(std::remove_if(invokes_.begin(), invokes_.end(), [](const InvokeEntry& e) { return e.cancelled; }),
                   invokes_.end());
}

void Component::OnMessage(std::string name, MessageHandler handler) {
    handlers_.emplace_back(std::move(name), std::move(handler));
}

bool Component::HandleMessage(std::string_view method, std::string_view argument) {
    bool handled = false;
    for (size_t i = 0; i < handlers_.size(); ++i) {
        if (handlers_[i].first == method) {
            auto handler = handlers_[i].second;
            handler(argument);
            handled = true;
        }
    }
    return handled;
}

}  // namespace eng
