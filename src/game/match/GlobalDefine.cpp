/*
 * Holds the screen metrics and time scale as shared statics, with the 800 by 480 reference screen
 * as the base of the scale factors. Init must run before the scales are read, since they are zero
 * until then. ResetStatics restores the defaults and lets the next Init measure again.
 */
#include "game/match/GlobalDefine.h"

#include <cmath>

#include "engine/core/Application.h"
#include "engine/core/StaticReset.h"
#include "engine/render/Camera.h"

namespace game {
namespace {
// These defaults feed both the initializers below and ResetStatics, so a reset always matches the
// starting values.
constexpr float kTimeScaleSpeed = 1.2f;
constexpr float kStandardWidth = 800.f;
constexpr float kStandardHeight = 480.f;
constexpr float kDefaultDpi = 235.3703f;
const bool kRegistered = eng::RegisterStaticReset(&GlobalDefine::ResetStatics);
}  // namespace

float GlobalDefine::timeScaleSpeed = kTimeScaleSpeed;
float GlobalDefine::STANDARD_SCREEN_WIDETH = kStandardWidth;
float GlobalDefine::STANDARD_SCREEN_HEIGHT = kStandardHeight;
GlobalDefine::screenArea GlobalDefine::currentScreenArea = GlobalDefine::equal800;
float GlobalDefine::DEAULT_SCREEN_DPI = kDefaultDpi;
glm::vec2 GlobalDefine::screenScale{0.f, 0.f};
float GlobalDefine::screenScaleX = 0.f;
float GlobalDefine::screenScaleY = 0.f;
bool GlobalDefine::initPara = false;

// Only the width picks the class, and both limits belong to equal800. A 1280 by 720 screen gives
// scales of 1.6 and 1.5 and largeThan800.
void GlobalDefine::Init() {
    if (!initPara) {
        const float w = static_cast<float>(eng::Screen::width);
        const float h = static_cast<float>(eng::Screen::height);
        screenScaleX = w / STANDARD_SCREEN_WIDETH;
        screenScaleY = h / STANDARD_SCREEN_HEIGHT;
        screenScale = {screenScaleX, screenScaleY};
        if (w > 850.f)
            currentScreenArea = largeThan800;
        else if (w < 750.f)
            currentScreenArea = smallThan800;
        else
            currentScreenArea = equal800;
    }
    initPara = true;
}

float GlobalDefine::GetDPI() {
    // A density that is not a positive number (none reported, or garbage from
    // the platform) would turn swipe lengths into infinities.
    const float dpi = eng::Screen::dpi;
    // The isfinite test rejects NaN and infinity, and the comparison rejects zero and negatives.
    // The density is read on every call, independently of Init.
    return std::isfinite(dpi) && dpi > 0.f ? dpi : DEAULT_SCREEN_DPI;
}

glm::vec3 GlobalDefine::SetWorldToScreenPoint(const eng::Camera* cam, const glm::vec3& screenPoint) {
    return cam ? cam->ScreenToWorldPoint(screenPoint) : glm::vec3(0.f);
}

void GlobalDefine::ResetStatics() {
    timeScaleSpeed = kTimeScaleSpeed;
    STANDARD_SCREEN_WIDETH = kStandardWidth;
    STANDARD_SCREEN_HEIGHT = kStandardHeight;
    currentScreenArea = equal800;
    DEAULT_SCREEN_DPI = kDefaultDpi;
    screenScale = {0.f, 0.f};
    screenScaleX = screenScaleY = 0.f;
    initPara = false;
}

}  // namespace game
