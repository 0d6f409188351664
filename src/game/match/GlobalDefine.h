#pragma once
#include <glm/glm.hpp>

#include "game/data/CatalogueCounts.h"
#include "game/data/OutfitCatalogue.h"

namespace eng {
class Camera;
}

namespace game {

// The game's counting constants, the reference screen, the screen metrics
// (computed once per process by Init) and the time scale of play.
class GlobalDefine {
public:
    GlobalDefine() = delete;

    static constexpr int AI_NUMBER = CatalogueCounts::kRoster;  // opponents of each roster
    static constexpr int MAN_LIMB = OutfitCatalogue::kManSlots;    // outfit slots of the male model
    static constexpr int GIRL_LIMB = OutfitCatalogue::kGirlSlots;  // outfit slots of the female model
    // The store's items of each kind (a scarf wears a cap texture).
    static constexpr int RACKET_NUMBER = OutfitCatalogue::RACKET_NUMBER;
    static constexpr int CAP_NUMBER = OutfitCatalogue::CAP_NUMBER;
    static constexpr int SCARF_NUMBER = OutfitCatalogue::CAP_NUMBER;
    static constexpr int MAN_CLOTHES_NUMBER = OutfitCatalogue::kManClothesItems;
    static constexpr int GIRL_CLOTHES_NUMBER = OutfitCatalogue::kGirlClothesItems;
    static constexpr int worldTourNumber = CatalogueCounts::kWorldTours;
    static constexpr int NOT = -1;  // no value

    // Class of the screen's width: above 850, 750 to 850, below 750 pixels.
    enum screenArea : int { largeThan800 = 0, equal800 = 1, smallThan800 = 2 };

    static float timeScaleSpeed;  // every way back into play sets the time scale to this
    static float STANDARD_SCREEN_WIDETH;
    static float STANDARD_SCREEN_HEIGHT;
    static screenArea currentScreenArea;
    static float DEAULT_SCREEN_DPI;  // used when the screen reports no density
    static glm::vec2 screenScale;    // screen width / 800, height / 480
    static float screenScaleX;
    static float screenScaleY;
    static bool initPara;  // the metrics have been computed

    // Computes the metrics from eng::Screen on the first call; later calls
    // change nothing, even when the screen size has changed since.
    static void Init();
    // The screen's density in dots per inch, or DEAULT_SCREEN_DPI when it reports none.
    static float GetDPI();
    // Despite its name, the world point that `cam` shows at `screenPoint` (x, y
    // in pixels, z the distance in front of the camera). Without a camera: the origin.
    static glm::vec3 SetWorldToScreenPoint(const eng::Camera* cam, const glm::vec3& screenPoint);

    static void ResetStatics();
};

}  // namespace game
