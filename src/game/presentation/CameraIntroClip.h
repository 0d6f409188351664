#pragma once
#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace eng {
class Camera;
}

namespace game {

class MainCamera;

// The camera move that opens a match, on the match camera's object: a wide
// view of the whole court from the side, then the opponent at the far
// baseline, then the player at the near one, and down onto the serve view.
// It plays while the match camera is in its opening state; the match camera
// stops it when a tap cuts the opening short or the first serve begins.
class CameraIntroClip : public eng::Component {
public:
    // Seconds of scaled time; the opening's wait ends after 5.
    static constexpr float kLength = 4.6f;

    struct Pose {
        glm::vec3 position{0.f};
        glm::vec3 focus{0.f};  // the point looked at
        float fieldOfView = 30.f;
    };

    // Whether the move has come to rest on the serve view (or was cut short).
    bool Finished() const { return !enabled() || !(time_ < kLength); }

    void Start() override;
    void LateUpdate() override;

private:
    // The pose `time` seconds into the clip that ends on `serveView`.
    static Pose Sample(float time, const Pose& serveView);
    void Apply();

    float time_ = 0.f;
    eng::Camera* camera_ = nullptr;
    const MainCamera* mainCamera_ = nullptr;
    Pose serveView_;
};

}  // namespace game
