#pragma once
#include <cstdint>
#include <glm/glm.hpp>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Rect.h"
#include "engine/render/RenderTarget.h"

namespace eng {

// A perspective (or orthographic) view from its object, looking along local +z
// with local y up. Screen points are in pixels of the camera's target (the
// screen, or targetTexture), origin at the bottom-left, y up; a screen point's
// z is the distance in front of the camera along its view axis.
class Camera : public Component {
public:
    enum class Clear { Skybox, SolidColor, Depth, Nothing };

    float fieldOfView = 60.f;  // vertical, degrees
    // Width over height of the narrowest view kept whole: on a narrower target the
    // view grows taller instead of losing its sides (0 keeps fieldOfView as it is).
    float minAspect = 0.f;
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.f;
    bool orthographic = false;
    float orthographicSize = 5.f;  // half the view's height in metres
    // Cameras draw in ascending depth; those with a target first.
    float depth = 0.f;
    Clear clearFlags = Clear::Skybox;
    glm::vec4 backgroundColor{0.19f, 0.30f, 0.47f, 1.f};
    uint32_t cullingMask = 0xffffffffu;
    std::shared_ptr<RenderTarget> targetTexture;

    int pixelWidth() const;
    int pixelHeight() const;
    float aspect() const;
    // The vertical field of view drawn, in degrees, widened for minAspect.
    float verticalFieldOfView() const;

    glm::mat4 viewMatrix() const;        // world -> GL eye space (right-handed, looking down -z)
    glm::mat4 projectionMatrix() const;  // GL clip space
    glm::mat4 viewProjection() const { return projectionMatrix() * viewMatrix(); }

    glm::vec3 WorldToScreenPoint(const glm::vec3& world) const;
    glm::vec3 ScreenToWorldPoint(const glm::vec3& screen) const;
    // The ray from the camera through a screen point: origin on the near plane, unit direction.
    void ScreenPointToRay(const glm::vec2& screen, glm::vec3& origin, glm::vec3& direction) const;

    bool drawsLayer(int layer) const { return layer >= 0 && layer < 32 && (cullingMask >> layer) & 1u; }

    // The first active camera tagged "MainCamera", else the first drawing to the screen.
    static Camera* main();
    // Every enabled camera on an active object.
    static const std::vector<Camera*>& allCameras();

    void OnEnable() override;
    void OnDisable() override;
    static void ResetStatics();
};

}  // namespace eng
