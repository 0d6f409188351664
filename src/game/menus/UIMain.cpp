/*
 * Stops play and starts two tweens on the child picture, each reporting its end in the log.
 */
#include "game/menus/UIMain.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/UiImage.h"

namespace game {

void UIMain::Start() {
    eng::Time::SetTimeScale(0.f);
    eng::GameObject* image = gameObject().FindChild("Image");
    // Without the child nothing is animated or logged, though play has already been stopped.
    if (!image) return;
    eng::TweenManager::Play()
        ->Append(eng::Tween::LocalMove(image->transform, glm::vec3(0.f), kSeconds).SetTarget(image))
        .SetUpdate(true)
        .OnComplete([] { eng::Log::Info(kMoved); });
    // A sequence of its own, so the fade runs beside the slide and not after it.
    if (auto* picture = image->GetComponent<eng::UiImage>())
        eng::TweenManager::Play()
            ->Append(eng::Tween::Alpha([picture] { return picture->color; },
                                       [picture](const glm::vec4& c) { picture->color = c; }, 0.f, kSeconds)
                         .SetTarget(image))
            .SetUpdate(true)
            .OnComplete([] { eng::Log::Info(kFaded); });
}

void UIMain::OnDrag(const eng::GameObject& object) { eng::Log::Info(object.name); }

}  // namespace game
