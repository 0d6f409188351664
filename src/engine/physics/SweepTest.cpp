/*
 * Times a moving sphere against an oriented box by turning start and velocity into the box's frame
 * and sweeping the sphere's centre as a point against a shape grown by the radius. A box with a
 * zero extent and a positive radius goes to the plate routine, which tries the flat face and then
 * the four edges as capsules; other boxes get a slab test. Normals are found in the box's frame
 * and rotated back at the end. Read hit before time: a miss may leave either 0 or maxTime there.
 */
#include "engine/physics/SweepTest.h"

#include <cmath>
#include <initializer_list>
#include <limits>

namespace eng {
namespace {

// Earliest time >= 0 at which a point p + d·t comes within r of the segment a-b.
bool SweepCapsule(const glm::vec3& p, const glm::vec3& d, const glm::vec3& a, const glm::vec3& b, float r,
                  float& t, glm::vec3& normal) {
    // Quadratic for the endless cylinder around a-b, scaled by baba to avoid a division; qb is
    // half the linear term. For p (0,2,0), d (0,-1,0), a (-1,0,0), b (1,0,0), r 0.5: qa 4, qb -8,
    // qc 15, h 4, so tc = (8 - 2) / 4 = 1.5, with the centre 0.5 above the segment.
    const glm::vec3 ba = b - a, oa = p - a;
    const float baba = glm::dot(ba, ba), bard = glm::dot(ba, d), baoa = glm::dot(ba, oa);
    const float dd = glm::dot(d, d);
    const float qa = baba * dd - bard * bard;
    const float qb = baba * glm::dot(d, oa) - baoa * bard;
    const float qc = baba * glm::dot(oa, oa) - baoa * baoa - r * r * baba;
    float hitT = -1.f;
    if (qa > 1e-12f) {
        const float h = qb * qb - qa * qc;
        if (h >= 0.f) {
            const float tc = (-qb - std::sqrt(h)) / qa;
            const float y = baoa + tc * bard;
            // y is the distance along the segment times its length, so 0 to baba means a touch
            // between the ends.
            if (y > 0.f && y < baba) hitT = tc;
        }
    }
    if (hitT < 0.f) {
        // The rounded ends.
        for (const glm::vec3& end : {a, b}) {
            const glm::vec3 oc = p - end;
            const float hb = glm::dot(d, oc), hc = glm::dot(oc, oc) - r * r;
            const float h = hb * hb - dd * hc;
            if (dd <= 1e-12f || h < 0.f) continue;
            const float te = (-hb - std::sqrt(h)) / dd;
            if (te >= 0.f && (hitT < 0.f || te < hitT)) hitT = te;
        }
    }
    if (hitT < 0.f) return false;
    const glm::vec3 at = p + d * hitT;
    const float s = baba > 0.f ? glm::clamp(glm::dot(at - a, ba) / baba, 0.f, 1.f) : 0.f;
    const glm::vec3 off = at - (a + ba * s);
    const float len = glm::length(off);
    if (len <= 0.f) return false;
    t = hitT;
    normal = off / len;
    return true;
}

// A plane (zero extent on `axis`) in its own frame: the face, then its rounded rims.
SweepHit SweepSpherePlate(const glm::vec3& p, const glm::vec3& d, float r, float maxTime, const glm::vec3& h,
                          int axis) {
    const int u = (axis + 1) % 3, w = (axis + 2) % 3;
    SweepHit result;
    // Already within reach of the plate and moving closer: met now.
    glm::vec3 closest(0.f);
    closest[u] = glm::clamp(p[u], -h[u], h[u]);
    closest[w] = glm::clamp(p[w], -h[w], h[w]);
    const glm::vec3 off = p - closest;
    const float dist = glm::length(off);
    if (dist <= r) {
        glm::vec3 n = off;
        // With the centre on the plate, off has no usable direction, so the normal is the side
        // facing against the movement.
        if (dist <= 1e-7f) {
            n = glm::vec3(0.f);
            n[axis] = d[axis] > 0.f ? -1.f : 1.f;
        } else {
            n /= dist;
        }
        if (glm::dot(d, n) < 0.f) {
            result.hit = true;
            result.normal = n;
        }
        return result;
    }
    float best = maxTime;
    if (std::fabs(d[axis]) > 1e-12f) {
        const float side = p[axis] > 0.f ? 1.f : -1.f;
        // Touch comes when the centre is r from the plane: from 2 above at speed -3 with r 0.5, t
        // = (0.5 - 2) / -3 = 0.5.
        const float t = (side * r - p[axis]) / d[axis];
        if (t >= 0.f && t <= best) {
            const glm::vec3 at = p + d * t;
            if (std::fabs(at[u]) <= h[u] && std::fabs(at[w]) <= h[w]) {
                best = t;
                result.hit = true;
                result.normal = glm::vec3(0.f);
                result.normal[axis] = side;
            }
        }
    }
    if (result.hit) {
        result.time = best;
        return result;
    }
    glm::vec3 corners[4];
    for (int i = 0; i < 4; ++i) {
        corners[i] = glm::vec3(0.f);
        corners[i][u] = (i == 0 || i == 3) ? -h[u] : h[u];
        corners[i][w] = (i < 2) ? -h[w] : h[w];
    }
    for (int i = 0; i < 4; ++i) {
        float t;
        glm::vec3 n;
        if (SweepCapsule(p, d, corners[i], corners[(i + 1) % 4], r, t, n) && t <= best) {
            best = t;
            result.hit = true;
            result.normal = n;
        }
    }
    result.time = best;
    return result;
}

}  // namespace

SweepHit SweepSphereBox(const glm::vec3& start, const glm::vec3& velocity, float radius, float maxTime,
                        const OrientedBox& box) {
    // The conjugate is the inverse only for a unit quaternion, so box.rotation must be normalized.
    const glm::quat inv = glm::conjugate(box.rotation);
    const glm::vec3 p = inv * (start - box.center);
    const glm::vec3 d = inv * velocity;
    SweepHit result;
    for (int axis = 0; axis < 3; ++axis) {
        if (box.halfExtents[axis] == 0.f && radius > 0.f) {
            result = SweepSpherePlate(p, d, radius, maxTime, box.halfExtents, axis);
            result.normal = box.rotation * result.normal;
            return result;
        }
    }
    const glm::vec3 h = box.halfExtents + glm::vec3(radius);

    bool inside = true;
    for (int i = 0; i < 3; ++i) inside = inside && std::fabs(p[i]) <= h[i];
    if (inside) {
        int axis = 0;
        float least = std::numeric_limits<float>::max();
        for (int i = 0; i < 3; ++i) {
            // The least depth is the shortest way out: with h (1,1,1), p (0.9, 0.2, 0) gives
            // depths 0.1, 0.8 and 1, so x is chosen.
            float depth = h[i] - std::fabs(p[i]);
            if (depth < least) {
                least = depth;
                axis = i;
            }
        }
        glm::vec3 n(0.f);
        n[axis] = p[axis] > 0.f ? 1.f : (p[axis] < 0.f ? -1.f : (d[axis] > 0.f ? -1.f : 1.f));
        if (glm::dot(d, n) < 0.f) {
            result.hit = true;
            result.normal = box.rotation * n;
        }
        return result;
    }

    float enter = -std::numeric_limits<float>::max();
    float exit = std::numeric_limits<float>::max();
    int axis = -1;
    float sign = 0.f;
    for (int i = 0; i < 3; ++i) {
        if (std::fabs(d[i]) < 1e-12f) {
            // Moving parallel to these two faces: from outside them there is no way in, and from
            // between them the axis sets no limit.
            if (std::fabs(p[i]) > h[i]) return result;
            continue;
        }
        float t1 = (-h[i] - p[i]) / d[i];
        float t2 = (h[i] - p[i]) / d[i];
        if (t1 > t2) std::swap(t1, t2);
        // The centre is in the box once it is inside all three slabs, so the latest entry is the
        // hit and its axis gives the normal.
        if (t1 > enter) {
            enter = t1;
            axis = i;
            sign = d[i] > 0.f ? -1.f : 1.f;
        }
        exit = std::fmin(exit, t2);
    }
    // enter > exit means one slab is left before another is reached; enter < 0 means the box lies
    // behind the start.
    if (axis < 0 || enter > exit || enter < 0.f || enter > maxTime) return result;
    glm::vec3 n(0.f);
    n[axis] = sign;
    result.hit = true;
    result.time = enter;
    result.normal = box.rotation * n;
    return result;
}

}  // namespace eng
