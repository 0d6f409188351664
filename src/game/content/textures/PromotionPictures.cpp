#include "game/content/textures/PromotionPictures.h"

#include <memory>

#include "engine/core/Resources.h"
#include "engine/render/Texture.h"
#include "game/content/textures/TexturePainter.h"

namespace game {
namespace {

constexpr glm::vec4 kWhite{1.f, 1.f, 1.f, 1.f};
constexpr glm::vec4 kShade{0.f, 0.f, 0.f, 0.25f};

// Each game's scene painted into a w x h picture; the icon and the banner
// share it, so a game looks the same in both.
void PaintGame(TexturePainter& p, int game) {
    const float w = static_cast<float>(p.width()), h = static_cast<float>(p.height());
    switch (game) {
        case 0:  // golf: a green with its flag under a blue sky
            p.Rect(0, 0, p.width(), p.height() * 2 / 5, {0.25f, 0.62f, 0.28f, 1.f});
            p.Ellipse(w * 0.5f, h * 0.3f, w * 0.3f, h * 0.1f, {0.35f, 0.75f, 0.35f, 1.f});
            p.Ellipse(w * 0.55f, h * 0.3f, w * 0.03f, h * 0.02f, {0.05f, 0.1f, 0.05f, 1.f});
            p.Rect(static_cast<int>(w * 0.55f), static_cast<int>(h * 0.3f), 2 + p.width() / 120,
                   static_cast<int>(h * 0.45f), kWhite);
            p.Rect(static_cast<int>(w * 0.55f), static_cast<int>(h * 0.62f), static_cast<int>(w * 0.12f),
                   static_cast<int>(h * 0.12f), {0.9f, 0.2f, 0.2f, 1.f});
            p.Ellipse(w * 0.8f, h * 0.8f, w * 0.07f, w * 0.07f, {1.f, 0.9f, 0.4f, 1.f});
            break;
        case 1:  // bowling: a wooden lane running to a triangle of pins
            p.Rect(static_cast<int>(w * 0.3f), 0, static_cast<int>(w * 0.4f), p.height(), {0.8f, 0.6f, 0.35f, 1.f});
            p.Stripes(true, p.width() / 20 + 1, 1, 0, kShade);
            for (int row = 0; row < 4; ++row)
                for (int pin = 0; pin <= row; ++pin)
                    p.Ellipse(w * (0.5f + 0.05f * (static_cast<float>(pin) - 0.5f * static_cast<float>(row))),
                              h * (0.64f + 0.07f * static_cast<float>(row)), w * 0.018f, h * 0.035f, kWhite);
            p.Ellipse(w * 0.5f, h * 0.2f, w * 0.06f, w * 0.06f, {0.15f, 0.2f, 0.6f, 1.f});
            break;
        case 2:  // sailing: a white sail on a blue sea
            p.Rect(0, 0, p.width(), p.height() * 2 / 5, {0.1f, 0.35f, 0.65f, 1.f});
            p.Stripes(false, p.height() / 12 + 1, 1, 0, {1.f, 1.f, 1.f, 0.2f});
            p.Rect(static_cast<int>(w * 0.38f), static_cast<int>(h * 0.32f), static_cast<int>(w * 0.24f),
                   static_cast<int>(h * 0.08f), {0.55f, 0.3f, 0.15f, 1.f});
            for (int y = 0; y < p.height() / 2; ++y) {
                const int x0 = static_cast<int>(w * 0.5f), width = y * p.width() / 5 / (p.height() / 2 + 1);
                p.Rect(x0, static_cast<int>(h * 0.4f) + y, p.width() / 5 - width, 1, kWhite);
            }
            break;
        default:  // skiing: a white slope with a trail of gates
            p.Diagonals(p.width() / 3 + 1, p.width() / 4, {0.95f, 0.97f, 1.f, 1.f});
            for (int gate = 0; gate < 3; ++gate)
                p.Rect(static_cast<int>(w * (0.25f + 0.22f * static_cast<float>(gate))),
                       static_cast<int>(h * (0.2f + 0.2f * static_cast<float>(gate))), 3 + p.width() / 100,
                       static_cast<int>(h * 0.15f), gate % 2 ? glm::vec4(0.2f, 0.3f, 0.9f, 1.f)
                                                              : glm::vec4(0.9f, 0.2f, 0.2f, 1.f));
            break;
    }
}

const glm::vec4 kSky[PromotionPictures::kGames] = {
    {0.45f, 0.7f, 0.95f, 1.f}, {0.12f, 0.1f, 0.14f, 1.f}, {0.6f, 0.8f, 0.95f, 1.f}, {0.55f, 0.62f, 0.75f, 1.f}};

// Painted when first drawn: a run that never shows the pages never paints them.
std::shared_ptr<eng::Texture> Paint(int game, int width, int height) {
    return eng::Texture::Painted(width, height, [game, width, height] {
        TexturePainter p(width, height, kSky[game]);
        PaintGame(p, game);
        p.Grain(0.03f, static_cast<unsigned>(game + 1));
        return p.image();
    });
}

}  // namespace

std::string PromotionPictures::Icon(int game) { return "texture/moregames/icon" + std::to_string(game); }
std::string PromotionPictures::Banner(int game) { return "texture/moregames/banner" + std::to_string(game); }

void PromotionPictures::Register() {
    for (int game = 0; game < kGames; ++game) {
        eng::Assets<eng::Texture>::Register(Icon(game), [game] { return Paint(game, 128, 128); });
        eng::Assets<eng::Texture>::Register(Banner(game), [game] { return Paint(game, 512, 256); });
    }
}

}  // namespace game
