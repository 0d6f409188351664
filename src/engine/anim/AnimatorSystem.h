#pragma once
#include <vector>

#include "engine/core/World.h"

namespace eng {

class Animator;

// Advances every active animator once a frame, after the late callbacks and
// before the frame is drawn (order -10), in headless runs too.
class AnimatorSystem : public EngineSystem {
public:
    static AnimatorSystem& Instance();

    int order() const override { return -10; }
    void OnRender() override;
    void OnObjectDestroyed(GameObject& object) override;

    void Add(Animator* animator);
    void Remove(Animator* animator);

private:
    AnimatorSystem() = default;
    std::vector<Animator*> animators_;
};

}  // namespace eng
