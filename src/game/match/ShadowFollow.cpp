#include "game/match/ShadowFollow.h"

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/StaticReset.h"
#include "engine/core/World.h"

namespace game {
namespace {

// Clears `follow` of every live shadow whose followed object is destroyed, so a
// shadow never reads a freed transform.
class FollowWatch : public eng::EngineSystem {
public:
    std::vector<ShadowFollow*> shadows;
    void OnObjectDestroyed(eng::GameObject& object) override {
        for (ShadowFollow* s : shadows)
            if (s->follow && &s->follow->gameObject() == &object) s->follow = nullptr;
    }
};

// Never destroyed: shadows still in the world at exit unregister after other statics are gone.
FollowWatch& Watch() {
    static FollowWatch* watch = new FollowWatch;
    return *watch;
}

const bool kRegistered = eng::RegisterStaticReset(&ShadowFollow::ResetStatics);

}  // namespace

ShadowFollow::ShadowFollow() {
    Watch().shadows.push_back(this);
    eng::World::Instance().AddSystem(&Watch());
}

ShadowFollow::~ShadowFollow() {
    auto& shadows = Watch().shadows;
    shadows.erase(std::remove(shadows.begin(), shadows.end(), this), shadows.end());
}

void ShadowFollow::Update() {
    if (!follow) return;
    const glm::vec3 target = follow->position();
    const glm::vec3 own = transform().position();
    transform().SetPosition({target.x, own.y, target.z});
}

void ShadowFollow::ResetStatics() {
    // Shadows still alive keep their place in the watch list; only the system
    // registration is renewed for a fresh world.
    eng::World::Instance().AddSystem(&Watch());
}

}  // namespace game
