/*
 * Plays the looping training hints, keeping at most one sequence in each slot: ring, touch finger
 * and sweep. New sequences are stored through Replace, which kills the slot's previous one, so the
 * flick fingers share a slot and starting one stops another. AniInstance points to the component
 * from Awake until OnDestroy.
 */
#include "game/presentation/Tranning_Ani.h"

#include "engine/core/GameObject.h"
#include "engine/core/StaticReset.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/UiImage.h"
#include "game/presentation/Tween_Tool.h"

namespace game {
namespace {
const bool kRegistered = eng::RegisterStaticReset(&Tranning_Ani::ResetStatics);
}

Tranning_Ani* Tranning_Ani::AniInstance = nullptr;

void Tranning_Ani::ResetStatics() { AniInstance = nullptr; }

void Tranning_Ani::Awake() { AniInstance = this; }

void Tranning_Ani::OnDestroy() {
    for (auto& s : playing_)
        if (s) s->Kill();
    // Another instance may have taken over the pointer since, and it must keep it.
    if (AniInstance == this) AniInstance = nullptr;
}

// A null sequence, which PingBang can return, leaves the slot empty after the old one is killed.
void Tranning_Ani::Replace(Slot slot, std::shared_ptr<eng::Sequence> sequence) {
    if (playing_[slot]) playing_[slot]->Kill();
    playing_[slot] = std::move(sequence);
}

void Tranning_Ani::PlayAnimation(int currentAni) {
    if (currentAni == FingerRingAni && objectRing) {
        if (eng::UiImage* ring = objectRing->GetComponent<eng::UiImage>()) {
            const float alpha[] = {0.f};
            Replace(kRing, Tween_Tool::PingBang(ring, Tween_Tool::TweenType_ALPHA, kPulseSeconds, 0.f, alpha));
        }
    } else if (currentAni == FingerTouch && objectTouch) {
        const float scale[] = {0.7f, 0.7f, 0.7f};
        Replace(kTouch,
                Tween_Tool::PingBang(&objectTouch->transform, Tween_Tool::TweenType_SCALE, kPulseSeconds, 0.f, scale));
    }
}

void Tranning_Ani::Sweep(eng::GameObject* object, int up, int right) {
    if (!object) return;
    Rest* rest = nullptr;
    // Takes the object's own entry or the first free one; entries fill from the front and are not
    // released, so a free one means the object is new.
    for (Rest& r : rests_)
        if (r.object == object || !r.object) {
            rest = &r;
            break;
        }
    if (!rest) return;
    // Recorded on the first sweep only: a later call can come mid-sweep, and reading the position
    // then would shift the starting point.
    if (!rest->object) *rest = {object, object->transform.localPosition};
    eng::Transform& t = object->transform;
    t.localPosition = rest->position;
    // With unrotated axes, up 1 and right -1 end 200 above and 200 left of rest, so a diagonal
    // covers about 283.
    const glm::vec3 end =
        rest->position + (t.up() * static_cast<float>(up) + t.right() * static_cast<float>(right)) * kSweepLength;
    auto sequence = eng::TweenManager::Play();
    sequence->Append(eng::Tween::LocalMove(t, end, kSweepSeconds).SetTarget(object));
    sequence->SetLoops(-1, eng::Sequence::LoopType::Restart).SetUpdate(true);
    Replace(kSweep, std::move(sequence));
}

void Tranning_Ani::PlayAnimStep4() { Sweep(objectMoveUp, 1, -1); }
void Tranning_Ani::PlayAnimStepUp_Right() { Sweep(objectMoveUp_Right, 1, 1); }
void Tranning_Ani::PlayAnimStepDown() { Sweep(objectMoveDown, -1, 0); }

}  // namespace game
