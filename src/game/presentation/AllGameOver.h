#pragma once
#include <array>
#include <string>

#include "engine/core/Component.h"

namespace eng {
class GameObject;
class UiText;
}  // namespace eng

namespace game {

// The tournament result panel: the round reached, the ranking points and
// the prize of the run, and the rank before and after it.
class AllGameOver : public eng::Component {
public:
    eng::UiText *textPointsEarned = nullptr, *textPrizeMoney = nullptr, *textWorldRanking = nullptr,
                *textYouAre = nullptr;
    std::array<eng::GameObject*, 2> winArr{};  // [0] the champion's picture, [1] every other result

    void Show();
    void OnClick_BackToWorldTour();

    // "You are ..." and the ranking points of the round reached; false for an unknown round.
    static bool RoundTexts(std::string& youAre, int& points);
};

}  // namespace game
