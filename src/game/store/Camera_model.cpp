/*
 * Switches the preview between the two models by the saved choice and dresses the one shown.
 */
#include "game/store/Camera_model.h"

#include "engine/core/GameObject.h"
#include "game/data/GameData.h"
#include "game/store/model_girl.h"
#include "game/store/model_man.h"

namespace game {

void Camera_model::Show() {
    const bool boy = GameData::readIsBoyPlaying();
    if (objectMan) objectMan->SetActive(boy);
    if (objectGirl) objectGirl->SetActive(!boy);
    // Dressing follows activation, and the hidden model is left undressed.
    if (boy && modelMan) modelMan->readDressAndOn();
    if (!boy && modelGirl) modelGirl->readDressAndOn();
}

}  // namespace game
