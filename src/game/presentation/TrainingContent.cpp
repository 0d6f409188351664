#include "game/presentation/TrainingContent.h"

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "engine/ui/UiCanvas.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "engine/ui/UiWidget.h"
#include "game/match/MatchHooks.h"
#include "game/match/GameLogic.h"
#include "game/physics/CourtHooks.h"
#include "game/physics/GroundCollisionPlane001.h"
#include "game/presentation/PresentationLinks.h"
#include "game/presentation/HintBand.h"
#include "game/presentation/ScreenKit.h"
#include "game/presentation/Tranning_Ani.h"
#include "game/presentation/Trainning_UI.h"
#include "game/presentation/UI_Playing_Controller.h"
#include "game/presentation/UI_Tranning_Creator.h"

namespace game {
namespace {

using Place = ScreenKit::Place;
constexpr glm::vec4 kFinger{1.f, 1.f, 1.f, 0.95f};
constexpr glm::vec2 kFingerSize{34.f, 52.f};
// Where the hints stand clear of both players, through the opening camera
// move and the course's point: the hint's card in the top left corner over
// the stands, the tap hint under it, and each flick's sweep to one side of
// the middle, where neither player comes, sized for a 4:3 screen too.
constexpr glm::vec2 kTopLeft{0.f, 1.f};
constexpr glm::vec2 kBandAt{8.f, -4.f};
constexpr float kBandHeight = 36.f;
constexpr float kBandWidest = 320.f;      // the opponent, far off, comes no nearer the left
constexpr glm::vec2 kTapAt{60.f, -106.f};  // from the top left
constexpr float kRingSize = 70.f;
constexpr glm::vec2 kServeFlickFrom{300.f, -96.f};  // from the centre; sweeps up and left
constexpr glm::vec2 kFlatFlickFrom{-300.f, -96.f};  // sweeps up and right
constexpr glm::vec2 kSliceFlickFrom{250.f, 104.f};  // sweeps down

eng::GameObject* Hint(eng::GameObject& root, const char* name, glm::vec2 at, glm::vec2 anchor = {0.5f, 0.5f}) {
    eng::GameObject* hint = ScreenKit::Node(&root, name, Place{anchor, at, {10.f, 10.f}});
    auto* place = hint->AddComponent<eng::UiWidget>();  // a point of the screen: its children centre on it
    place->anchor = anchor;
    place->size = {0.f, 0.f};
    return hint;
}

eng::GameObject* Finger(eng::GameObject* hint) {
    return &ScreenKit::Panel(hint, "Finger", Place{{0.5f, 0.5f}, {0.f, 0.f}, kFingerSize}, kFinger)->gameObject();
}

void BuildOverlay(eng::GameObject& root) {
    root.name = "Trainning_UI";
    root.SetActive(false);
    root.AddComponent<eng::UiCanvas>()->sortingOrder = TrainingContent::kLayer;
    auto* overlay = root.AddComponent<Trainning_UI>();
    auto* ani = root.AddComponent<Tranning_Ani>();

    eng::UiImage* band =
        ScreenKit::Panel(&root, "Background", Place{kTopLeft, kBandAt, {400.f, kBandHeight}}, ScreenKit::kPanel);
    overlay->objectBackground = &band->gameObject();
    overlay->showWords = ScreenKit::Label(&root, "Words", "", 22.f,
                                          Place{kTopLeft, kBandAt + glm::vec2(HintBand::kPadding, 0.f), {376.f, kBandHeight}});
    overlay->showWords->alignment = eng::TextAnchor::MiddleLeft;
    auto* fit = band->gameObject().AddComponent<HintBand>();
    fit->text = overlay->showWords;
    fit->height = kBandHeight;
    fit->maxWidth = kBandWidest;

    overlay->objectTouch = Hint(root, "Touch", kTapAt, kTopLeft);
    ani->objectRing = &ScreenKit::Panel(overlay->objectTouch, "Ring",
                                        Place{{0.5f, 0.5f}, {0.f, 0.f}, {kRingSize, kRingSize}}, ScreenKit::kAccent)
                           ->gameObject();
    ani->objectTouch = Finger(overlay->objectTouch);

    overlay->objectMoveUp_serve = Hint(root, "MoveUpServe", kServeFlickFrom);
    ani->objectMoveUp = overlay->objectFingerUp_serve = Finger(overlay->objectMoveUp_serve);
    overlay->objectMoveUp_hit = Hint(root, "MoveUpHit", kFlatFlickFrom);
    ani->objectMoveUp_Right = overlay->objectFingerUp_Hit = Finger(overlay->objectMoveUp_hit);
    overlay->objectMoveDown = Hint(root, "MoveDown", kSliceFlickFrom);
    ani->objectMoveDown = overlay->objectFingerDown = Finger(overlay->objectMoveDown);
    root.SetActive(true);
}

// The creator of the running match scene, made with its overlay the first time.
UI_Tranning_Creator* Creator() {
    if (UI_Tranning_Creator* found = UI_Tranning_Creator::Find()) return found;
    eng::GameObject* holder = eng::GameObject::Create("UI_Tranning_Creator");
    auto* creator = holder->AddComponent<UI_Tranning_Creator>();
    eng::Resources::Instantiate(TrainingContent::kOverlayPath, holder);
    if (GameLogic::instance) GameLogic::instance->uiTrainning = creator;
    if (UI_Playing_Controller::instance) UI_Playing_Controller::instance->uiTrainningCtrl = creator;
    if (auto* floor = eng::World::Instance().FindComponent<GroundCollisionPlane001>()) floor->uiTrainning = creator;
    return creator;
}

}  // namespace

void TrainingContent::Register() {
    eng::Resources::RegisterPrefab(kOverlayPath, BuildOverlay);
    Link();
}

void TrainingContent::Link() {
    PresentationLinks& links = PresentationLinks::Get();
    links.showTraining = [](UI_Playing_Controller& controller) { Creator()->Show(&controller); };
    links.hideTraining = [] {
        if (UI_Tranning_Creator* creator = UI_Tranning_Creator::Find()) creator->Hide();
    };
    CourtHooks::Get().startTrainingStep = [](int step) {
        if (UI_Tranning_Creator* creator = UI_Tranning_Creator::Find()) creator->StartCurrentStep(step);
    };
    MatchHooks::Get().startTrainingServeStep = [] {
        if (UI_Tranning_Creator* creator = UI_Tranning_Creator::Find()) {
            creator->StopLastStep();
            creator->StartCurrentStep(Trainning_UI::step3_Serve_ThrowTennis);
        }
    };
}

}  // namespace game
