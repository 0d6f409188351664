/*
 * Keeps the recent path of a moving object in a ring of points and turns it into a camera-facing
 * strip. LateUpdate drops points that are too old, then records the current position at head_.
 * BuildRibbon reads the points back from newest to oldest and refills the one ribbon_ mesh, so
 * each call replaces the result of the call before. Enabling clears the points and adds the
 * component to RenderSystem; disabling removes it.
 */
#include "engine/render/TrailRenderer.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Image.h"
#include "engine/render/RenderSystem.h"

namespace eng {
namespace {
std::shared_ptr<Material> DefaultTrailMaterial() {
    auto m = Material::Make(glm::vec4(1.f), nullptr, Material::Shading::Unlit);
    m->name = "Trail";
    m->blend = Material::Blend::Alpha;
    m->doubleSided = true;
    return m;
}
glm::u8vec4 ToBytes(const glm::vec4& c) {
    return {Image::ToByte(c.r), Image::ToByte(c.g), Image::ToByte(c.b), Image::ToByte(c.a)};
}
}  // namespace

TrailRenderer::TrailRenderer() : material(DefaultTrailMaterial()) {
    // Two vertices per point and six indices per gap between points: at most 128 and 378, so
    // refilling never outgrows this room.
    ribbon_.vertices.reserve(kMaxPoints * 2);
    ribbon_.indices.reserve(kMaxPoints * 6);
}

void TrailRenderer::Clear() { count_ = 0; }

glm::vec3 TrailRenderer::GetPosition(int i) const {
    if (i < 0 || i >= count_) return glm::vec3(0.f);
    // Adding kMaxPoints keeps the index from going negative: with head_ 2 and i 5 the slot is 61.
    return points_[(head_ - i + kMaxPoints) % kMaxPoints].position;
}

void TrailRenderer::OnEnable() {
    Clear();
    RenderSystem::Instance().Add(this);
}

void TrailRenderer::OnDisable() { RenderSystem::Instance().Remove(this); }

void TrailRenderer::Expire(double now) {
    while (count_ > 0) {
        const Point& oldest = points_[(head_ - (count_ - 1) + kMaxPoints) % kMaxPoints];
        // Points are stored in time order, so the first one young enough ends the search.
        if (now - oldest.time <= time) break;
        --count_;
    }
}

void TrailRenderer::LateUpdate() {
    const double now = Time::time();
    // Runs even when not emitting, so a stopped trail still dies away.
    Expire(now);
    if (!emitting) return;
    const glm::vec3 p = transform().position();
    if (count_ > 0 && glm::distance(points_[head_].position, p) < minVertexDistance) return;
    head_ = (head_ + 1) % kMaxPoints;
    points_[head_] = Point{p, now};
    // Once the ring is full, the new point has overwritten the oldest and the count stays at 64.
    count_ = std::min(count_ + 1, kMaxPoints);
}

Mesh& TrailRenderer::BuildRibbon(const glm::vec3& eye) {
    ribbon_.vertices.clear();
    ribbon_.indices.clear();
    if (count_ >= 2) {
        const double now = Time::time();
        for (int i = 0; i < count_; ++i) {
            glm::vec3 p = GetPosition(i);
            // The last point has no older neighbour and borrows the gap before it. Both forms run
            // from newer to older, so the sides don't swap.
            glm::vec3 along = i + 1 < count_ ? GetPosition(i + 1) - p : p - GetPosition(i - 1);
            glm::vec3 side = glm::cross(along, eye - p);
            float len = glm::length(side);
            // The cross product vanishes when points coincide or the path runs straight at the
            // eye; the ribbon then pinches to no width instead of dividing by zero.
            side = len > 1e-9f ? side / len : glm::vec3(0.f);
            // Age runs from 0 (new) to 1 (expiring). With the default settings a point 0.1 s old
            // has age 0.4, so the width there is 0.042.
            float age = time > 0.f ? std::clamp(static_cast<float>((now - points_[(head_ - i + kMaxPoints) % kMaxPoints].time) / time), 0.f, 1.f) : 1.f;
            float halfWidth = 0.5f * glm::mix(startWidth, endWidth, age);
            glm::u8vec4 color = ToBytes(glm::mix(startColor, endColor, age));
            // The tiny offset keeps normalize from getting a zero vector when the eye is exactly
            // at the point.
            glm::vec3 normal = glm::normalize(eye - p + glm::vec3(0.f, 1e-6f, 0.f));
            ribbon_.vertices.push_back(MeshVertex{p - side * halfWidth, normal, {age, 0.f}, color});
            ribbon_.vertices.push_back(MeshVertex{p + side * halfWidth, normal, {age, 1.f}, color});
        }
        for (uint32_t i = 0; i + 1 < static_cast<uint32_t>(count_); ++i) {
            uint32_t a = 2 * i, b = a + 1, c = a + 3, d = a + 2;
            // Front faces wind clockwise towards the eye, so any material shows the ribbon.
            const glm::vec3& pa = ribbon_.vertices[a].position;
            glm::vec3 n = glm::cross(ribbon_.vertices[b].position - pa, ribbon_.vertices[c].position - pa);
            if (glm::dot(n, eye - pa) < 0.f) std::swap(b, d);
            ribbon_.indices.insert(ribbon_.indices.end(), {a, b, c, a, c, d});
        }
    }
    ribbon_.MarkChanged();
    return ribbon_;
}

}  // namespace eng
