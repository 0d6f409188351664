/*
 * Turns the lists of enabled renderers and trails into GL draws once per frame. OnRender orders
 * the cameras and hands each active one to RenderCamera, which clears its target, has Collect cull
 * and sort what it sees into the opaque and transparent lists, and passes those to the mesh pass
 * with the sky in between. The lists are shared scratch space, refilled for each camera, so their
 * items hold good just until the next Collect. For targets cleared to transparent black, the area
 * drawn is noted so that the next clear can be limited to it.
 */
#include "engine/render/RenderSystem.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/StaticReset.h"
#include "engine/render/Camera.h"
#include "engine/render/GlDevice.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/TrailRenderer.h"

namespace eng {
namespace {
bool gSuspended = false;
const bool kRegistered = RegisterStaticReset(&RenderSystem::ResetStatics);

// The six planes of a view-projection, each as (normal, distance) with the
// inside where dot(n, p) + d >= 0.
void FrustumPlanes(const glm::mat4& m, glm::vec4 planes[6]) {
    // glm stores columns, so m[column][row] gathers a row here. A point is inside the left plane
    // when -w <= x in clip space, that is (row3 + row0) . p >= 0; the other five follow in the
    // same way.
    glm::vec4 row0(m[0][0], m[1][0], m[2][0], m[3][0]);
    glm::vec4 row1(m[0][1], m[1][1], m[2][1], m[3][1]);
    glm::vec4 row2(m[0][2], m[1][2], m[2][2], m[3][2]);
    glm::vec4 row3(m[0][3], m[1][3], m[2][3], m[3][3]);
    planes[0] = row3 + row0;
    planes[1] = row3 - row0;
    planes[2] = row3 + row1;
    planes[3] = row3 - row1;
    planes[4] = row3 + row2;
    planes[5] = row3 - row2;
    // Dividing by the normal's length turns plane values into world distances, which SphereVisible
    // compares with a radius. The lower bound avoids a division by zero for a degenerate matrix.
    for (int i = 0; i < 6; ++i) planes[i] /= std::max(glm::length(glm::vec3(planes[i])), 1e-12f);
}

// Rejects a sphere lying wholly outside one plane. With plane (1, 0, 0, 5) and centre x = -7 the
// distance is -2: radius 3 stays, radius 1 goes. A sphere just outside a frustum corner may still
// pass, which costs a draw but loses nothing.
bool SphereVisible(const glm::vec4 planes[6], const glm::vec3& c, float r) {
    for (int i = 0; i < 6; ++i)
        if (glm::dot(glm::vec3(planes[i]), c) + planes[i].w < -r) return false;
    return true;
}

// The pixels of a width x height target that a sphere may cover, with a
// pixel to spare for rounding; false when part of it is behind the eye.
bool SphereBox(const glm::mat4& viewProjection, const glm::vec3& centre, float radius, int width, int height,
               CoveredArea::Box& out) {
    // The corners of the cube around the sphere hold its picture between them.
    glm::vec2 lo(1e30f), hi(-1e30f);
    for (int i = 0; i < 8; ++i) {
        const glm::vec3 corner = centre + radius * glm::vec3(i & 1 ? 1.f : -1.f, i & 2 ? 1.f : -1.f, i & 4 ? 1.f : -1.f);
        const glm::vec4 clip = viewProjection * glm::vec4(corner, 1.f);
        // Dividing by a w of zero or less would mirror or blow up the corner, so no box can be
        // given and the caller marks the whole target.
        if (clip.w <= 1e-6f) return false;
        const glm::vec2 ndc = glm::vec2(clip) / clip.w;
        lo = glm::min(lo, ndc);
        hi = glm::max(hi, ndc);
    }
    const glm::vec2 size(static_cast<float>(width), static_cast<float>(height));
    // Maps -1..1 to pixels, then widens and clamps to the target. On a width of 200, ndc -0.5..0.5
    // becomes 50..150 and, with the spare pixel, 49..151. A sphere off to one side collapses to an
    // empty box at the edge.
    lo = glm::clamp((lo * 0.5f + 0.5f) * size - 1.f, glm::vec2(0.f), size);
    hi = glm::clamp((hi * 0.5f + 0.5f) * size + 1.f, glm::vec2(0.f), size);
    out = {static_cast<int>(std::floor(lo.x)), static_cast<int>(std::floor(lo.y)), static_cast<int>(std::ceil(hi.x)),
           static_cast<int>(std::ceil(hi.y))};
    return true;
}

void ClearScreen() {
    GlDevice::BindScreen();
    const glm::vec3& c = RenderSettings::skyHorizonColor;
    glClearColor(c.r, c.g, c.b, 1.f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

// A target cleared to transparent black last time holds nothing outside what
// was drawn since: clearing that part alone leaves it as a full clear would,
// and the renderer has nothing to do for the rest.
void ClearWhereDrawn(const CoveredArea& drawn) {
    // Relies on the caller having set the clear colour and enabled depth writes. With no boxes
    // noted, the loop below clears nothing.
    if (drawn.whole()) {
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        return;
    }
    // glClear obeys the scissor, which confines it to each box; the test must be off again
    // afterwards or the camera's own draws would be cut to the last box.
    glEnable(GL_SCISSOR_TEST);
    for (int i = 0; i < drawn.count(); ++i) {
        const CoveredArea::Box& b = drawn.box(i);
        glScissor(b.x0, b.y0, b.x1 - b.x0, b.y1 - b.y0);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }
    glDisable(GL_SCISSOR_TEST);
}

template <class T>
void Erase(std::vector<T*>& list, T* item) {
    // Keeps the order of the remaining entries, which decides ties in the sort, and does nothing
    // when the item is not listed.
    list.erase(std::remove(list.begin(), list.end(), item), list.end());
}
}  // namespace

RenderSystem::RenderSystem() {
    // The lists are cleared rather than freed between cameras, so their capacity stays and later
    // frames seldom allocate.
    opaque_.reserve(1024);
    transparent_.reserve(256);
    cameras_.reserve(8);
}

RenderSystem& RenderSystem::Instance() {
    // The outer static runs the lambda once, so the system joins the World a single time however
    // often Instance is called.
    static RenderSystem* system = [] {
        static RenderSystem instance;
        World::Instance().AddSystem(&instance);
        return &instance;
    }();
    return *system;
}

namespace {
// Joins the frame at start-up, never from inside a system's callback (which
// would change the list being walked).
const bool kInstalled = (RenderSystem::Instance(), true);
}  // namespace

void RenderSystem::SetSuspended(bool suspended) { gSuspended = suspended; }
void RenderSystem::ResetStatics() { gSuspended = false; }
bool RenderSystem::drawing() { return GlDevice::isOpen() && !gSuspended; }

void RenderSystem::Add(MeshRenderer* r) {
    // A renderer listed twice would be drawn twice, so adding it again is ignored.
    if (std::find(renderers_.begin(), renderers_.end(), r) == renderers_.end()) renderers_.push_back(r);
}
void RenderSystem::Remove(MeshRenderer* r) { Erase(renderers_, r); }
void RenderSystem::Add(TrailRenderer* t) {
    if (std::find(trails_.begin(), trails_.end(), t) == trails_.end()) trails_.push_back(t);
}
void RenderSystem::Remove(TrailRenderer* t) { Erase(trails_, t); }

void RenderSystem::OnRender() {
    // Leaves before the counters are reset, so lastFrame() goes on reporting the last frame that
    // was drawn.
    if (!drawing()) return;
    stats_ = Stats{};
    meshPass_.ResetCounts();
    // Works on a copy, so sorting does not disturb the camera class's own list.
    cameras_.assign(Camera::allCameras().begin(), Camera::allCameras().end());
    // Insertion sort: stable, and no temporary buffer in the frame.
    auto before = [](const Camera* a, const Camera* b) {
        // Target cameras go first so that their textures are ready when a screen camera shows
        // them. A target camera of depth 5 and screen cameras of depth 1 and 0 are drawn as
        // target, 0, 1.
        bool at = a->targetTexture != nullptr, bt = b->targetTexture != nullptr;
        if (at != bt) return at;
        return a->depth < b->depth;
    };
    for (size_t i = 1; i < cameras_.size(); ++i)
        for (size_t j = i; j > 0 && before(cameras_[j], cameras_[j - 1]); --j) std::swap(cameras_[j], cameras_[j - 1]);
    bool screenDrawn = false;
    for (Camera* camera : cameras_) {
        if (!camera->isActiveAndEnabled()) continue;
        if (!camera->targetTexture && !screenDrawn) {
            // Whatever the first screen camera clears, nothing of the last frame may show through.
            ClearScreen();
            screenDrawn = true;
        }
        RenderCamera(*camera);
        ++stats_.cameras;
    }
    // Systems that draw after this one expect the screen to be bound, even when the last camera
    // drew into a target. With no screen camera the old picture still has to be cleared.
    if (screenDrawn)
        GlDevice::BindScreen();
    else
        ClearScreen();
    stats_.drawCalls = meshPass_.drawCalls();
    stats_.triangles = meshPass_.triangles();
}

void RenderSystem::RenderCamera(Camera& camera) {
    if (camera.targetTexture) {
        if (!camera.targetTexture->Bind()) return;
    } else {
        GlDevice::BindScreen();
    }
    const glm::mat4 viewProjection = camera.viewProjection();
    const glm::vec3 eye = camera.transform().position();
    // glClear leaves depth untouched while depth writes are off, so they are enabled before any of
    // the clears below.
    glDepthMask(GL_TRUE);
    switch (camera.clearFlags) {
        case Camera::Clear::Skybox:
            glClear(GL_DEPTH_BUFFER_BIT);  // the sky fills what the opaque pass leaves
            break;
        case Camera::Clear::SolidColor: {
            const glm::vec4& c = camera.backgroundColor;
            glClearColor(c.r, c.g, c.b, c.a);
            // The partial clear holds just for transparent black, the state the area's record is
            // based on, and for targets, since the screen has no such record.
            if (c == glm::vec4(0.f) && camera.targetTexture)
                ClearWhereDrawn(camera.targetTexture->texture()->drawnArea());
            else
                glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
            break;
        }
        case Camera::Clear::Depth:
            glClear(GL_DEPTH_BUFFER_BIT);
            break;
        case Camera::Clear::Nothing:
            break;
    }
    // The clear above reads the area noted last time, and DrawnAreaToNote empties it for this
    // camera, so it must come after the clear.
    Collect(camera, viewProjection, eye, DrawnAreaToNote(camera));
    meshPass_.Begin(viewProjection);
    for (const Item& item : opaque_)
        meshPass_.Draw(*item.mesh, item.firstIndex, item.indexCount, *item.material, item.model);
    if (camera.clearFlags == Camera::Clear::Skybox) {
        // Drawn after the opaque pass at the far plane, the sky shades only the pixels left uncovered.
        meshPass_.End();
        skyPass_.Draw(viewProjection, eye);
        meshPass_.Begin(viewProjection);
    }
    for (const Item& item : transparent_)
        meshPass_.Draw(*item.mesh, item.firstIndex, item.indexCount, *item.material, item.model);
    meshPass_.End();
}

CoveredArea* RenderSystem::DrawnAreaToNote(const Camera& camera) {
    if (!camera.targetTexture) return nullptr;
    CoveredArea& area = camera.targetTexture->texture()->drawnArea();
    // Only a clear to transparent black leaves nothing outside what is drawn now.
    if (camera.clearFlags != Camera::Clear::SolidColor || camera.backgroundColor != glm::vec4(0.f)) {
        // Older content may remain or the background covers everything, so the next partial clear
        // must take in the full target.
        area.SetWhole();
        return nullptr;
    }
    area.SetEmpty();
    return &area;
}

void RenderSystem::Collect(const Camera& camera, const glm::mat4& viewProjection, const glm::vec3& eye,
                           CoveredArea* drawnArea) {
    opaque_.clear();
    transparent_.clear();
    glm::vec4 planes[6];
    FrustumPlanes(viewProjection, planes);
    const int width = camera.pixelWidth(), height = camera.pixelHeight();
    auto noteSphere = [&](const glm::vec3& centre, float radius) {
        // Once the area is whole, further boxes add nothing.
        if (!drawnArea || drawnArea->whole()) return;
        CoveredArea::Box box;
        if (SphereBox(viewProjection, centre, radius, width, height, box))
            drawnArea->Add(box);
        else
            drawnArea->SetWhole();
    };
    for (MeshRenderer* r : renderers_) {
        Mesh* mesh = r->mesh.get();
        if (!mesh || mesh->indices.empty() || !camera.drawsLayer(r->layer) || !r->isActiveAndEnabled()) continue;
        const glm::mat4 model = r->transform().localToWorld();
        const glm::vec3 centre = glm::vec3(model * glm::vec4(mesh->boundsCenter(), 1.f));
        // The longest axis keeps the sphere around a mesh scaled unevenly: scale (1, 3, 2) with
        // radius 2 gives 6.
        const float scale = std::max({glm::length(glm::vec3(model[0])), glm::length(glm::vec3(model[1])),
                                      glm::length(glm::vec3(model[2]))});
        if (!SphereVisible(planes, centre, mesh->boundsRadius() * scale)) continue;
        noteSphere(centre, mesh->boundsRadius() * scale);
        const float distance = glm::distance(centre, eye);
        const int subMeshes = mesh->subMeshCount();
        for (int i = 0; i < subMeshes; ++i) {
            // With two materials and four sub-meshes, sub-mesh 0 takes the first and 1, 2 and 3
            // take the second. An entry may itself be null, which the check below turns into the
            // default.
            const Material* material = r->materials.empty() ? Material::Default().get()
                                       : i < static_cast<int>(r->materials.size()) ? r->materials[i].get()
                                                                                   : r->materials.back().get();
            if (!material) material = Material::Default().get();
            const Mesh::SubMesh range = mesh->subMesh(i);
            auto& list = material->transparent() ? transparent_ : opaque_;
            // Neighbouring sub-meshes with one material are one draw (merged static sets).
            if (!list.empty() && list.back().mesh == mesh && list.back().material == material &&
                list.back().firstIndex + list.back().indexCount == range.firstIndex && list.back().model == model) {
                // Index ranges [0, 300) and [300, 450) become one item of 450 indices. The model
                // is compared too, because another renderer may share the mesh at a different
                // place.
                list.back().indexCount += range.indexCount;
                continue;
            }
            list.push_back(Item{mesh, range.firstIndex, range.indexCount, material, model, distance,
                                static_cast<int>(list.size())});
        }
    }
    for (TrailRenderer* t : trails_) {
        // A ribbon needs two points to have any length.
        if (!t->isActiveAndEnabled() || !camera.drawsLayer(t->layer) || t->positionCount() < 2) continue;
        Mesh& ribbon = t->BuildRibbon(eye);
        if (ribbon.indices.empty()) continue;
        noteSphere(ribbon.boundsCenter(), ribbon.boundsRadius());
        const Material* material = t->material ? t->material.get() : Material::Default().get();
        // The ribbon's points are already in world space, hence the identity model. The item
        // points at the trail's own mesh, built for this eye, so it has to be drawn before the
        // trail builds another.
        transparent_.push_back(Item{&ribbon, 0, static_cast<uint32_t>(ribbon.indices.size()), material, glm::mat4(1.f),
                                    glm::distance(ribbon.boundsCenter(), eye),
                                    static_cast<int>(transparent_.size())});
    }
    // std::sort works in place (no per-frame buffer); the sequence makes it stable.
    std::sort(opaque_.begin(), opaque_.end(), [](const Item& a, const Item& b) {
        // Ordering by address has no meaning beyond putting equal materials side by side, which
        // lets the mesh pass skip repeated state changes.
        return a.material != b.material ? a.material < b.material : a.sequence < b.sequence;
    });
    std::sort(transparent_.begin(), transparent_.end(), [](const Item& a, const Item& b) {
        // Blending needs what lies behind to be drawn first. Sub-meshes of one renderer share a
        // distance, so the sequence decides between them.
        return a.distance != b.distance ? a.distance > b.distance : a.sequence < b.sequence;
    });
}

}  // namespace eng
