#pragma once
#include <array>
#include <glm/glm.hpp>
#include <memory>

#include "engine/core/Component.h"

namespace eng {
class GameObject;
class Texture;
class Transform;
}  // namespace eng

namespace game {

class UI_TourInfoChangeTexture;

// The picture of the tournament's draw on the round screen: lines turn
// yellow up to the round reached, and a ball marker travels along them from
// the previous round's column to the next. Positions are in the picture's
// frame (x 0.084 for the first column of 32 up to 0.25 for the champion).
class UI_ProcessShow : public eng::Component {
public:
    enum runState : int { runStep1 = 0, runStep2_up = 1, runStep2_down = 2, runStep3 = 3, NULL_STATE = 4 };
    static constexpr float XrunSpeed = 0.05f;
    static constexpr float YrunSpeed = 0.04f;
    static constexpr float kFrameScale = 1000.f;  // reference units per picture unit

    static int randNum;  // the marker's slot, kept for the process

    std::array<UI_TourInfoChangeTexture*, 6> objectHorizontalBlack{};
    std::array<UI_TourInfoChangeTexture*, 5> objectverticalBlack{};
    eng::GameObject* firstHorizontal = nullptr;
    eng::GameObject* firstVertical = nullptr;
    std::shared_ptr<eng::Texture> line_black, line_yello;
    eng::GameObject* objectTennis = nullptr;
    eng::Transform* transformTennis = nullptr;  // the marker's placement
    // The line picture a 1000 event's marker sets out from, recorded by MoveTennis.
    eng::Transform* startMoveTrans = nullptr;
    bool isinit = false;  // nothing reads it
    glm::vec3 startMovePosition{0.f}, secondMovePosition{0.f}, endMovePosition{0.f};
    bool runTriggle = true;
    int currentRunState = NULL_STATE;

    void OnEnable() override;
    void Update() override;
    void Show();
    void MoveTennis();
    // Picture `index` of horizontal group h; nullptr when either is out of range.
    eng::Transform* GetTransformPos(int h, int index) const;
    void playTennisAni() {}  // the marker's travel is the per-frame step

    // The marker's place in the picture's frame.
    glm::vec2 MarkerPosition() const;

    static UI_ProcessShow* Build(eng::GameObject* parent);
    static void ResetStatics();

private:
    eng::Routine DelayShow();
    void SetMarker(glm::vec2 p);
    void Colour(int groupsYellowUpTo, int verticalYellowUpTo, int firstGroup);
};

}  // namespace game
