/*
 * Builds the visible court as meshes in code, placed from the court model's coordinates. The
 * surface, the lines, the net and the surroundings are each put together in turn and hung under
 * the given root as separate objects. The flat layers rely on small height steps, and the net's
 * outline has to agree with the collision plates built in CourtColliders. Colours sit either in
 * the vertices or in the material, with the other one white. Nothing here is random, so the same
 * kind gives the same court.
 */
#include "game/content/court/CourtLook.h"

#include <array>
#include <cmath>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "game/physics/TennisSpace.h"

namespace game {
namespace {
using TS = TennisSpace;
using MB = eng::MeshBuilder;

glm::mat4 At(float x, float y, float z) { return glm::translate(glm::mat4(1.f), glm::vec3(x, y, z)); }

eng::GameObject* Part(eng::GameObject& root, const char* name, std::shared_ptr<eng::Mesh> mesh,
                      std::shared_ptr<eng::Material> material) {
    mesh->MarkChanged();
    eng::GameObject* o = eng::GameObject::Create(name, &root);
    o->AddComponent<eng::MeshRenderer>(std::move(mesh), std::move(material));
    return o;
}

const float kXc = TS::middleMiddle.x;
const float kZc = TS::kNetZ;
// Left has the larger x and bottom the larger z, so both sizes come out positive; swapping the
// operands would turn the planes' sizes negative.
const float kCourtW = TS::leftTop.x - TS::rightTop.x, kCourtD = TS::middleBottom.z - TS::middleTop.z;
const float kCourtX = (TS::leftTop.x + TS::rightTop.x) / 2.f, kCourtZ = (TS::middleBottom.z + TS::middleTop.z) / 2.f;

// Lays the wide surround and, except on the meadow, a second plane for the court itself. The tags
// at the end are how MatchCourt finds the two planes later to put a tournament's textures on them.
void Surfaces(eng::GameObject& root, int kind) {
    const CourtLook::Scheme s = CourtLook::SchemeOf(kind);
    const bool hard = kind == 0 || kind == 3;
    auto surround = std::make_shared<eng::Mesh>();
    const float sw = 20.f, sd = 36.f;
    if (kind == 1) {
        // Mown stripes across the court.
        const int stripes = 12;
        for (int i = 0; i < stripes; ++i) {
            // Each stripe is 36 / 12 = 3 deep and placed by its centre, so the first lies 16.5
            // before the net line and the last 16.5 behind it.
            const float z = kZc - sd / 2.f + (i + 0.5f) * sd / stripes;
            MB::AddPlane(*surround, sw, sd / stripes, At(kXc, 0.f, z), i % 2 ? s.surround : s.surroundStripe);
        }
    } else {
        MB::AddPlane(*surround, sw, sd, At(kXc, 0.f, kZc), glm::vec4(1.f));
    }
    // The meadow's two greens are already in its vertices, so its material stays white; the other
    // kinds have white vertices and take their colour here.
    auto surroundMat = eng::Material::Make(kind == 1 ? glm::vec4(1.f) : s.surround);
    eng::GameObject* outer = Part(root, "Surround", surround, surroundMat);

    if (kind == 1) return;  // the meadow is all stripes
    auto inner = std::make_shared<eng::Mesh>();
    // Reaches 0.5 past each side of the court and 1 past each end. Its height of 0.002 keeps it
    // above the surround at 0 and below the lines at 0.004.
    MB::AddPlane(*inner, kCourtW + 1.f, kCourtD + 2.f, At(kCourtX, 0.002f, kCourtZ), glm::vec4(1.f));
    auto innerMat = eng::Material::Make(s.inner);
    innerMat->decal = true;
    eng::GameObject* court = Part(root, "CourtSurface", inner, innerMat);
    if (hard) {
        court->tag = "HardCourt1";
        outer->tag = "HardCourt2";
    }
}

void Lines(eng::GameObject& root) {
    auto m = std::make_shared<eng::Mesh>();
    const float w = CourtLook::kLineWidth;
    const glm::vec3 up(0.f, 1.f, 0.f);
    const glm::vec4 white(0.96f, 0.96f, 0.96f, 1.f);
    // Takes its end points by value, so flattening them to the line height leaves the court
    // model's constants alone.
    auto line = [&](glm::vec3 a, glm::vec3 b) {
        a.y = b.y = 0.004f;
        MB::AddLine(*m, a, b, w, up, white);
    };
    line(TS::leftTop, TS::rightTop);
    line(TS::leftBottom, TS::rightBottom);
    line(TS::leftTop, TS::leftBottom);
    line(TS::rightTop, TS::rightBottom);
    line(TS::secondLeftTop, TS::secondLeftBottom);
    line(TS::secondRightTop, TS::secondRightBottom);
    line(TS::leftSecondTop, TS::rightSecondTop);
    line(TS::leftSecondBottom, TS::rightSecondBottom);
    line(TS::middleSecondTop, TS::middleSecondBottom);
    // The two centre marks run 0.15 inwards from the end lines: towards larger z at the top,
    // towards smaller z at the bottom.
    line(TS::middleTop, TS::middleTop + glm::vec3(0.f, 0.f, 0.15f));
    line(TS::middleBottom, TS::middleBottom - glm::vec3(0.f, 0.f, 0.15f));
    auto mat = eng::Material::Make(glm::vec4(1.f));
    mat->decal = true;
    Part(root, "Lines", m, mat);
}

// Height of the net's top edge at x: it rises in a straight line from the lowest point at the
// centre to full height at distance L, and stays flat from there on. Halfway, at L / 2, it is
// midway between the two heights. The tilted plates in CourtColliders follow the same edge, so a
// change here needs one there.
float NetTop(float x) {
    const float d = std::fabs(x - kXc), L = TS::lengthBetweenHighAndLow;
    return d >= L ? TS::netHighest : TS::netHighLowest + d * (TS::netHighest - TS::netHighLowest) / L;
}

void Net(eng::GameObject& root) {
    // The same 0.9 outside the lines is used for the posts in Arena and for the collision net.
    const float left = TS::leftMiddle.x + 0.9f, right = TS::rightMiddle.x - 0.9f;
    auto mesh = std::make_shared<eng::Mesh>();
    auto band = std::make_shared<eng::Mesh>();
    const int n = 24;
    // Appends one four-cornered face. The corners must go round the rim in order, because the
    // triangles are 0-1-2 and 0-2-3; base shifts them past the vertices already in the mesh. The
    // colour is clamped before it is scaled to bytes, so a value above 1 cannot overflow.
    auto quad = [](eng::Mesh& m, glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 d, glm::vec4 col) {
        const auto base = static_cast<uint32_t>(m.vertices.size());
        const glm::u8vec4 c8(glm::clamp(col, 0.f, 1.f) * 255.f);
        for (const glm::vec3& p : {a, b, c, d}) m.vertices.push_back({p, {0.f, 0.f, 1.f}, {0.f, 0.f}, c8});
        for (uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) m.indices.push_back(base + i);
    };
    for (int i = 0; i < n; ++i) {
        // The right end of one strip and the left end of the next come from the same expression,
        // so neighbours meet without a gap.
        const float x0 = right + (left - right) * i / n, x1 = right + (left - right) * (i + 1) / n;
        const float t0 = NetTop(x0), t1 = NetTop(x1);
        // The dark netting stops 0.06 below the top edge, just where the white band starts, so the
        // two do not overlap in one plane.
        quad(*mesh, {x0, 0.f, kZc}, {x0, t0 - 0.06f, kZc}, {x1, t1 - 0.06f, kZc}, {x1, 0.f, kZc},
             {0.08f, 0.09f, 0.1f, 0.85f});
        quad(*band, {x0, t0 - 0.06f, kZc}, {x0, t0, kZc}, {x1, t1, kZc}, {x1, t1 - 0.06f, kZc}, {1.f, 1.f, 1.f, 1.f});
    }
    auto netMat = eng::Material::Make(glm::vec4(1.f));
    // The net is a single sheet without thickness, so both faces must be drawn for it to show from
    // either end.
    netMat->doubleSided = true;
    netMat->blend = eng::Material::Blend::Alpha;
    Part(root, "Net", mesh, netMat);
    auto bandMat = eng::Material::Make(glm::vec4(1.f));
    bandMat->doubleSided = true;
    Part(root, "NetBand", band, bandMat);
}

// A small deterministic hash, so every build seats the same crowd.
uint32_t Hash(uint32_t v) {
    // Unsigned arithmetic wraps, and every xor-shift and every multiplication by an odd number can
    // be undone, so two different inputs never give the same result.
    v ^= v >> 16;
    v *= 0x7feb352dU;
    v ^= v >> 15;
    v *= 0x846ca68bU;
    return v ^ (v >> 16);
}

// Adds one stand to the mesh. The origin is the lower front corner where the rows start, `along`
// runs with the rows and `back` points away from the court; both may have any non-zero length, as
// they are normalised. The seed tells the crowds of different stands apart.
void Stand(eng::Mesh& m, glm::vec3 origin, glm::vec3 along, glm::vec3 back, float length, int rows, uint32_t seed) {
    static const std::array<glm::vec4, 8> shirts = {
        glm::vec4{0.85f, 0.2f, 0.2f, 1}, {0.2f, 0.4f, 0.85f, 1}, {0.95f, 0.85f, 0.3f, 1}, {0.95f, 0.95f, 0.95f, 1},
        {0.2f, 0.65f, 0.35f, 1},        {0.6f, 0.3f, 0.7f, 1},   {0.95f, 0.55f, 0.2f, 1}, {0.25f, 0.25f, 0.3f, 1}};
    static const std::array<glm::vec4, 3> skins = {glm::vec4{0.96f, 0.8f, 0.66f, 1}, {0.76f, 0.55f, 0.4f, 1},
                                                   {0.45f, 0.3f, 0.2f, 1}};
    const glm::vec4 concrete(0.62f, 0.63f, 0.66f, 1.f);
    const float step = 0.9f, rise = 0.45f, seat = 0.62f;
    const glm::vec3 side = glm::normalize(along), out = glm::normalize(back);
    // Turns local +z to the `back` direction, so a spectator's front is local -z. That is why
    // kNegZ is among the faces drawn and why the head sits slightly towards -z.
    const float yaw = std::atan2(out.x, out.z);
    const glm::mat4 turn = glm::rotate(glm::mat4(1.f), yaw, glm::vec3(0.f, 1.f, 0.f));
    // The match camera looks from behind the player's end: a spectator shows
    // its front, its top and, along the sides, the flank turned to that end.
    const float flank = glm::vec3(turn * glm::vec4(1.f, 0.f, 0.f, 0.f)).z;
    // For a stand whose back is +x the turned local x axis points to -z, so flank is -1 and the
    // kNegX face, which looks to +z, is drawn. Behind the far end flank is about 0 and no flank is
    // added.
    const uint8_t seen = MB::kNegZ | MB::kPosY | (flank > 0.5f ? MB::kPosX : flank < -0.5f ? MB::kNegX : 0);
    for (int r = 0; r < rows; ++r) {
        const glm::vec3 rowBase = origin + out * (step * r) + glm::vec3(0.f, rise * r, 0.f);
        // Each tier is solid down to the ground.
        const float height = rise * (r + 1);
        const glm::vec3 centre = origin + out * (step * (r + 0.5f)) + side * (length / 2.f) +
                                 glm::vec3(0.f, height / 2.f, 0.f);
        MB::AddBox(m, {length, height, step}, glm::translate(glm::mat4(1.f), centre) * turn, concrete);
        // Rounds down, so a seat never sticks out past the end: 20 / 0.62 gives 32 seats, 36 /
        // 0.62 gives 58.
        const int seats = static_cast<int>(length / seat);
        for (int s = 0; s < seats; ++s) {
            // Row and seat make one number, r * 1000 + s, which stays unique within a stand as
            // long as a row has at most 1000 seats.
            const uint32_t h = Hash(seed * 7919u + static_cast<uint32_t>(r * 1000 + s));
            if (h % 10 == 0) continue;  // an empty seat here and there
            // The last term lifts the seat from the foot of its tier to the top, where the
            // spectator stands on it.
            const glm::vec3 p = rowBase + side * (seat * (s + 0.5f)) + out * (step * 0.55f) + glm::vec3(0.f, rise, 0.f);
            const glm::mat4 place = glm::translate(glm::mat4(1.f), p) * turn;
            MB::AddBox(m, {0.42f, 0.55f, 0.3f}, place * At(0.f, 0.3f, 0.f), shirts[h % shirts.size()], seen);
            // The skin uses higher bits of the hash than the shirt, so the two choices are not
            // tied to each other.
            MB::AddBox(m, {0.2f, 0.22f, 0.2f}, place * At(0.f, 0.7f, -0.02f), skins[(h >> 8) % skins.size()], seen);
        }
    }
}

void Arena(eng::GameObject& root) {
    auto m = std::make_shared<eng::Mesh>();
    // These edges match the 20 by 36 surround laid in Surfaces; resize both together.
    const float xl = kXc + 10.f, xr = kXc - 10.f, zf = kZc - 18.f, zn = kZc + 18.f;
    const glm::vec4 wall(0.16f, 0.22f, 0.3f, 1.f);
    static const std::array<glm::vec4, 4> boards = {glm::vec4{0.1f, 0.45f, 0.75f, 1}, {0.9f, 0.9f, 0.92f, 1},
                                                    {0.12f, 0.55f, 0.4f, 1}, {0.85f, 0.35f, 0.2f, 1}};
    // Low walls with plain boards round the court.
    const float h = 1.f;
    // Walls are 0.2 thick and centred 0.1 outside the edge, so their inner faces lie on it. The
    // extra 0.4 in length closes the corners.
    MB::AddBox(*m, {20.4f, h, 0.2f}, At(kXc, h / 2.f, zf - 0.1f), wall);
    MB::AddBox(*m, {20.4f, h, 0.2f}, At(kXc, h / 2.f, zn + 0.1f), wall);
    MB::AddBox(*m, {0.2f, h, 36.4f}, At(xl + 0.1f, h / 2.f, kZc), wall);
    MB::AddBox(*m, {0.2f, h, 36.4f}, At(xr - 0.1f, h / 2.f, kZc), wall);
    for (int i = 0; i < 5; ++i) {
        const float x = xr + 2.f + i * 4.f;
        // Centred 0.03 in front of the wall and 0.05 thick, a board leaves a gap of 0.005 to the
        // wall, so their faces do not coincide.
        MB::AddBox(*m, {3.6f, 0.8f, 0.05f}, At(x, 0.5f, zf + 0.03f), boards[i % boards.size()]);
    }
    for (int i = 0; i < 8; ++i) {
        const float z = zf + 2.25f + i * 4.5f;
        MB::AddBox(*m, {0.05f, 0.8f, 4.f}, At(xl - 0.03f, 0.5f, z), boards[(i + 1) % boards.size()]);
        MB::AddBox(*m, {0.05f, 0.8f, 4.f}, At(xr + 0.03f, 0.5f, z), boards[(i + 2) % boards.size()]);
    }
    // Stands behind the far end and along both sides.
    Stand(*m, {xr, h, zf - 0.2f}, {1, 0, 0}, {0, 0, -1}, 20.f, 9, 1);
    // The side stands start 0.2 further out, behind the wall's thickness, and at the wall's top
    // height. This one runs from the far end to the near end, the next one the other way.
    Stand(*m, {xl + 0.2f, h, zf}, {0, 0, 1}, {1, 0, 0}, 36.f, 7, 2);
    Stand(*m, {xr - 0.2f, h, zn}, {0, 0, -1}, {-1, 0, 0}, 36.f, 7, 3);
    // The posts and the umpire's chair.
    const glm::vec4 post(0.15f, 0.32f, 0.22f, 1.f), chair(0.2f, 0.3f, 0.4f, 1.f);
    MB::AddCylinder(*m, 0.05f, TS::netHighest + 0.05f, 10, At(TS::leftMiddle.x + 0.9f, 0.63f, kZc), post);
    MB::AddCylinder(*m, 0.05f, TS::netHighest + 0.05f, 10, At(TS::rightMiddle.x - 0.9f, 0.63f, kZc), post);
    // The chair stands 1.3 beyond the post. Its back is on the -x side, so the umpire faces the
    // court.
    const float cx = TS::rightMiddle.x - 2.2f;
    MB::AddBox(*m, {0.1f, 1.8f, 0.1f}, At(cx - 0.35f, 0.9f, kZc - 0.35f), chair);
    MB::AddBox(*m, {0.1f, 1.8f, 0.1f}, At(cx + 0.35f, 0.9f, kZc - 0.35f), chair);
    MB::AddBox(*m, {0.1f, 1.8f, 0.1f}, At(cx - 0.35f, 0.9f, kZc + 0.35f), chair);
    MB::AddBox(*m, {0.1f, 1.8f, 0.1f}, At(cx + 0.35f, 0.9f, kZc + 0.35f), chair);
    MB::AddBox(*m, {0.8f, 0.1f, 0.8f}, At(cx, 1.85f, kZc), chair);
    MB::AddBox(*m, {0.1f, 0.6f, 0.8f}, At(cx - 0.35f, 2.2f, kZc), chair);
    MB::AddBox(*m, {0.3f, 0.5f, 0.3f}, At(cx, 2.15f, kZc), {0.9f, 0.9f, 0.9f, 1.f});
    MB::AddBox(*m, {0.2f, 0.22f, 0.2f}, At(cx, 2.55f, kZc), {0.96f, 0.8f, 0.66f, 1.f});
    Part(root, "Arena", m, eng::Material::Make(glm::vec4(1.f)));
}
}  // namespace

// Kind 0 and any unknown kind get the default colours. Only the meadow's stripes read the third
// colour; elsewhere it repeats the surround.
CourtLook::Scheme CourtLook::SchemeOf(int kind) {
    switch (kind) {
        case 1: return {{0.33f, 0.6f, 0.27f, 1}, {0.28f, 0.53f, 0.23f, 1}, {0.36f, 0.64f, 0.3f, 1}};  // meadow
        case 2: return {{0.74f, 0.38f, 0.24f, 1}, {0.68f, 0.34f, 0.21f, 1}, {0.68f, 0.34f, 0.21f, 1}};  // red
        case 3: return {{0.2f, 0.38f, 0.66f, 1}, {0.14f, 0.26f, 0.48f, 1}, {0.14f, 0.26f, 0.48f, 1}};
        default: return {{0.17f, 0.37f, 0.63f, 1}, {0.2f, 0.5f, 0.33f, 1}, {0.2f, 0.5f, 0.33f, 1}};
    }
}

void CourtLook::Build(eng::GameObject& root, int kind) {
    Surfaces(root, kind);
    Lines(root);
    Net(root);
    Arena(root);
}

}  // namespace game
