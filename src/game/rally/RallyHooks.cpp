/*
 * Fills the hook tables of the match core and the court with calls into the movers, the
 * animations, the difficulty model and the serve and stroke routines, so the callers need not know
 * those classes. Some slots are filled only while empty and keep what was set earlier; the others
 * are replaced on each Install. The lambdas capture nothing and look up the figures when they run,
 * so Install can come before the figures exist.
 */
#include "game/rally/RallyHooks.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/match/GameLogic.h"
#include "game/match/MatchHooks.h"
#include "game/rally/ServeSequence.h"
#include "game/rally/StrokeSequence.h"
#include "game/physics/CourtHooks.h"
#include "game/physics/GroundCollisionPlane001.h"
#include "game/physics/TennisScript.h"
#include "game/physics/TennisSpace.h"
#include "game/players/AIPlayerAnimationController.h"
#include "game/players/AIPlayerDifficulty.h"
#include "game/players/AIPlayerMove.h"
#include "game/players/Player.h"
#include "game/players/PlayerAnimationController.h"
#include "game/players/PlayerMove.h"
#include "game/players/FigureJoints.h"

namespace game {
namespace {

using D = AIPlayerDifficulty;

// The empty checks let an implementation set earlier stand. The phone difficulty hook at the end
// has no such check and is replaced each time.
void InstallOpponentModel(MatchHooks& hooks) {
    if (!hooks.initAICapacity) hooks.initAICapacity = [] { D::InitAICapacity(); };
    if (!hooks.clearAICapacityFlag) hooks.clearAICapacityFlag = [] { D::hasInit = false; };
    if (!hooks.drawPointParameters)
        hooks.drawPointParameters = [] {
            D::ResetServeParameter();
            D::SetHitMethodParameter();
            D::SetHitSideParameter();
            D::SetAIplayerPassNetHighDifficulity();
        };
    if (!hooks.clearOutCounts) hooks.clearOutCounts = [] { D::notOutContinueCount_sum = D::outContinueCount_sum = 0; };
    if (!hooks.resetStandPositions)
        hooks.resetStandPositions = [] {
            TennisSpace::playerCurrentStandPosition = TennisSpace::PLAYER_STAND_BOTTOM_USE_AFTER_LAND;
            TennisSpace::AIplayerCurrentStandPosition = TennisSpace::AIPLAYER_STAND_BOTTOM_USE_AFTER_LAND;
        };
    hooks.changeDifficultyForPhone = [] { D::ChangeTheDifficultyDepandOnPhone(); };
}

void InstallMovers(MatchHooks& hooks) {
    // The match set-up switches the line judge off before the court (whose
    // floor installs this too) exists; without it the pre-serve bounce of the
    // first point would be judged as a point.
    if (!hooks.setFloorJudging) hooks.setFloorJudging = [](bool enabled) { GroundCollisionPlane001::collisionEnbale = enabled; };
    hooks.stopMovers = [] {
        AIPlayerMove::stopMove();
        PlayerMove::stopMove();
    };
    // Run mode, move state and hit method are cleared together for both sides, so that no half of
    // an earlier choice is left to combine with a new one.
    hooks.clearRunModes = [] {
        PlayerMove::playerCurrentRunMode = PlayerMove::PLAYER_MODE_NULL;
        AIPlayerMove::AIplayerCurrentRunMode = AIPlayerMove::AIPLAYER_MODE_NULL;
        PlayerMove::playerCurrentMoveState = PlayerMove::PLAYER_NOT_MOVE;
        AIPlayerMove::AIplayerCurrentMoveState = AIPlayerMove::AIPLAYER_NOT_MOVE;
        TennisScript::playerCurrentHitMethod = TennisScript::PLAYER_HIT_METHOD_NULL;
        TennisScript::AIplayerCurrentHitMethod = TennisScript::AIPLAYER_HIT_METHOD_NULL;
    };
    auto& court = CourtHooks::Get();
    // The court's two stops also end the figure's animations, whereas stopMovers above halts
    // movement alone, for both figures at once.
    court.stopAIPlayer = [] {
        AIPlayerAnimationController::StopAllAIAnimation();
        AIPlayerMove::stopMove();
    };
    court.stopPlayer = [] {
        PlayerAnimationController::StopAllPlayerAnimation();
        PlayerMove::stopMove();
    };
    // The figure's position is read when the hook fires, so the run starts from where it stands at
    // that moment. While there is no figure the call does nothing.
    court.runAIToBestPlace = [](const glm::vec3& contact, const glm::vec3& velocity) {
        if (GameLogic::AIplayer)
            AIPlayerMove::NewRunToTheBestPlaceToHitTennis(GameLogic::AIplayer->transform.position(), contact, velocity);
    };
    court.runPlayerToBestPlace = [](const glm::vec3& contact, const glm::vec3& velocity) {
        if (GameLogic::player)
            PlayerMove::NewRunToTheBestPlaceToHitTennis(GameLogic::player->transform.position(), contact, velocity);
    };
}

void InstallSequences(MatchHooks& hooks) {
    using S = ServeSequence;
    using R = StrokeSequence;
    // The movers are attached before the routine starts, so the walk does not begin on figures
    // lacking them. Repeating this for each serve is cheap, as AttachMovers adds only what is
    // absent.
    hooks.startWalkToServePlaces = [](GameLogic& logic) {
        RallyHooks::AttachMovers();
        logic.StartRoutine(S::LetAIAndPlayerGoToTherePlace());
    };
    // The routine holds logic by reference across its waits, so that object must outlive it;
    // starting the routine on the same object ties the two together.
    hooks.startPlayerToss = [](GameLogic& logic, float delay) {
        logic.StartRoutine(S::Player_startThrowTennis(logic, delay));
    };
    hooks.startPlayerServeStrike = [](GameLogic& logic, float dt) {
        logic.StartRoutine(S::Player_startHitTennis(logic, dt));
    };
    hooks.startAIToss = [](GameLogic& logic, float delay) {
        logic.StartRoutine(S::AI_startThrowTennis(logic, delay));
    };
    hooks.startAIServeStrike = [](GameLogic& logic, float delay, float dt) {
        logic.StartRoutine(S::AI_startHitTennis(logic, delay, dt));
    };
    // Stored without an adapter, so the signatures of these functions must stay callable through
    // the hooks' types.
    hooks.playerStrokeTrigger = &R::PlayerStrokeTrigger;
    hooks.aiStrokeTrigger = &R::AIStrokeTrigger;
    hooks.ballIsPastPlayer = &R::BallIsPastPlayer;
}

}  // namespace

// Finds the figures by tag and skips one that is not there. Each component is looked for before it
// is added, so repeated calls do not put two movers on one body.
void RallyHooks::AttachMovers() {
    eng::World& world = eng::World::Instance();
    if (eng::GameObject* body = world.FindWithTag("Player")) {
        // The hand is set only along with a newly added Player; a component already on the body
        // keeps the hand it has.
        if (!body->GetComponent<Player>()) body->AddComponent<Player>()->hand = FigureJoints::RightHand(*body);
        if (!body->GetComponent<PlayerMove>()) body->AddComponent<PlayerMove>();
    }
    if (eng::GameObject* body = world.FindWithTag("AIPlayer")) {
        // The opponent's hand is kept on its mover, not on a separate component as for the player.
        if (!body->GetComponent<AIPlayerMove>()) body->AddComponent<AIPlayerMove>()->hand = FigureJoints::RightHand(*body);
    }
}

void RallyHooks::Install() {
    auto& hooks = MatchHooks::Get();
    InstallOpponentModel(hooks);
    InstallMovers(hooks);
    InstallSequences(hooks);
}

}  // namespace game
