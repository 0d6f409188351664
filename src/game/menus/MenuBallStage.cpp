/*
 * Builds the whole stage once, as children of the given screen. A camera high above the menu scene
 * draws three balls and their backdrops, and RenderTextureUITexture links that camera to a raw
 * image the size of the canvas. The turning itself is left to the tennisRotate on each ball, which
 * is handed the camera, the backdrop and a number.
 */
#include "game/menus/MenuBallStage.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "engine/ui/UiCanvas.h"
#include "engine/ui/UiRawImage.h"
#include "game/menus/RenderTextureUITexture.h"
#include "game/menus/tennisRotate.h"

namespace game {
namespace {

constexpr glm::vec3 kEye{0.f, 300.f, 0.f};  // far from anything else of the menu scene
constexpr float kBallRadius = 0.6f;
constexpr float kPlaneBehind = 1.f;

// A yellow-green ball with two crossing white seams, so that its turning shows.
std::shared_ptr<eng::Mesh> BallMesh() {
    auto mesh = std::make_shared<eng::Mesh>();
    eng::MeshBuilder::AddSphere(*mesh, kBallRadius, 20, 14, glm::mat4(1.f), {0.85f, 1.f, 0.2f, 1.f});
    const glm::mat4 tilt = glm::rotate(glm::mat4(1.f), glm::radians(70.f), glm::vec3(1.f, 0.f, 0.f));
    // One seam lies straight and the other is tilted by 70 degrees. Their radius of 0.609 is just
    // over the ball's 0.6, so the bands show above the surface instead of being buried in it.
    for (const glm::mat4& place : {glm::mat4(1.f), tilt})
        eng::MeshBuilder::AddCylinder(*mesh, kBallRadius * 1.015f, kBallRadius * 0.08f, 24, place);
    return mesh;
}

}  // namespace

void MenuBallStage::Build(eng::GameObject* screen) {
    eng::GameObject* stage = eng::GameObject::Create("BallStage", screen);
    auto* picture = stage->AddComponent<eng::UiRawImage>();
    // Exactly the canvas, so that the camera's pixels are the screen's.
    picture->size = eng::UiCanvas::Size();
    // The picture covers the full canvas and would otherwise catch touches meant for the buttons.
    picture->raycastTarget = false;

    eng::GameObject* eye = eng::GameObject::Create("BallCamera", stage);
    eye->transform.SetPosition(kEye);
    auto* camera = eye->AddComponent<eng::Camera>();
    camera->clearFlags = eng::Camera::Clear::SolidColor;
    camera->backgroundColor = glm::vec4(0.f);  // the menu shows through around the balls
    // A mask holding only bit 9: a renderer of this stage left on another layer would not appear
    // in the picture.
    camera->cullingMask = 1u << kLayer;
    camera->depth = -20.f;
    camera->fieldOfView = 30.f;  // narrow, so the balls near the edges stay round
    camera->minAspect = eng::UiCanvas::kReferenceWidth / eng::UiCanvas::kReferenceHeight;  // they keep to the layout
    auto* target = eye->AddComponent<RenderTextureUITexture>();
    // The target is sized in screen pixels, while the picture above is sized in canvas units.
    target->width = eng::Screen::width;
    target->height = eng::Screen::height;
    target->renderCamera = camera;
    target->uiTexture = picture;

    // The three balls share one mesh but get a material each; the backdrops share a single
    // material, so a change to it shows on all three.
    const std::shared_ptr<eng::Mesh> ball = BallMesh();
    auto backdrop = eng::Material::MakeBlobShadow(0.45f);
    backdrop->doubleSided = true;
    for (int n = 1; n <= 3; ++n) {
        eng::GameObject* o = eng::GameObject::Create("Ball" + std::to_string(n), stage);
        o->AddComponent<eng::MeshRenderer>(ball, eng::Material::Make(glm::vec4(1.f)))->layer = kLayer;
        eng::GameObject* plane = eng::GameObject::Create("Plane" + std::to_string(n), stage);
        // One unit further from the eye than tennisRotate::kDepth, looking down -z, which leaves
        // room in front for a ball at that depth.
        plane->transform.SetPosition(kEye - glm::vec3(0.f, 0.f, tennisRotate::kDepth + kPlaneBehind));
        plane->AddComponent<eng::MeshRenderer>(eng::MeshBuilder::Quad(kBallRadius * 3.f, kBallRadius * 3.f), backdrop)
            ->layer = kLayer;
        auto* spin = o->AddComponent<tennisRotate>();
        spin->cam = camera;
        spin->plane = plane;
        // Numbers run from 1 to 3, matching the object names, not from 0.
        spin->currentNum = n;
    }
}

}  // namespace game
