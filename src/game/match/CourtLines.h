#pragma once
#include <glm/glm.hpp>

namespace game {

// Where the court's lines meet and the net stands, in the match scene's frame
// (see TennisSpace): constants only, so the rules can place a serve without
// reaching up into the physics.
struct CourtLines {
    CourtLines() = delete;

    static constexpr float kNetZ = 13.77915f;
    static constexpr float Mirror(float z) { return 2.f * kNetZ - z; }

    // Line points (y = 0). Columns x: 6.011088 left doubles, 4.730587 left singles,
    // 0.5705421 centre, -3.58779 right singles, -4.870252 right doubles.
    static inline const glm::vec3 leftTop{6.011088f, 0.f, 1.958544f};
    static inline const glm::vec3 secondLeftTop{4.730587f, 0.f, 1.958544f};
    static inline const glm::vec3 middleTop{0.5705421f, 0.f, 1.958544f};
    static inline const glm::vec3 secondRightTop{-3.58779f, 0.f, 1.958544f};
    static inline const glm::vec3 rightTop{-4.870252f, 0.f, 1.958544f};
    static inline const glm::vec3 leftSecondTop{4.730587f, 0.f, 7.443431f};
    static inline const glm::vec3 middleSecondTop{0.5705421f, 0.f, 7.443431f};
    static inline const glm::vec3 rightSecondTop{-3.58779f, 0.f, 7.443431f};
    static inline const glm::vec3 leftMiddle{6.011088f, 0.f, kNetZ};
    static inline const glm::vec3 middleMiddle{0.5705421f, 0.f, kNetZ};
    static inline const glm::vec3 rightMiddle{-4.870252f, 0.f, kNetZ};
    static inline const glm::vec3 leftSecondBottom{4.730587f, 0.f, 20.14277f};
    static inline const glm::vec3 middleSecondBottom{0.5705421f, 0.f, 20.14277f};
    static inline const glm::vec3 rightSecondBottom{-3.58779f, 0.f, 20.14277f};
    static inline const glm::vec3 leftBottom{6.011088f, 0.f, 25.62821f};
    static inline const glm::vec3 secondLeftBottom{4.730587f, 0.f, 25.62821f};
    static inline const glm::vec3 middleBottom{0.5705421f, 0.f, 25.62821f};
    static inline const glm::vec3 secondRightBottom{-3.58779f, 0.f, 25.62821f};
    static inline const glm::vec3 rightBottom{-4.870252f, 0.f, 25.62821f};
};

}  // namespace game
