/*
 * Turns a camera's placement and lens fields into view and projection matrices, and converts
 * points between the world and target pixels. Everything is worked out from the current fields on
 * each call, so there is no cached matrix to refresh. ScreenToWorldPoint undoes the projection by
 * hand, so a change to projectionMatrix must be matched there. OnEnable and OnDisable keep the
 * shared list that main and allCameras read.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/StaticReset.h"

namespace eng {
namespace {
std::vector<Camera*>& Cameras() {
    // Built on first use, so it is ready whatever order static objects are initialised in.
    static std::vector<Camera*> cameras;
    return cameras;
}
const bool kRegistered = RegisterStaticReset(&Camera::ResetStatics);
}  // namespace

void Camera::ResetStatics() { Cameras().clear(); }

int Camera::pixelWidth() const { return targetTexture ? targetTexture->width() : std::max(Screen::width, 1); }
// At least 1, so that aspect does not divide by a zero screen height.
int Camera::pixelHeight() const { return targetTexture ? targetTexture->height() : std::max(Screen::height, 1); }
float Camera::aspect() const { return static_cast<float>(pixelWidth()) / static_cast<float>(pixelHeight()); }

glm::mat4 Camera::viewMatrix() const {
    // Rigid placement only: a scaled camera object must not squash the view.
    const Transform& t = transform();
    glm::mat4 world = glm::translate(glm::mat4(1.f), t.position()) * glm::mat4_cast(t.rotation());
    // Our frame looks along +z; GL's eye space looks along -z.
    return glm::scale(glm::mat4(1.f), glm::vec3(1.f, 1.f, -1.f)) * glm::inverse(world);
}

float Camera::verticalFieldOfView() const {
    const float fov = std::clamp(fieldOfView, 1e-2f, 179.f);
    const float shape = aspect();
    // Written as !(shape > 0) so that NaN also returns here.
    if (minAspect <= 0.f || !(shape > 0.f) || shape >= minAspect) return fov;
    // Keeps the width seen at minAspect. With 60 degrees, minAspect 1.6 and a shape of 0.8,
    // tanHalf doubles from 0.577 to 1.155, giving about 98 degrees.
    const float tanHalf = std::tan(glm::radians(fov) * 0.5f) * minAspect / shape;
    return std::min(glm::degrees(2.f * std::atan(tanHalf)), 179.f);
}

glm::mat4 Camera::projectionMatrix() const {
    float nearPlane = std::max(nearClipPlane, 1e-4f);
    // Far stays beyond near, since both projections divide by their difference.
    float farPlane = std::max(farClipPlane, nearPlane * 1.001f);
    if (orthographic) {
        float h = orthographicSize, w = h * aspect();
        return glm::ortho(-w, w, -h, h, nearPlane, farPlane);
    }
    return glm::perspective(glm::radians(verticalFieldOfView()), aspect(), nearPlane, farPlane);
}

glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& world) const {
    glm::vec4 eye = viewMatrix() * glm::vec4(world, 1.f);
    glm::vec4 clip = projectionMatrix() * eye;
    float distance = -eye.z;
    // In perspective w is zero on the camera's own plane, where a point has no place on the
    // screen.
    if (std::abs(clip.w) < 1e-12f) return {0.f, 0.f, distance};
    glm::vec3 ndc = glm::vec3(clip) / clip.w;
    return {(ndc.x * 0.5f + 0.5f) * pixelWidth(), (ndc.y * 0.5f + 0.5f) * pixelHeight(), distance};
}

glm::vec3 Camera::ScreenToWorldPoint(const glm::vec3& screen) const {
    float nx = screen.x / pixelWidth() * 2.f - 1.f;
    float ny = screen.y / pixelHeight() * 2.f - 1.f;
    glm::vec3 eye;
    if (orthographic) {
        float h = orthographicSize, w = h * aspect();
        eye = glm::vec3(nx * w, ny * h, -screen.z);
    } else {
        float tanHalf = std::tan(glm::radians(verticalFieldOfView()) * 0.5f);
        // Half the view's height grows with distance: at 60 degrees and z 10 the top edge is 5.77
        // up. The orthographic branch leaves z out of x and y.
        eye = glm::vec3(nx * tanHalf * aspect() * screen.z, ny * tanHalf * screen.z, -screen.z);
    }
    return glm::vec3(glm::inverse(viewMatrix()) * glm::vec4(eye, 1.f));
}

void Camera::ScreenPointToRay(const glm::vec2& screen, glm::vec3& origin, glm::vec3& direction) const {
    origin = ScreenToWorldPoint({screen.x, screen.y, nearClipPlane});
    // A second point on the same pixel, one unit deeper, gives the direction for both projections.
    glm::vec3 farPoint = ScreenToWorldPoint({screen.x, screen.y, nearClipPlane + 1.f});
    direction = glm::normalize(farPoint - origin);
}

Camera* Camera::main() {
    Camera* firstOnScreen = nullptr;
    for (Camera* c : Cameras()) {
        if (c->gameObject().tag == "MainCamera") return c;
        // Only a fallback: the loop goes on, as a tagged camera later in the list still wins. Null
        // when neither is found.
        if (!firstOnScreen && !c->targetTexture) firstOnScreen = c;
    }
    return firstOnScreen;
}

const std::vector<Camera*>& Camera::allCameras() { return Cameras(); }

void Camera::OnEnable() {
    // The search keeps a camera from being listed twice; list order is the order of enabling.
    if (std::find(Cameras().begin(), Cameras().end(), this) == Cameras().end()) Cameras().push_back(this);
}

void Camera::OnDisable() { Cameras().erase(std::remove(Cameras().begin(), Cameras().end(), this), Cameras().end()); }

}  // namespace eng
