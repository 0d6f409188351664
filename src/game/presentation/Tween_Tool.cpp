/*
 * Builds tween sequences for UI targets: a fade in and out, a move there and back, and an endless
 * pulse. Each builder returns null when the target it needs is missing; otherwise it gets a
 * sequence from TweenManager, appends the steps in playing order and returns it so that the caller
 * can stop it. The fade and the move run once on unscaled time, while the pulse loops on scaled
 * time.
 */
#include "game/presentation/Tween_Tool.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"

namespace game {
TweenTarget::TweenTarget(eng::UiText* text) : graphic(text) {}
// An image sets both pointers: FadeInOut works through graphic, while the colour and alpha pulses
// need image.
TweenTarget::TweenTarget(eng::UiImage* picture) : graphic(picture), image(picture) {}

std::shared_ptr<eng::Sequence> Tween_Tool::FadeInOut(TweenTarget mm, float duration, float interval) {
    if (!mm.graphic) return nullptr;
    auto sequence = eng::TweenManager::Play();
    sequence->Append(mm.graphic->FadeTween(1.f, duration))
        .AppendInterval(interval)
        .Append(mm.graphic->FadeTween(0.f, duration))
        .SetUpdate(true);
    return sequence;
}

std::shared_ptr<eng::Sequence> Tween_Tool::MoveInOut(eng::Transform* mm, float duration, float interval,
                                                     const glm::vec3& point) {
    if (!mm) return nullptr;
    // Read before the move begins, so the way back ends where the object stood at the call; a call
    // made mid-move would take that halfway point as home.
    const glm::vec3 home = mm->localPosition;
    auto sequence = eng::TweenManager::Play();
    sequence->Append(eng::Tween::LocalMove(*mm, point, duration).SetTarget(&mm->gameObject()))
        .AppendInterval(interval)
        .Append(eng::Tween::LocalMove(*mm, home, duration).SetTarget(&mm->gameObject()))
        .SetUpdate(true);
    return sequence;
}

std::shared_ptr<eng::Sequence> Tween_Tool::PingBang(TweenTarget target, TweenType ty, float durtal, float /*interval*/,
                                                    std::span<const float> p) {
    // The switch below indexes p without checking its size, so this test must come first. Extra
    // values are ignored.
    const size_t needed = ty == TweenType_ALPHA ? 1 : (ty == TweenType_COLOR || ty == TweenType_SCALE ? 3 : 0);
    if (p.size() < needed) return nullptr;  // too few values to animate to
    std::shared_ptr<eng::Sequence> sequence;
    switch (ty) {
        case TweenType_COLOR:
        case TweenType_ALPHA: {
            if (!target.image) return nullptr;
            eng::UiImage& image = *target.image;
            const glm::vec4 c = image.color;
            const glm::vec4 away = ty == TweenType_COLOR ? glm::vec4(p[0], p[1], p[2], 1.f) : glm::vec4(c.r, c.g, c.b, p[0]);
            // The way back ends at full alpha, not at the alpha found: an image at 0.4 pulsed to 0
            // returns to 1.
            const glm::vec4 back(c.r, c.g, c.b, 1.f);
            sequence = eng::TweenManager::Play();
            sequence->Append(image.ColorTween(away, durtal)).Append(image.ColorTween(back, durtal));
            sequence->SetLink(&image.gameObject());
            break;
        }
        case TweenType_SCALE: {
            if (!target.transform) return nullptr;
            eng::Transform& t = *target.transform;
            sequence = eng::TweenManager::Play();
            // The pulse returns to scale 1 whatever scale the target had before.
            sequence->Append(eng::Tween::Scale(t, {p[0], p[1], p[2]}, durtal).SetTarget(&t.gameObject()))
                .Append(eng::Tween::Scale(t, glm::vec3(1.f), durtal).SetTarget(&t.gameObject()));
            sequence->SetLink(&t.gameObject());
            break;
        }
        default: {
            // Nothing to animate; linked so that it goes with its target.
            if (!target.graphic && !target.transform) return nullptr;
            sequence = eng::TweenManager::Play();
            if (target.graphic) sequence->SetLink(&target.graphic->gameObject());
            if (target.transform) sequence->SetLink(&target.transform->gameObject());
            break;
        }
    }
    // One round takes twice durtal, so 0.8 gives a beat of 1.6 seconds.
    sequence->SetLoops(-1).SetUpdate(false);
    return sequence;
}

}  // namespace game
