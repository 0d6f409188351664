// Frame time of a match-sized scene at 800 x 480 on the GL device in use
// (Mesa's software renderer here): two jointed figures of about 20 parts, a
// court with its lines and net, four stands of spectators, the ball with its
// trail and blob shadows, under the sky. Each frame ends with glFinish so the
// figure is the whole cost of drawing, not just of queueing commands.
#include <GLES3/gl3.h>
#include <benchmark/benchmark.h>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/anim/Animator.h"
#include "engine/anim/Skeleton.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/GlDevice.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/TrailRenderer.h"

using namespace eng;

namespace {

// Builds a fixed tennis scene from generated meshes and times how long the engine takes to run and
// draw one frame of it. BuildScene fills the shared World through the other builders, and
// BM_MatchFrame steps that World by a constant 1/60 s, so the motion depends on the number of
// frames and not on the machine's speed. The GL device is opened before the scene is built and
// closed only after the World is cleared.
glm::mat4 At(float x, float y, float z) { return glm::translate(glm::mat4(1.f), {x, y, z}); }

// Everything goes into one mesh that carries its own colours, so a single renderer with a plain
// white material draws it. The flat layers lie at -0.01, 0 and 0.005, because at equal heights
// they would fight over depth and flicker.
void BuildCourt() {
    auto court = std::make_shared<Mesh>();
    MeshBuilder::AddPlane(*court, 40.f, 60.f, At(0.f, -0.01f, 13.8f), {0.25f, 0.5f, 0.3f, 1.f});
    MeshBuilder::AddPlane(*court, 10.97f, 23.77f, At(0.f, 0.f, 13.8f), {0.2f, 0.35f, 0.65f, 1.f});
    const glm::vec4 white(1.f);
    for (float x : {-5.485f, -4.115f, 4.115f, 5.485f})
        MeshBuilder::AddLine(*court, {x, 0.005f, 1.9f}, {x, 0.005f, 25.7f}, 0.05f, {0, 1, 0}, white);
    // The service lines lie 6.4 m either side of the net at z 13.8, giving 7.4 and 20.2.
    for (float z : {1.9f, 7.4f, 20.2f, 25.7f})
        MeshBuilder::AddLine(*court, {-5.485f, 0.005f, z}, {5.485f, 0.005f, z}, 0.05f, {0, 1, 0}, white);
    MeshBuilder::AddBox(*court, {12.8f, 0.9f, 0.02f}, At(0.f, 0.45f, 13.8f), {0.1f, 0.1f, 0.1f, 1.f});
    MeshBuilder::AddBox(*court, {12.8f, 0.06f, 0.04f}, At(0.f, 0.9f, 13.8f), white);
    for (float x : {-6.4f, 6.4f}) MeshBuilder::AddCylinder(*court, 0.05f, 1.07f, 8, At(x, 0.535f, 13.8f));
    // Boards 0 to 11 stand at z -4, the rest at z 31; board 13 is at x -18 + 3 * 1 = -15. Red ends
    // at 0.2 + 0.03 * 23 = 0.89.
    for (int i = 0; i < 24; ++i)  // advertising boards
        MeshBuilder::AddBox(*court, {3.f, 0.9f, 0.1f}, At(-18.f + 3.f * (i % 12), 0.45f, i < 12 ? -4.f : 31.f),
                            {0.2f + 0.03f * i, 0.3f, 0.6f, 1.f});
    GameObject::Create("court")->AddComponent<MeshRenderer>(court, Material::Make(glm::vec4(1.f)));
}

// Each stand is one mesh of 8 steps and 320 spectators, its rows rising towards local +z. The
// constant seed restarts the same random sequence for the shirts on each call.
void BuildStands() {
    Random::InitState(7);
    for (int side = 0; side < 4; ++side) {
        auto stand = std::make_shared<Mesh>();
        for (int row = 0; row < 8; ++row) {
            MeshBuilder::AddBox(*stand, {36.f, 0.5f, 0.9f}, At(0.f, 0.25f + 0.5f * row, 0.9f * row), {0.55f, 0.55f, 0.6f, 1.f});
            for (int seat = 0; seat < 40; ++seat) {
                glm::vec4 shirt(Random::value(), Random::value(), Random::value(), 1.f);
                glm::mat4 p = At(-17.5f + 0.9f * seat, 0.75f + 0.5f * row, 0.9f * row);
                MeshBuilder::AddBox(*stand, {0.45f, 0.5f, 0.3f}, p, shirt);
                MeshBuilder::AddSphere(*stand, 0.13f, 6, 4, p * At(0.f, 0.4f, 0.f), {0.9f, 0.75f, 0.6f, 1.f});
            }
        }
        auto* o = GameObject::Create("stand");
        // Places and turns pair up by index. Each turn points local +z away from the court so that
        // the rows climb outwards: 180 degrees sends it to -z for the stand at z -7.
        const glm::vec3 places[] = {{0, 0, -7}, {0, 0, 35}, {-12, 0, 14}, {12, 0, 14}};
        const float turns[] = {180.f, 0.f, -90.f, 90.f};
        o->transform.localPosition = places[side];
        o->transform.SetLocalEulerAngles({0.f, turns[side], 0.f});
        o->AddComponent<MeshRenderer>(stand, Material::Make(glm::vec4(1.f)));
    }
}

// Joints are declared first, Build then makes them under the root, and the parts hang on the
// results. The index from Add serves as parent for later joints and as position in joints, so a
// parent is added before its children. Offsets are relative to the parent: the head sits at 1 +
// 0.25 + 0.45 = 1.7.
void BuildFigure(const glm::vec3& at) {
    Skeleton s;
    int hips = s.Add("Hips", -1, {0.f, 1.f, 0.f});
    int spine = s.Add("Spine", hips, {0.f, 0.25f, 0.f});
    int head = s.Add("Head", spine, {0.f, 0.45f, 0.f});
    int arms[2], fores[2], legs[2], shins[2];
    for (int k = 0; k < 2; ++k) {
        float side = k ? 1.f : -1.f;
        arms[k] = s.Add(k ? "ArmR" : "ArmL", spine, {0.22f * side, 0.38f, 0.f});
        fores[k] = s.Add(k ? "ForeR" : "ForeL", arms[k], {0.f, -0.3f, 0.f});
        legs[k] = s.Add(k ? "LegR" : "LegL", hips, {0.1f * side, -0.05f, 0.f});
        shins[k] = s.Add(k ? "ShinR" : "ShinL", legs[k], {0.f, -0.45f, 0.f});
    }
    auto* root = GameObject::Create("figure");
    root->transform.localPosition = at;
    auto joints = s.Build(*root);
    auto skin = Material::Make({0.9f, 0.72f, 0.58f, 1.f});
    auto shirt = Material::Make({0.9f, 0.9f, 0.95f, 1.f});
    auto shorts = Material::Make({0.1f, 0.15f, 0.4f, 1.f});
    // One capsule mesh is shared by six parts: both upper arms, forearms and shins.
    auto limb = MeshBuilder::Capsule(0.06f, 0.32f, 8);
    Skeleton::AttachPart(*joints[hips], "pelvis", MeshBuilder::Box({0.3f, 0.2f, 0.18f}), shorts, {0.f, 0.f, 0.f});
    Skeleton::AttachPart(*joints[spine], "torso", MeshBuilder::Box({0.36f, 0.45f, 0.2f}), shirt, {0.f, 0.2f, 0.f});
    Skeleton::AttachPart(*joints[head], "head", MeshBuilder::Sphere(0.11f, 12, 8), skin, {0.f, 0.1f, 0.f});
    Skeleton::AttachPart(*joints[head], "hair", MeshBuilder::Sphere(0.115f, 12, 6), shorts, {0.f, 0.13f, -0.01f});
    Skeleton::AttachPart(*joints[head], "cap", MeshBuilder::Cylinder(0.12f, 0.06f, 12), shirt, {0.f, 0.2f, 0.f});
    Skeleton::AttachPart(*joints[spine], "neck", MeshBuilder::Cylinder(0.05f, 0.1f, 8), skin, {0.f, 0.43f, 0.f});
    for (int k = 0; k < 2; ++k) {
        Skeleton::AttachPart(*joints[arms[k]], "upper", limb, shirt, {0.f, -0.15f, 0.f});
        Skeleton::AttachPart(*joints[fores[k]], "lower", limb, skin, {0.f, -0.15f, 0.f});
        Skeleton::AttachPart(*joints[fores[k]], "hand", MeshBuilder::Sphere(0.05f, 8, 6), skin, {0.f, -0.32f, 0.f});
        Skeleton::AttachPart(*joints[legs[k]], "thigh", MeshBuilder::Capsule(0.08f, 0.45f, 8), shorts, {0.f, -0.22f, 0.f});
        Skeleton::AttachPart(*joints[shins[k]], "shin", limb, skin, {0.f, -0.2f, 0.f});
        Skeleton::AttachPart(*joints[shins[k]], "shoe", MeshBuilder::Box({0.1f, 0.08f, 0.26f}), shirt, {0.f, -0.42f, 0.05f});
        Skeleton::AttachPart(*joints[shins[k]], "sock", MeshBuilder::Cylinder(0.055f, 0.08f, 8), shirt, {0.f, -0.35f, 0.f});
    }
    Skeleton::AttachPart(*joints[fores[1]], "racket", MeshBuilder::Cylinder(0.015f, 0.3f, 6), shorts, {0.f, -0.45f, 0.f});
    Skeleton::AttachPart(*joints[fores[1]], "face", MeshBuilder::Cylinder(0.13f, 0.02f, 14), shirt, {0.f, -0.75f, 0.f}, {90.f, 0.f, 0.f});
    // The shadow hangs on the root and not on a joint, so swinging limbs do not tilt it, and its
    // 0.01 clears the court lines at 0.005.
    auto shadow = GameObject::Create("shadow", root);
    shadow->transform.localPosition = {0.f, 0.01f, 0.f};
    shadow->AddComponent<MeshRenderer>(MeshBuilder::Plane(0.9f, 0.9f), Material::MakeBlobShadow());

    auto controller = std::make_shared<AnimatorController>();
    // Left arm and right leg swing together against the other pair. The keys at 0 and 0.6 are
    // equal, so the loop closes without a jump. Forearms and shins have no keys and are carried by
    // their parents.
    auto run = std::make_shared<AnimationClip>("run", 0.6f, WrapMode::Loop);
    for (const char* j : {"ArmL", "LegR"}) {
        run->AddRotation(j, 0.f, {-35.f, 0.f, 0.f});
        run->AddRotation(j, 0.3f, {35.f, 0.f, 0.f});
        run->AddRotation(j, 0.6f, {-35.f, 0.f, 0.f});
    }
    for (const char* j : {"ArmR", "LegL"}) {
        run->AddRotation(j, 0.f, {35.f, 0.f, 0.f});
        run->AddRotation(j, 0.3f, {-35.f, 0.f, 0.f});
        run->AddRotation(j, 0.6f, {35.f, 0.f, 0.f});
    }
    run->AddRootOffset(0.f, {0.f, 0.f, 0.f});
    run->AddRootOffset(0.15f, {0.f, 0.04f, 0.f});
    run->AddRootOffset(0.3f, {0.f, 0.f, 0.f});
    controller->AddClipAndState(run);
    root->AddComponent<Animator>(controller)->Play("run", 0.f);
}

// The ball flies back and forth over the net.
struct Flight : Component {
    float t = 0.f;
    // Adds the same 1/60 s that BM_MatchFrame passes to RunFrame; changing only one of them would
    // put ball and runners out of step. Over the net s is 0, so the cosine term is 1 and the
    // height 2.5, well above the tape.
    void Update() override {
        t += 1.f / 60.f;
        float s = std::sin(t * 1.3f);
        transform().localPosition = {2.f * s, 1.f + 1.5f * std::abs(std::cos(t * 2.6f)), 13.8f + 10.f * s};
    }
};

void BuildScene() {
    BuildCourt();
    BuildStands();
    BuildFigure({0.5f, 0.f, 24.f});
    BuildFigure({-1.f, 0.f, 3.f});
    auto* ball = GameObject::Create("ball");
    ball->AddComponent<MeshRenderer>(MeshBuilder::Sphere(0.034f, 12, 8), Material::Make({0.85f, 1.f, 0.2f, 1.f}));
    ball->AddComponent<TrailRenderer>();
    ball->AddComponent<Flight>();
    auto* camera = GameObject::Create("camera");
    camera->tag = "MainCamera";
    camera->transform.localPosition = {0.f, 7.f, 33.f};
    camera->transform.LookAt({0.f, 0.f, 13.f});
    camera->AddComponent<Camera>()->fieldOfView = 45.f;
}

void BM_MatchFrame(benchmark::State& state) {
    GlDevice::Options options;
    options.width = 800;
    options.height = 480;
    options.offscreen = true;
    if (!GlDevice::Open(options)) {
        state.SkipWithError("no offscreen GL ES 3.0");
        return;
    }
    RenderSystem::Instance();
    BuildScene();
    for (int i = 0; i < 10; ++i) World::Instance().RunFrame(1.f / 60.f);  // uploads and first-frame work
    // Drains the warm-up's commands, or the first timed frame would wait for them too.
    glFinish();
    for (auto _ : state) {
        World::Instance().RunFrame(1.f / 60.f);
        glFinish();
    }
    // These counts describe the last frame alone, not a sum or mean over the loop.
    const RenderSystem::Stats& stats = RenderSystem::Instance().lastFrame();
    state.counters["draws"] = stats.drawCalls;
    state.counters["triangles"] = stats.triangles;
    // The library calls this function repeatedly, to settle the iteration count and for the
    // repetitions; objects left behind would add to the next call's scene.
    World::Instance().Clear();
    GlDevice::Close();
}
BENCHMARK(BM_MatchFrame)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
