/*
 * Gathers the images below this object and gives them all one texture; both Change methods do the
 * same work, so the sprite passed in decides the colour.
 */
#include "game/menus/UI_TourInfoChangeTexture.h"

#include "engine/core/GameObject.h"
#include "engine/ui/UiImage.h"

namespace game {

void UI_TourInfoChangeTexture::Awake() { Collect(); }

void UI_TourInfoChangeTexture::Collect() {
    // The list holds plain pointers, so Collect must run again after pictures are added or
    // destroyed.
    guiRes.clear();
    gameObject().GetComponentsInChildren<eng::UiImage>(guiRes, true);
}

void UI_TourInfoChangeTexture::ChangeRed(const std::shared_ptr<eng::Texture>& sprite) {
    for (eng::UiImage* picture : guiRes) picture->texture = sprite;
}

void UI_TourInfoChangeTexture::ChangeBlack(const std::shared_ptr<eng::Texture>& sprite) {
    for (eng::UiImage* picture : guiRes) picture->texture = sprite;
}

}  // namespace game
