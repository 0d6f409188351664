/*
 * Builds the match screens' widgets in code and paints the rounded texture they share. Panel and
 * Label each create one object with one widget and place it through Apply; Button is a Panel with
 * a button component on the same object and a Label as its child. RegisterTextures has to run
 * before the first rounded Panel loads the texture by its path.
 */
#include "game/presentation/ScreenKit.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/render/Texture.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "game/services/UiClickSound.h"

namespace game {
namespace {

constexpr int kTextureSize = 32;
constexpr float kCornerRadius = 12.f;

// White with anti-aliased round corners; sliced, it makes panels of any size.
std::shared_ptr<eng::Texture> PaintRounded() {
    // All bytes start at 255 and the loop rewrites alpha alone, so the edge pixels stay white
    // under any tint.
    std::vector<uint8_t> rgba(kTextureSize * kTextureSize * 4, 255);
    const float r = kCornerRadius;
    for (int y = 0; y < kTextureSize; ++y) {
        for (int x = 0; x < kTextureSize; ++x) {
            // The clamp finds the nearest point of the inner square from 12 to 20, and d is the
            // distance to it. Pixel (0, 0) is 11.5 away on both axes, d is about 16.3 and alpha 0;
            // pixel (0, 16) is 11.5 away on one axis, so alpha is 1.
            const float cx = std::clamp(x + 0.5f, r, kTextureSize - r);
            const float cy = std::clamp(y + 0.5f, r, kTextureSize - r);
            const float d = std::hypot(x + 0.5f - cx, y + 0.5f - cy);
            const float alpha = std::clamp(r - d + 0.5f, 0.f, 1.f);
            rgba[(static_cast<size_t>(y) * kTextureSize + x) * 4 + 3] = static_cast<uint8_t>(alpha * 255.f + 0.5f);
        }
    }
    return eng::Texture::FromPixels(kTextureSize, kTextureSize, std::move(rgba));
}

void Apply(eng::GameObject& o, eng::UiWidget& w, const ScreenKit::Place& place) {
    // With one value for anchor and pivot, a widget anchored to a corner meets it with its own
    // same corner at position zero.
    w.anchor = w.pivot = place.anchor;
    w.size = place.size;
    o.transform.localPosition = glm::vec3(place.position, 0.f);
}

}  // namespace

void ScreenKit::RegisterTextures() { eng::Assets<eng::Texture>::Register(kRoundedTexture, &PaintRounded); }

eng::GameObject* ScreenKit::Node(eng::GameObject* parent, const std::string& name, const Place& place) {
    eng::GameObject* o = eng::GameObject::Create(name, parent);
    // A node has no widget, so the anchor and size of its place go unused.
    o->transform.localPosition = glm::vec3(place.position, 0.f);
    return o;
}

eng::UiImage* ScreenKit::Panel(eng::GameObject* parent, const std::string& name, const Place& place,
                               const glm::vec4& color, bool rounded) {
    eng::GameObject* o = eng::GameObject::Create(name, parent);
    auto* image = o->AddComponent<eng::UiImage>();
    Apply(*o, *image, place);
    image->color = color;
    if (rounded) {
        image->texture = eng::Assets<eng::Texture>::Load(kRoundedTexture);
        // The border equals the painted radius, so the corners keep their shape and the 8 pixels
        // between them stretch.
        image->sliceBorder = glm::vec4(kCornerRadius);
    }
    return image;
}

eng::UiText* ScreenKit::Label(eng::GameObject* parent, const std::string& name, const std::string& text,
                              float fontSize, const Place& place) {
    eng::GameObject* o = eng::GameObject::Create(name, parent);
    auto* label = o->AddComponent<eng::UiText>();
    Apply(*o, *label, place);
    label->text = text;
    label->fontSize = fontSize;
    label->color = kWhite;
    label->shadow = true;
    return label;
}

eng::UiButton* ScreenKit::Button(eng::GameObject* parent, const std::string& name, const std::string& caption,
                                 const Place& place, std::function<void()> onClick) {
    eng::UiImage* face = Panel(parent, name, place, kAccent);
    auto* button = face->gameObject().AddComponent<eng::UiButton>();
    button->targetGraphic = face;
    button->AddListener(std::move(onClick));
    UiClickSound::On(button);
    Label(&face->gameObject(), "Text", caption, 26.f, {{0.5f, 0.5f}, {0.f, 0.f}, place.size});
    return button;
}

}  // namespace game
