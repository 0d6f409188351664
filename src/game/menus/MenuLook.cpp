/*
 * Paints two white textures on first use and builds the menus' widgets as game objects with UI
 * components on them. The helpers stack: Picture and Label start from Group, Panel is a Picture
 * with the rounded texture, and Button is a Panel with a Label child and a UiButton. The textures
 * sit in file-level pointers shared by the widgets until ResetStatics drops them; a static
 * initialiser registers that reset.
 */
#include "game/menus/MenuLook.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/StaticReset.h"
#include "engine/render/Texture.h"
#include "engine/ui/UiButton.h"
#include "game/services/UiClickSound.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"

namespace game {
namespace {

constexpr int kSide = 32;
constexpr float kRadius = 12.f;
constexpr int kDiscSide = 64;
std::shared_ptr<eng::Texture> g_rounded, g_disc;

// White, with the alpha of a rectangle whose corners are rounded by `radius`
// (a disc when the radius is half the side), antialiased over one pixel.
std::shared_ptr<eng::Texture> PaintRounded(int side, float radius) {
    std::vector<uint8_t> rgba(side * side * 4, 255);
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            // Nearest point of the inner rectangle that lies `radius` in from each side. The
            // radius may be at most half the side, since std::clamp needs its lower bound not to
            // exceed the upper.
            const float cx = std::clamp(x + 0.5f, radius, side - radius);
            const float cy = std::clamp(y + 0.5f, radius, side - radius);
            const float d = std::hypot(x + 0.5f - cx, y + 0.5f - cy) - radius;
            // Alpha falls from 1 to 0 as d goes from -0.5 to 0.5. With side 32 and radius 12,
            // pixel (0,0) has d = 16.26 - 12 = 4.26 and alpha 0; pixel (16,0) has d = 11.5 - 12 =
            // -0.5 and alpha 255.
            rgba[(y * side + x) * 4 + 3] = static_cast<uint8_t>(std::clamp(0.5f - d, 0.f, 1.f) * 255.f);
        }
    return eng::Texture::FromPixels(side, side, std::move(rgba));
}

}  // namespace

std::shared_ptr<eng::Texture> MenuLook::RoundedTexture() {
    if (!g_rounded) g_rounded = PaintRounded(kSide, kRadius);
    return g_rounded;
}

std::shared_ptr<eng::Texture> MenuLook::DiscTexture() {
    if (!g_disc) g_disc = PaintRounded(kDiscSide, kDiscSide * 0.5f);
    return g_disc;
}

eng::GameObject* MenuLook::Group(eng::GameObject* parent, std::string name, glm::vec2 centre) {
    eng::GameObject* o = eng::GameObject::Create(std::move(name), parent);
    o->transform.localPosition = glm::vec3(centre, 0.f);
    return o;
}

eng::UiImage* MenuLook::Panel(eng::GameObject* parent, std::string name, glm::vec2 centre, glm::vec2 size,
                              const glm::vec4& color) {
    eng::UiImage* image = Picture(parent, std::move(name), centre, size, RoundedTexture(), color);
    // The border equals the painted radius, so the curved corners lie wholly inside it; change one
    // only through kRadius.
    image->sliceBorder = glm::vec4(kRadius);
    return image;
}

eng::UiImage* MenuLook::Picture(eng::GameObject* parent, std::string name, glm::vec2 centre, glm::vec2 size,
                                std::shared_ptr<eng::Texture> texture, const glm::vec4& color) {
    eng::GameObject* o = Group(parent, std::move(name), centre);
    auto* image = o->AddComponent<eng::UiImage>();
    image->size = size;
    image->color = color;
    image->texture = std::move(texture);
    return image;
}

eng::UiText* MenuLook::Label(eng::GameObject* parent, std::string name, std::string_view text, glm::vec2 centre,
                             glm::vec2 size, float fontSize) {
    eng::GameObject* o = Group(parent, std::move(name), centre);
    auto* label = o->AddComponent<eng::UiText>();
    label->text = std::string(text);
    label->size = size;
    label->fontSize = fontSize;
    label->shadow = true;
    return label;
}

eng::UiButton* MenuLook::Button(eng::GameObject* parent, std::string name, std::string_view text, glm::vec2 centre,
                                glm::vec2 size, std::function<void()> onClick, const glm::vec4& color) {
    // Must be read before `name` is moved into Panel on the next line.
    const UiClickSound::Voice voice = name == "Back" ? UiClickSound::Back : UiClickSound::Click;
    eng::UiImage* face = Panel(parent, std::move(name), centre, size, color);
    // The font follows the height up to a cap: a button 50 high gets 22.5, one 80 high gets 28
    // instead of 36.
    Label(&face->gameObject(), "Text", text, {0.f, 0.f}, size, std::min(28.f, size.y * 0.45f));
    auto* button = face->gameObject().AddComponent<eng::UiButton>();
    button->targetGraphic = face;
    // An empty onClick adds no listener; the button still gets its sound.
    if (onClick) button->AddListener(std::move(onClick));
    UiClickSound::On(button, voice);
    return button;
}

void MenuLook::ResetStatics() {
    // Only this file's reference goes: a widget still holding the texture keeps it alive, and the
    // next request paints a new one.
    g_rounded.reset();
    g_disc.reset();
}

static const bool kRegistered = eng::RegisterStaticReset(&MenuLook::ResetStatics);

}  // namespace game
