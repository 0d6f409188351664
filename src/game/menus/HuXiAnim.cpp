/*
 * Builds the endless pulse paused in Start, then lets the PlayLater routine release it after the
 * delay.
 */
#include "game/menus/HuXiAnim.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenManager.h"

namespace game {

void HuXiAnim::Start() {
    eng::Transform& tr = transform();
    const glm::vec3 scale = tr.localScale;
    t = eng::TweenManager::Play();
    // Yoyo plays every second leg backwards, so a full breath takes 1.6 s. A scale of 1 shrinks to
    // 0.8 in x and y; z stays.
    t->Append(eng::Tween::Scale(tr, {scale.x * SCALE_ENDVALUE, scale.y * SCALE_ENDVALUE, scale.z}, kLegTime)
                  .SetTarget(&gameObject()))
        .SetLoops(-1, eng::Sequence::LoopType::Yoyo)
        .Pause();
    eng::TweenManager::Play()->Append(eng::Tween::Scale(tr, scale, kLegTime).SetTarget(&gameObject()));
    StartRoutine("PlayLater", PlayLater());
}

eng::Routine HuXiAnim::PlayLater() {
    co_await eng::Wait{kStartDelay};
    if (t) t->Play();
}

}  // namespace game
