#pragma once
#include <functional>
#include <glm/glm.hpp>

namespace game {

// The line judge's and the net's calls into the players, their animation and
// the training course. Their owners fill these in when they register; an empty
// entry does nothing, so a match runs headless without them.
struct CourtHooks {
    // A dropped toss: the player goes from the toss pose back to idle.
    std::function<void()> playerTossToIdle;
    // A net touch: that side stops its animations and its run.
    std::function<void()> stopAIPlayer;
    std::function<void()> stopPlayer;
    // A ball that went over the net: that side runs to a new contact (contact, ball velocity).
    std::function<void(const glm::vec3& contact, const glm::vec3& velocity)> runAIToBestPlace;
    std::function<void(const glm::vec3& contact, const glm::vec3& velocity)> runPlayerToBestPlace;
    // The training course's bounce steps (Trainning_UI step numbers).
    std::function<void(int step)> startTrainingStep;

    static constexpr int kStepMoveUp = 4;
    static constexpr int kStepMoveDown = 5;
    static constexpr int kStepFinish = 6;

    static CourtHooks& Get();
    static void ResetStatics();

    template <class F, class... Args>
    static void Call(const F& fn, Args&&... args) {
        if (fn) fn(std::forward<Args>(args)...);
    }
};

}  // namespace game
