#include "game/presentation/CameraIntroClip.h"

#include <algorithm>
#include <array>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "game/presentation/MainCamera.h"

namespace game {
namespace {

struct Key {
    float time;
    CameraIntroClip::Pose pose;
};

// Court frame: the net at z 13.78, the opponent's baseline at z 1.96, the
// player's at z 25.63, the centre line near x 0.57; both players stand at
// their serve places behind the baselines. The last key is the serve view.
constexpr std::array<Key, 3> kShots = {{
    {0.f, {{-18.f, 14.f, 13.8f}, {-0.5f, 0.f, 13.8f}, 44.f}},  // the whole court from the side
    {1.4f, {{-7.f, 3.2f, -3.5f}, {0.6f, 1.1f, 0.9f}, 30.f}},   // the opponent
    {3.2f, {{-6.f, 2.6f, 31.f}, {0.6f, 1.1f, 26.6f}, 30.f}},   // the player
}};
constexpr int kKeys = static_cast<int>(kShots.size()) + 1;

glm::vec3 CatmullRom(const glm::vec3& p0, const glm::vec3& p1, const glm::vec3& p2, const glm::vec3& p3, float u) {
    const float u2 = u * u, u3 = u2 * u;
    return 0.5f * (2.f * p1 + (p2 - p0) * u + (2.f * p0 - 5.f * p1 + 4.f * p2 - p3) * u2 +
                   (3.f * p1 - p0 - 3.f * p2 + p3) * u3);
}

}  // namespace

CameraIntroClip::Pose CameraIntroClip::Sample(float time, const Pose& serveView) {
    auto key = [&serveView](int i) -> Key {
        i = std::clamp(i, 0, kKeys - 1);
        return i < kKeys - 1 ? kShots[static_cast<size_t>(i)] : Key{kLength, serveView};
    };
    int i = 0;
    while (i + 1 < kKeys - 1 && time >= key(i + 1).time) ++i;
    const Key from = key(i), to = key(i + 1);
    // Each shot eases in and out, so the move settles on what it presents.
    float u = std::clamp((std::max(time, 0.f) - from.time) / (to.time - from.time), 0.f, 1.f);
    u = u * u * (3.f - 2.f * u);
    const Key before = key(i - 1), after = key(i + 2);
    Pose pose;
    pose.position = CatmullRom(before.pose.position, from.pose.position, to.pose.position, after.pose.position, u);
    pose.focus = CatmullRom(before.pose.focus, from.pose.focus, to.pose.focus, after.pose.focus, u);
    pose.fieldOfView = glm::mix(from.pose.fieldOfView, to.pose.fieldOfView, u);
    return pose;
}

void CameraIntroClip::Start() {
    camera_ = gameObject().GetComponent<eng::Camera>();
    mainCamera_ = gameObject().GetComponent<MainCamera>();
    // The clip ends on the match camera's serve view; without it there is nothing to end on.
    if (!mainCamera_) {
        SetEnabled(false);
        return;
    }
    const glm::vec3 high = mainCamera_->playHighPosition;
    const glm::vec3 look = eng::Transform::Euler(mainCamera_->playHighRotation) * glm::vec3(0.f, 0.f, 1.f);
    serveView_ = {high, high + look * 25.f, mainCamera_->playHighFieldOfView};
}

void CameraIntroClip::LateUpdate() {
    if (MainCamera::main_carema_state != MainCamera::CAMERA_STATE_START_ACITION) return;
    Apply();
    time_ += eng::Time::deltaTime();
}

void CameraIntroClip::Apply() {
    if (!(time_ < kLength)) {
        // The serve view exactly, roll included.
        transform().SetPosition(mainCamera_->playHighPosition);
        transform().SetRotation(eng::Transform::Euler(mainCamera_->playHighRotation));
        if (camera_) camera_->fieldOfView = mainCamera_->playHighFieldOfView;
        return;
    }
    const Pose pose = Sample(time_, serveView_);
    transform().SetPosition(pose.position);
    transform().LookAt(pose.focus);
    if (camera_) camera_->fieldOfView = pose.fieldOfView;
}

}  // namespace game
