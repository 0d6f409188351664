#pragma once
#include <array>
#include <memory>
#include <string_view>

#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace eng {
class GameObject;
class Sequence;
}  // namespace eng

namespace game {

// The training course's hint animations: a pulsing ring and tap finger on
// scaled time (they stand still while play is frozen), and fingers that
// sweep the flick to make on unscaled time (they play while it is frozen).
class Tranning_Ani : public eng::Component {
public:
    enum TranningAni : int { FingerMoveUp = 0, FingerMoveDown = 1, FingerTouch = 2, FingerRingAni = 3 };
    static constexpr std::array<std::string_view, 3> AniName = {"Trainning_finger_moveUp", "Trainning_finger_touch",
                                                               "Trainning_ring_ani"};
    static constexpr float kPulseSeconds = 0.8f;
    static constexpr float kSweepSeconds = 1.f;
    static constexpr float kSweepLength = 200.f;

    static Tranning_Ani* AniInstance;

    eng::GameObject* objectTouch = nullptr;
    eng::GameObject* objectMoveUp = nullptr;
    eng::GameObject* objectMoveDown = nullptr;
    eng::GameObject* objectMoveUp_Right = nullptr;
    eng::GameObject* objectRing = nullptr;

    void PlayAnimation(int currentAni);
    void PlayAnimStep4();
    void PlayAnimStepUp_Right();
    void PlayAnimStepDown();

    void Awake() override;
    void OnDestroy() override;
    static void ResetStatics();

private:
    enum Slot : int { kRing, kTouch, kSweep, kSlots };
    // Sweeps the object from where it rests along `direction` (up/right units), again and again.
    void Sweep(eng::GameObject* object, int up, int right);
    void Replace(Slot slot, std::shared_ptr<eng::Sequence> sequence);

    std::array<std::shared_ptr<eng::Sequence>, kSlots> playing_{};
    struct Rest {
        eng::GameObject* object = nullptr;
        glm::vec3 position{0.f};
    };
    std::array<Rest, 3> rests_{};
};

}  // namespace game
