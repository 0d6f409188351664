#include "game/content/textures/TourTextures.h"

#include <cmath>
#include <string>

#include "engine/core/Resources.h"
#include "engine/render/Texture.h"
#include "game/content/court/CourtLook.h"
#include "game/content/textures/CatalogueTextures.h"
#include "game/content/textures/TexturePainter.h"
#include "game/match/GameRule.h"
#include "game/menus/UI_ChooseSetList.h"

namespace game {
namespace {

using eng::Texture;
using glm::vec4;

// The court picture: 8 pixels a metre, the court's length across.
constexpr int kGroundW = 256, kGroundH = 160;
constexpr float kPxPerM = 8.f;
constexpr float kLength = 23.77f, kDoubles = 10.97f, kSingles = 8.23f, kService = 6.40f;
const vec4 kLine{0.97f, 0.97f, 0.97f, 1.f};
const vec4 kNet{0.12f, 0.13f, 0.15f, 1.f};

void FillRect(TexturePainter& p, float x0, float y0, float x1, float y1, const vec4& color) {
    const int ix = static_cast<int>(std::lround(x0)), iy = static_cast<int>(std::lround(y0));
    p.Rect(ix, iy, static_cast<int>(std::lround(x1)) - ix, static_cast<int>(std::lround(y1)) - iy, color);
}

// Lines of two pixels, in metres from the centre of the net.
void Line(TexturePainter& p, float x0, float y0, float x1, float y1) {
    const float cx = kGroundW * 0.5f, cy = kGroundH * 0.5f;
    FillRect(p, cx + x0 * kPxPerM - 1.f, cy + y0 * kPxPerM - 1.f, cx + x1 * kPxPerM + 1.f, cy + y1 * kPxPerM + 1.f,
             kLine);
}

// Evenly spread hues (golden-ratio steps), deep enough for the white lines
// and the card's text to stand out beside them.
vec4 BoardColour(int tournament) {
    const float h = std::fmod(0.08f + 0.618034f * static_cast<float>(tournament), 1.f) * 6.f;
    const float x = 1.f - std::fabs(std::fmod(h, 2.f) - 1.f);
    glm::vec3 rgb = h < 1.f   ? glm::vec3(1.f, x, 0.f)
                    : h < 2.f ? glm::vec3(x, 1.f, 0.f)
                    : h < 3.f ? glm::vec3(0.f, 1.f, x)
                    : h < 4.f ? glm::vec3(0.f, x, 1.f)
                    : h < 5.f ? glm::vec3(x, 0.f, 1.f)
                              : glm::vec3(1.f, 0.f, x);
    return vec4(0.18f + 0.55f * rgb, 1.f);
}

std::shared_ptr<Texture> PaintGround(int tournament) {
    const int kind = GameRule::WorldTourGroud[static_cast<size_t>(tournament)];
    const int scheme = GameRule::WorldTourGroundColor[static_cast<size_t>(tournament)];
    const bool hard = kind == 0 || kind == 3;
    const CourtLook::Scheme look = CourtLook::SchemeOf(kind);
    vec4 inner = look.inner, surround = look.surround;
    if (hard && scheme >= 0) {
        const HardCourtColours colours = HardCourtColours::Of(scheme);
        inner = colours.inside;
        surround = colours.surround;
    }
    TexturePainter p(kGroundW, kGroundH, surround);
    const float cx = kGroundW * 0.5f, cy = kGroundH * 0.5f;
    const float halfL = kLength * 0.5f, halfD = kDoubles * 0.5f, halfS = kSingles * 0.5f;
    if (kind == 1) {
        p.Stripes(true, 32, 16, 0, look.surroundStripe);  // mown across the court
    } else {
        FillRect(p, cx - (halfL + 1.f) * kPxPerM, cy - (halfD + 0.5f) * kPxPerM, cx + (halfL + 1.f) * kPxPerM,
                 cy + (halfD + 0.5f) * kPxPerM, inner);
    }
    for (float side : {-1.f, 1.f}) {
        Line(p, -halfL, side * halfD, halfL, side * halfD);         // doubles sidelines
        Line(p, -halfL, side * halfS, halfL, side * halfS);         // singles sidelines
        Line(p, side * halfL, -halfD, side * halfL, halfD);         // baselines
        Line(p, side * kService, -halfS, side * kService, halfS);  // service lines
    }
    Line(p, -kService, 0.f, kService, 0.f);  // centre service line
    FillRect(p, cx - 1.5f, cy - (halfD + 1.f) * kPxPerM, cx + 1.5f, cy + (halfD + 1.f) * kPxPerM, kNet);
    for (float side : {-1.f, 1.f})
        FillRect(p, cx - 3.f, cy + side * (halfD + 1.f) * kPxPerM - 3.f, cx + 3.f,
                 cy + side * (halfD + 1.f) * kPxPerM + 3.f, kNet);  // posts
    // The boards at both ends in the tournament's own colour, so events on
    // the same surface still look their own.
    const vec4 boards = BoardColour(tournament);
    p.Rect(0, 0, kGroundW, 10, boards);
    p.Rect(0, kGroundH - 10, kGroundW, 10, boards);
    p.Grain(0.02f, 900u + static_cast<unsigned>(tournament));
    return Texture::FromImage(p.image(), Texture::Filter::Linear);
}

struct Metal {
    vec4 body, light, shade;
};
const Metal kSilver{{0.66f, 0.69f, 0.73f, 1.f}, {0.88f, 0.9f, 0.93f, 1.f}, {0.42f, 0.45f, 0.5f, 1.f}};
const Metal kGold{{0.95f, 0.74f, 0.18f, 1.f}, {1.f, 0.92f, 0.56f, 1.f}, {0.68f, 0.49f, 0.1f, 1.f}};

// A cup on a stepped base, on a clear ground: a Grand Slam's is wide with two
// handles, a 1000 event's a slim goblet on a taller stem.
std::shared_ptr<Texture> PaintCup(bool grandSlam, const Metal& m) {
    constexpr int kSide = 96;
    TexturePainter p(kSide, kSide, vec4(glm::vec3(m.body), 0.f));  // clear, so soft rims keep the metal's colour
    const float cx = kSide * 0.5f;
    p.Rect(26, 6, 44, 8, m.shade);  // base
    p.Rect(32, 14, 32, 6, m.body);
    const float bowlY = grandSlam ? 62.f : 64.f, bowlRx = grandSlam ? 26.f : 17.f, bowlRy = grandSlam ? 24.f : 22.f;
    const int stemW = grandSlam ? 8 : 6;
    p.Rect(static_cast<int>(cx) - stemW / 2, 20, stemW, static_cast<int>(bowlY - bowlRy) - 16, m.body);  // stem
    if (grandSlam) {
        for (float side : {-1.f, 1.f})
            for (int a = 0; a <= 24; ++a) {
                const float t = -1.3f + 2.6f * a / 24.f;  // an open ring beside the bowl
                p.Ellipse(cx + side * (bowlRx + 4.f + 8.f * std::cos(t)), bowlY + 4.f + 12.f * std::sin(t), 3.f, 3.f,
                          m.shade);
            }
    }
    p.Ellipse(cx, bowlY, bowlRx, bowlRy, m.body);
    p.Ellipse(cx - bowlRx * 0.4f, bowlY + bowlRy * 0.15f, bowlRx * 0.22f, bowlRy * 0.5f, m.light);  // shine
    p.Rect(static_cast<int>(cx - bowlRx) - 1, static_cast<int>(bowlY + bowlRy * 0.55f),
           static_cast<int>(bowlRx * 2.f) + 2, 7, m.light);  // rim
    return Texture::FromImage(p.image(), Texture::Filter::Linear);
}

}  // namespace

void RegisterTourTextures() {
    for (int n = 0; n < static_cast<int>(GameRule::WorldTourGroud.size()); ++n)
        eng::Assets<Texture>::Register(UI_ChooseSetList::ground(n), [n] { return PaintGround(n); });
    for (int k = 0; k < 2; ++k) {
        const bool grandSlam = k == 0;
        eng::Assets<Texture>::Register(std::string(UI_ChooseSetList::cup[static_cast<size_t>(k)]),
                                       [grandSlam] { return PaintCup(grandSlam, kSilver); });
        eng::Assets<Texture>::Register(std::string(UI_ChooseSetList::winCup[static_cast<size_t>(k)]),
                                       [grandSlam] { return PaintCup(grandSlam, kGold); });
    }
}

}  // namespace game
