/*
 * Stores placement relative to the parent and works out world values on demand by recursing up to
 * the root. Nothing is cached, so a change to any ancestor shows at the next read, and each read
 * costs a walk up the chain. World setters convert through the parent and write only the local
 * fields.
 */
#include "engine/core/Transform.h"

#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/GameObject.h"

namespace eng {
namespace {
const Transform* ParentOf(const Transform& t) {
    GameObject* parent = t.gameObject().parent();
    return parent ? &parent->transform : nullptr;
}
float WrapDegrees(float d) {
    d = std::fmod(d, 360.f);
    return d < 0.f ? d + 360.f : d;
}
}  // namespace

glm::quat Transform::Euler(const glm::vec3& degrees) {
    glm::vec3 r = glm::radians(degrees);
    glm::quat qx = glm::angleAxis(r.x, glm::vec3(1, 0, 0));
    glm::quat qy = glm::angleAxis(r.y, glm::vec3(0, 1, 0));
    glm::quat qz = glm::angleAxis(r.z, glm::vec3(0, 0, 1));
    // The rightmost factor acts first: z, then x, then y. ToEuler relies on this order.
    return qy * qx * qz;
}

// The angles are wrapped upwards, so a turn of -30 degrees comes back as 330.
glm::vec3 Transform::ToEuler(const glm::quat& q) {
    // Inverse of Euler(): R = Ry * Rx * Rz.
    glm::mat3 m = glm::mat3_cast(glm::normalize(q));
    float sx = -m[2][1];  // row 1, column 2
    // Rounding can push the value just past 1, where asin would give NaN.
    sx = glm::clamp(sx, -1.f, 1.f);
    float x = std::asin(sx);
    float y, z;
    if (std::fabs(sx) < 0.9999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // Looking straight up or down, y and z turn about the same axis and only their combination
        // is known. It all goes into y: Euler(90, 30, 10) comes back as about (90, 20, 0).
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0.f;
    }
    return {WrapDegrees(glm::degrees(x)), WrapDegrees(glm::degrees(y)), WrapDegrees(glm::degrees(z))};
}

glm::mat4 Transform::localToWorld() const {
    // Scale is applied first, then rotation, then translation, so localPosition is not affected by
    // the object's own scale.
    glm::mat4 local = glm::translate(glm::mat4(1.f), localPosition) * glm::mat4_cast(localRotation) *
                      glm::scale(glm::mat4(1.f), localScale);
    const Transform* parent = ParentOf(*this);
    return parent ? parent->localToWorld() * local : local;
}

glm::mat4 Transform::worldToLocal() const { return glm::inverse(localToWorld()); }

glm::vec3 Transform::position() const {
    const Transform* parent = ParentOf(*this);
    return parent ? parent->TransformPoint(localPosition) : localPosition;
}

void Transform::SetPosition(const glm::vec3& world) {
    const Transform* parent = ParentOf(*this);
    // Needs a parent matrix that can be inverted, so no ancestor may have a zero scale on any
    // axis.
    localPosition = parent ? parent->InverseTransformPoint(world) : world;
}

glm::quat Transform::rotation() const {
    const Transform* parent = ParentOf(*this);
    return parent ? parent->rotation() * localRotation : localRotation;
}

void Transform::SetRotation(const glm::quat& world) {
    const Transform* parent = ParentOf(*this);
    // Undoes the parent's rotation on the left, so that rotation() multiplies back to `world`.
    localRotation = parent ? glm::inverse(parent->rotation()) * world : world;
}

glm::vec3 Transform::eulerAngles() const { return ToEuler(rotation()); }
void Transform::SetEulerAngles(const glm::vec3& degrees) { SetRotation(Euler(degrees)); }
glm::vec3 Transform::localEulerAngles() const { return ToEuler(localRotation); }
void Transform::SetLocalEulerAngles(const glm::vec3& degrees) { localRotation = Euler(degrees); }

glm::vec3 Transform::lossyScale() const {
    const Transform* parent = ParentOf(*this);
    // Multiplies axis by axis and ignores rotations between the levels, so it is exact only while
    // the scaled axes stay lined up.
    return parent ? parent->lossyScale() * localScale : localScale;
}

glm::vec3 Transform::forward() const { return rotation() * glm::vec3(0, 0, 1); }
glm::vec3 Transform::right() const { return rotation() * glm::vec3(1, 0, 0); }
glm::vec3 Transform::up() const { return rotation() * glm::vec3(0, 1, 0); }

glm::vec3 Transform::TransformPoint(const glm::vec3& local) const {
    return glm::vec3(localToWorld() * glm::vec4(local, 1.f));
}
glm::vec3 Transform::InverseTransformPoint(const glm::vec3& world) const {
    return glm::vec3(worldToLocal() * glm::vec4(world, 1.f));
}
// Applies rotation only, so unlike TransformPoint the length is kept and neither scale nor
// position counts.
glm::vec3 Transform::TransformDirection(const glm::vec3& local) const { return rotation() * local; }

void Transform::Rotate(const glm::vec3& localEulerDegrees) {
    // Multiplying on the right turns about the object's own axes; on the left it would turn about
    // the parent's.
    localRotation = localRotation * Euler(localEulerDegrees);
}

void Transform::LookAt(const glm::vec3& worldTarget, const glm::vec3& worldUp) {
    glm::vec3 dir = worldTarget - position();
    // A target at the object's own position gives no direction, so the rotation is left alone.
    if (glm::dot(dir, dir) < 1e-12f) return;
    dir = glm::normalize(dir);
    glm::vec3 right = glm::cross(worldUp, dir);
    // The cross product vanishes when worldUp is parallel to the view direction, and normalising
    // it would give NaN.
    if (glm::dot(right, right) < 1e-12f) right = glm::vec3(1, 0, 0);
    right = glm::normalize(right);
    glm::vec3 up = glm::cross(dir, right);
    glm::mat3 basis(right, up, dir);  // columns: local x, y, z in world
    SetRotation(glm::quat_cast(basis));
}

}  // namespace eng
