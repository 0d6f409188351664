/*
 * Draws a tournament bracket and moves a marker along one path through it. Enabling the object
 * starts a coroutine that calls Show one frame later; Show clamps the round counters in GameRule,
 * colours the lines reached so far and calls MoveTennis, which works out the waypoints that Update
 * then follows. The path comes from one number, randNum, drawn in the first round and halved once
 * for each column passed, so it must survive between rounds. The tables of slots and columns serve
 * both Build and MoveTennis, which keeps the marker on the drawn lines.
 */
#include "game/menus/UI_ProcessShow.h"

#include <algorithm>
#include <span>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/StaticReset.h"
#include "engine/core/Time.h"
#include "engine/render/Texture.h"
#include "engine/ui/UiImage.h"
#include "game/match/GameRule.h"
#include "game/menus/MenuLook.h"
#include "game/menus/UI_TourInfoChangeTexture.h"

namespace game {

int UI_ProcessShow::randNum = 0;

namespace {

// Slots run from the largest y to the smallest, and slot i of each shorter table lies between
// slots 2i and 2i + 1 of the table before it. Halving an index therefore gives the slot that the
// pair leads to: slots 20 and 21 of 32 both lead to slot 10 of 16.
constexpr float kSlots32[32] = {0.62f,  0.613f, 0.596f, 0.588f, 0.57f,  0.562f, 0.546f, 0.538f, 0.521f, 0.513f, 0.496f,
                                0.488f, 0.472f, 0.463f, 0.447f, 0.438f, 0.42f,  0.412f, 0.396f, 0.388f, 0.372f, 0.363f,
                                0.346f, 0.338f, 0.322f, 0.312f, 0.297f, 0.288f, 0.272f, 0.263f, 0.247f, 0.237f};
constexpr float kSlots16[16] = {0.616f, 0.591f, 0.567f, 0.542f, 0.516f, 0.491f, 0.467f, 0.442f,
                                0.416f, 0.391f, 0.367f, 0.342f, 0.316f, 0.291f, 0.267f, 0.242f};
constexpr float kSlots8[8] = {0.605f, 0.5534f, 0.504f, 0.4535f, 0.404f, 0.355f, 0.305f, 0.255f};
constexpr float kSlots4[4] = {0.58f, 0.48f, 0.38f, 0.28f};
constexpr float kSlots2[2] = {0.53f, 0.33f};
constexpr float kChampion[1] = {0.43f};
const std::span<const float> kSlots[6] = {kSlots32, kSlots16, kSlots8, kSlots4, kSlots2, kChampion};
constexpr float kColumnX[6] = {0.084f, 0.118f, 0.15f, 0.183f, 0.212f, 0.25f};
// Entry i lies between columns i and i + 1 and is the x of the vertical lines joining them.
constexpr float kBendX[5] = {0.10187f, 0.1331f, 0.166f, 0.1957f, 0.226f};
constexpr float kLine = 0.0018f;

std::shared_ptr<eng::Texture> Solid(glm::vec4 c) {
    std::vector<uint8_t> rgba(4 * 4 * 4);
    for (size_t i = 0; i < rgba.size(); i += 4) {
        // The cast does not clamp, so the channels have to lie in 0 to 1; alpha is written as
        // opaque whatever c.a holds.
        rgba[i] = static_cast<uint8_t>(c.r * 255);
        rgba[i + 1] = static_cast<uint8_t>(c.g * 255);
        rgba[i + 2] = static_cast<uint8_t>(c.b * 255);
        rgba[i + 3] = 255;
    }
    return eng::Texture::FromPixels(4, 4, std::move(rgba));
}

// A line picture from (x0, y0) to (x1, y1), axis-aligned, in frame units.
void Line(eng::GameObject* group, const std::string& name, glm::vec2 a, glm::vec2 b) {
    const glm::vec2 centre = (a + b) * 0.5f;
    // An axis-aligned line has no extent in one direction, so kLine gives it its thickness there.
    const glm::vec2 size{std::max(std::abs(b.x - a.x), kLine), std::max(std::abs(b.y - a.y), kLine)};
    MenuLook::Picture(group, name, centre, size, nullptr);
}

}  // namespace

void UI_ProcessShow::OnEnable() { StartRoutine("DelayShow", DelayShow()); }

eng::Routine UI_ProcessShow::DelayShow() {
    co_await eng::NextFrame{};
    Show();
}

// Both limits are inclusive and count groups; groups below firstGroup are left as they are.
// Colour(3, 2, 0) highlights horizontal groups 0 to 3 and vertical groups 0 to 2 and sets the
// others to line_black.
void UI_ProcessShow::Colour(int yellowUpTo, int verticalUpTo, int firstGroup) {
    for (int h = firstGroup; h < 6; ++h)
        if (objectHorizontalBlack[h]) objectHorizontalBlack[h]->ChangeRed(h <= yellowUpTo ? line_yello : line_black);
    for (int v = firstGroup; v < 5; ++v)
        if (objectverticalBlack[v]) objectverticalBlack[v]->ChangeBlack(v <= verticalUpTo ? line_yello : line_black);
}

void UI_ProcessShow::Show() {
    gameObject().SetActiveRecursively(true);
    // The lower bounds are the first rounds of the two kinds, 0 and 1, and the clamped values are
    // written back to GameRule.
    GameRule::GSCurrentMatch = std::max(GameRule::GSCurrentMatch, 0);
    GameRule::WT1000CurrentMatch = std::max(GameRule::WT1000CurrentMatch, 1);
    if (GameRule::currentGameMode == GameRule::WT_1000) {
        // Group 0 belongs to the column of 32, which this event does not have. It is hidden after
        // the recursive activation above, which would switch it on again.
        if (firstHorizontal) firstHorizontal->SetActiveRecursively(false);
        if (firstVertical) firstVertical->SetActiveRecursively(false);
        const int c = GameRule::WT1000CurrentMatch;
        Colour(std::min(c, 5), std::min(c - 1, 4), 1);
    } else if (GameRule::currentGameMode == GameRule::GRAND_SLIM) {
        const int c = GameRule::GSCurrentMatch;
        Colour(std::min(c, 5), std::min(c - 1, 4), 0);
    }
    MoveTennis();
}

void UI_ProcessShow::MoveTennis() {
    currentRunState = runStep1;
    const bool thousand = GameRule::currentGameMode == GameRule::WT_1000;
    if (!thousand && GameRule::currentGameMode != GameRule::GRAND_SLIM) return;
    // A 1000 event starts in the column of 16; both kinds count rounds from that column's index.
    const int c = thousand ? GameRule::WT1000CurrentMatch : GameRule::GSCurrentMatch;
    const int firstColumn = thousand ? 1 : 0;
    const int firstRound = thousand ? 1 : 0;
    if (c < firstRound || c > 5) return;
    const int lastSlot = thousand ? 15 : 31;
    // The first round only places the marker on a newly drawn slot. No waypoints are set for it,
    // so the motion has to be off.
    if (c == firstRound) {
        runTriggle = false;
        eng::Random::SeedFromClock();
        randNum = std::min(eng::Random::Range(0, lastSlot + 1), lastSlot);
    }
    // A slot drawn for a Grand Slam can exceed a 1000 event's column.
    const int r = std::min(randNum, lastSlot);
    // The column the marker leaves: the round's index counted from the first column.
    const int from = firstColumn + (c - firstRound) - (c == firstRound ? 0 : 1);
    // Grand Slam round 3 with r = 21 leaves column 2 with shift 2: it starts at slot 21 >> 2 = 5
    // of 8, y 0.355, and ends at slot 21 >> 3 = 2 of 4, y 0.38. The marker goes from x 0.15 to the
    // bend at 0.166, then up, then on to 0.183.
    const int shift = from - firstColumn;  // halvings of the slot index so far
    const float startY = kSlots[from][r >> shift];
    startMovePosition = {kColumnX[from], startY, 0.f};
    if (c != firstRound) {
        const int to = from + 1;
        const float endY = kSlots[to][to == 5 ? 0 : r >> (shift + 1)];
        secondMovePosition = {kBendX[from], endY, 0.f};
        endMovePosition = {kColumnX[to], endY, 0.f};
    }
    if (thousand) {
        static constexpr int kHalvings[] = {0, 3, 2, 1, 0, 0};  // (group c, picture r >> halvings)
        startMoveTrans = GetTransformPos(c, r >> kHalvings[c]);
    }
    // The marker starts where the round's line begins, for both kinds of tournament.
    SetMarker({startMovePosition.x, startMovePosition.y});
}

void UI_ProcessShow::Update() {
    if (!runTriggle || !objectTennis) return;
    glm::vec2 p = MarkerPosition();
    const float dt = eng::Time::deltaTime();
    switch (currentRunState) {
        case runStep1:
            // The step may overshoot the bend; the next frame finds x past it, snaps back to the
            // exact value and chooses the vertical direction.
            if (p.x < secondMovePosition.x) {
                p.x += XrunSpeed * dt;
            } else {
                p.x = secondMovePosition.x;
                currentRunState = p.y > secondMovePosition.y ? runStep2_down : runStep2_up;
            }
            break;
        case runStep2_up:
        case runStep2_down: {
            const bool up = currentRunState == runStep2_up;
            p.y += (up ? YrunSpeed : -YrunSpeed) * dt;
            if (up ? p.y >= secondMovePosition.y : p.y <= secondMovePosition.y) {
                p = {secondMovePosition.x, secondMovePosition.y};
                currentRunState = runStep3;
            }
            break;
        }
        case runStep3:
            p.x += XrunSpeed * dt;
            if (p.x >= endMovePosition.x) {
                p = {endMovePosition.x, endMovePosition.y};
                currentRunState = NULL_STATE;
                runTriggle = false;
            }
            break;
        default: break;
    }
    SetMarker(p);
}

eng::Transform* UI_ProcessShow::GetTransformPos(int h, int index) const {
    if (h < 0 || h >= static_cast<int>(objectHorizontalBlack.size()) || !objectHorizontalBlack[h]) return nullptr;
    const auto& pictures = objectHorizontalBlack[h]->guiRes;
    if (index < 0 || index >= static_cast<int>(pictures.size())) return nullptr;
    return &pictures[index]->transform();
}

glm::vec2 UI_ProcessShow::MarkerPosition() const {
    if (!objectTennis) return {0.f, 0.f};
    return glm::vec2(objectTennis->transform.localPosition);
}

void UI_ProcessShow::SetMarker(glm::vec2 p) {
    if (objectTennis) objectTennis->transform.localPosition = glm::vec3(p, 0.f);
}

UI_ProcessShow* UI_ProcessShow::Build(eng::GameObject* parent) {
    eng::GameObject* o = MenuLook::Group(parent, "ProcessShow");
    auto* show = o->AddComponent<UI_ProcessShow>();
    show->line_black = Solid({0.08f, 0.08f, 0.1f, 1.f});
    show->line_yello = Solid(MenuLook::kHighlight);
    MenuLook::Panel(o, "Panel", {-285.f, -10.f}, {220.f, 420.f});
    // The frame: one picture unit is kFrameScale reference units.
    eng::GameObject* frame = MenuLook::Group(o, "Frame", {-455.f, -430.f});
    frame->transform.localScale = {kFrameScale, kFrameScale, 1.f};
    for (int h = 0; h < 6; ++h) {
        eng::GameObject* group = MenuLook::Group(frame, "Horizontal" + std::to_string(h));
        // Each horizontal line runs from the bend before its column to the bend after it, for
        // group 2 from 0.1331 to 0.166. The outer columns have no bend on one side and get a fixed
        // overhang of 0.015 or 0.03.
        const float x0 = h == 0 ? kColumnX[0] - 0.015f : kBendX[h - 1];
        const float x1 = h < 5 ? kBendX[h] : kColumnX[5] + 0.03f;
        for (size_t s = 0; s < kSlots[h].size(); ++s)
            Line(group, "Line" + std::to_string(s), {x0, kSlots[h][s]}, {x1, kSlots[h][s]});
        show->objectHorizontalBlack[h] = group->AddComponent<UI_TourInfoChangeTexture>();
        show->objectHorizontalBlack[h]->Collect();
    }
    for (int v = 0; v < 5; ++v) {
        eng::GameObject* group = MenuLook::Group(frame, "Vertical" + std::to_string(v));
        // Slots are taken in pairs, so 32 slots give 16 vertical lines, each joining the two that
        // lead to one slot of the next column.
        for (size_t s = 0; s + 1 < kSlots[v].size(); s += 2)
            Line(group, "Line" + std::to_string(s / 2), {kBendX[v], kSlots[v][s]}, {kBendX[v], kSlots[v][s + 1]});
        show->objectverticalBlack[v] = group->AddComponent<UI_TourInfoChangeTexture>();
        show->objectverticalBlack[v]->Collect();
    }
    show->firstHorizontal = &show->objectHorizontalBlack[0]->gameObject();
    show->firstVertical = &show->objectverticalBlack[0]->gameObject();
    show->objectTennis = &MenuLook::Picture(frame, "Tennis", {0.f, 0.f}, {0.012f, 0.012f}, MenuLook::DiscTexture(),
                                            {0.85f, 0.95f, 0.25f, 1.f})
                              ->gameObject();
    show->transformTennis = &show->objectTennis->transform;
    return show;
}

void UI_ProcessShow::ResetStatics() { randNum = 0; }

static const bool kRegistered = eng::RegisterStaticReset(&UI_ProcessShow::ResetStatics);

}  // namespace game
