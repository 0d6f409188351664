#include "game/match/GameControl.h"

#include "engine/core/CheckedIndex.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/StaticReset.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/Rigidbody.h"
#include "game/data/GameData.h"
#include "game/match/GameInning.h"
#include "game/match/GameLogic.h"
#include "game/match/GameRule.h"
#include "game/match/GlobalDefine.h"
#include "game/match/MatchHooks.h"
#include "game/match/PrefabPaths.h"
#include "game/match/TennisState.h"
#include "game/match/TourScoreRecord.h"

namespace game {
namespace {

constexpr std::string_view kPreloadHolder = "PreLoadedModels";

// Models built under an inactive holder do not wake and are not drawn; the
// holder sits in an active object so that it can be found again.
void Preload(eng::GameObject*& slot, std::string_view path) {
    if (slot) eng::Destroy(slot);
    eng::GameObject* shelf = eng::Find(kPreloadHolder);
    if (!shelf) shelf = eng::GameObject::Create(std::string(kPreloadHolder));
    eng::GameObject* holder = shelf->FindChild("Asleep");
    if (!holder) {
        holder = eng::GameObject::Create("Asleep", shelf);
        holder->SetActive(false);
    }
    slot = eng::Resources::Instantiate(path, holder);
}

}  // namespace

eng::Rigidbody* GameControl::Tennis = nullptr;
eng::GameObject* GameControl::objectPlayer = nullptr;
eng::GameObject* GameControl::objectAIplayer = nullptr;
glm::vec3 GameControl::bounceForce{0.f, -180.f, 0.f};
eng::GameObject* GameControl::staticGround = nullptr;
eng::GameObject* GameControl::staticPlayer = nullptr;
eng::GameObject* GameControl::staticAI = nullptr;
bool GameControl::isBoyPlaying = true;
bool GameControl::tennisRunningToPlayer = false;
bool GameControl::gameOver = false;

void GameControl::Awake() {
    eng::GameObject* ball = eng::FindWithTag("Tennis");
    Tennis = ball ? ball->GetComponent<eng::Rigidbody>() : nullptr;
    if (Tennis) Tennis->useGravity = false;
}

void GameControl::LoadResources() { MatchHooks::Call(MatchHooks::Get().loadResources); }

std::string_view GameControl::GetLandPrefab(int index) const {
    if (index < 0 || index >= static_cast<int>(LandPrefabArr.size())) return {};
    return LandPrefabArr[static_cast<size_t>(index)];
}

void GameControl::PreLoadResourcesGround() {
    Preload(staticGround, PrefabPaths::ground[static_cast<size_t>(GameData::readNumberOfCourt())]);
}

void GameControl::PreLoadResourcesPlayer() {
    const bool male = GameData::readIsBoyPlaying();
    // The live match's models (objectPlayer, objectAIplayer) are never touched here.
    Preload(staticPlayer, male ? PrefabPaths::man_player : PrefabPaths::girl_player);
    Preload(staticAI, male ? PrefabPaths::AI_man_player : PrefabPaths::AI_girl_player);
}

void GameControl::InitGameParameter() {
    switch (GlobalDefine::currentScreenArea) {
        case GlobalDefine::largeThan800: GlobalDefine::timeScaleSpeed = 1.25f; break;
        case GlobalDefine::equal800: GlobalDefine::timeScaleSpeed = 1.2f; break;
        case GlobalDefine::smallThan800: GlobalDefine::timeScaleSpeed = 1.15f; break;
    }
    eng::Time::SetTimeScale(GlobalDefine::timeScaleSpeed);
    GameRule::isSetDetermineVictory = false;

    const int firstServer = GameData::readFirstServePlayer() ? GameRule::PLAYER : GameRule::AI_PLAYER;
    GameRule::firstServePlayer = GameRule::serve_player = firstServer;
    GameRule::currentGameWinMode = GameData::readNumberOfSets() ? GameRule::THREE_TWO_WIN : GameRule::FIVE_THREE_WIN;

    const int mode = GameRule::currentGameMode;
    const bool tournament = mode == GameRule::WT_1000 || mode == GameRule::GRAND_SLIM;
    if (tournament || mode == GameRule::QUICK_PLAYER)
        GameInning::PlayerWinSmallInningNum = GameInning::AIPlayerWinSmallInningNum = GameRule::SetStartGames();
    GameInning::ClearMatch();

    if (mode == GameRule::TRANNING) {
        GameRule::firstServePlayer = GameRule::PLAYER;
    } else if (tournament) {
        ResumeSavedTournamentMatch(GameData::readWorldTourMode());
    }

    GameRule::isDetermineEnable = GameData::readIsTieBreak();
    if (GameRule::firstServePlayer == GameRule::PLAYER) {
        GameRule::ChangeServePlayer(GameRule::PLAYER);
        GameRule::serve_place = GameRule::SERVE_PLACE_4_RIGHT;
    } else {
        GameRule::ChangeServePlayer(GameRule::AI_PLAYER);
        GameRule::serve_place = GameRule::SERVE_PLACE_1_RIGHT;
    }

    auto& hooks = MatchHooks::Get();
    if (MatchHooks::HasHud()) MatchHooks::Call(hooks.showVSscores);
    MatchHooks::Call(hooks.changeDifficultyForPhone);
    MatchHooks::Call(hooks.setFloorJudging, false);
    MatchHooks::Call(hooks.clearRunModes);
    MatchHooks::Call(hooks.stopMovers);
    GameRule::currentServeFailNum = 0;
    GameRule::shouldShowGameOver = false;
}

void GameControl::ResumeSavedTournamentMatch(int tour) {
    if (!TourScoreRecord::restoreWorldTourMatchSnapshot(tour)) return;

    // A damaged snapshot must not leave a score that the board and the set
    // tables cannot index: anything out of range starts from 0.
    const int setsToWin = GameRule::currentGameWinMode == GameRule::FIVE_THREE_WIN ? 3 : 2;
    const int pointCount = GameRule::isSetDetermineVictory ? 8 : int(GameInning::scroresString.size());
    const int gameCount = 7;  // 0 to 6 games while a set is running
    GameInning::AIPlayerWinBigInningNum = eng::CheckedIndex(GameInning::AIPlayerWinBigInningNum, setsToWin, 0, "saved sets");
    GameInning::PlayerWinBigInningNum = eng::CheckedIndex(GameInning::PlayerWinBigInningNum, setsToWin, 0, "saved sets");
    GameInning::AIPlayerWinSmallInningNum =
        eng::CheckedIndex(GameInning::AIPlayerWinSmallInningNum, gameCount, 0, "saved games");
    GameInning::PlayerWinSmallInningNum = eng::CheckedIndex(GameInning::PlayerWinSmallInningNum, gameCount, 0, "saved games");
    GameInning::AI_player_scores = eng::CheckedIndex(GameInning::AI_player_scores, pointCount, 0, "saved points");
    GameInning::player_scores = eng::CheckedIndex(GameInning::player_scores, pointCount, 0, "saved points");
    GameInning::currentSetsNumber =
        eng::CheckedIndex(GameInning::currentSetsNumber, GameInning::SETS_LARGEST_NUMBER, 0, "saved set number");
}

void GameControl::ResetServePara() {
    // Whichever of the match and rally components runs first, nothing of the
    // previous serve (a faulted one included) may go on into this point.
    GameLogic::StopRallyRoutines();
    auto& hooks = MatchHooks::Get();
    gameOver = false;
    MatchHooks::Call(hooks.setAnimationTriggers, true);
    MatchHooks::Call(hooks.clearSideContacts);
    MatchHooks::Call(hooks.clearFlyPattern);
    TennisState::resetTennisState();
    MatchHooks::Call(hooks.clearRunModes);
    MatchHooks::Call(hooks.drawPointParameters);
    MatchHooks::Call(hooks.resetStandPositions);
    MatchHooks::Call(hooks.clearTrail);
    GameLogic::touchStartPosition = GameLogic::touchMovedPosition = glm::vec3(0.f);
    GameLogic::touchBegin = GameLogic::touchEnd = false;
    MatchHooks::Call(hooks.clearOutCounts);
    MatchHooks::Call(hooks.stopAllSounds);
    MatchHooks::Call(hooks.stopMovers);
}

void GameControl::gameOverSetPara() {
    auto& hooks = MatchHooks::Get();
    MatchHooks::Call(hooks.setFloorJudging, false);
    gameOver = true;
    MatchHooks::Call(hooks.setAnimationTriggers, false);
    MatchHooks::Call(hooks.stopMovers);
    MatchHooks::Call(hooks.clearFlyPattern);
    TennisState::resetTennisState();
    MatchHooks::Call(hooks.clearRunModes);
    TennisState::SetPlayerServeState(TennisState::SERVE_STATE_NULL);
    TennisState::SetAIPlayerServeState(TennisState::AI_SERVE_STATE_NULL);
    TennisState::SetCurrentState(TennisState::TENNIS_STATE_GAME_OVER);
    MatchHooks::Call(hooks.clearTrail);
    GameLogic::touchBegin = GameLogic::touchEnd = false;
    GameLogic::canPlayerHitTennis = GameLogic::canAIHitTennis = false;
}

void GameControl::SetTennisIsRunningToAIPlayer() {
    MatchHooks::Call(MatchHooks::Get().handOverBall, false);
    tennisRunningToPlayer = false;
    GameLogic::canAIHitTennis = GameLogic::canPlayerHitTennis = false;
}

void GameControl::SetTennisIsRunningToPlayer() {
    GameLogic::hitLength = TennisState::currentState == TennisState::TENNIS_STATE_AIPLAYER_HAS_SERVE
                               ? GameLogic::hitLengthForServe
                               : GameLogic::hitLengthNotServe;
    MatchHooks::Call(MatchHooks::Get().handOverBall, true);
    tennisRunningToPlayer = true;
    GameLogic::RebaseTouchForIncomingBall();
    GameLogic::canAIHitTennis = GameLogic::canPlayerHitTennis = false;
}

void GameControl::UnloadResources() {
    MatchHooks::Call(MatchHooks::Get().destroyGameOverOverlay);
    Tennis = nullptr;
    objectPlayer = objectAIplayer = nullptr;
    staticGround = staticPlayer = staticAI = nullptr;
    GameLogic::player = GameLogic::AIplayer = nullptr;
    GameLogic::playerHandTransform = GameLogic::AIplayerHandTransform = nullptr;
    MatchHooks::Call(MatchHooks::Get().clearSceneReferences);
    eng::Resources::UnloadUnusedAssets();
}

void GameControl::LoadCurrentApplication(int current) {
    MatchHooks::Call(MatchHooks::Get().setLoadScene, current);
    eng::World& world = eng::World::Instance();
    if (world.HasScene("Loading")) {
        world.LoadScene("Loading");
        return;
    }
    // Without the loader the target scene is loaded directly.
    const char* target = current == hardcourt ? "hardcourt" : "main_start_UI";
    eng::Log::Warning("no Loading scene; loading the target directly");
    world.LoadScene(target);
}

void GameControl::ResetStatics() {
    Tennis = nullptr;
    objectPlayer = objectAIplayer = nullptr;
    bounceForce = glm::vec3(0.f, -180.f, 0.f);
    staticGround = staticPlayer = staticAI = nullptr;
    isBoyPlaying = true;
    tennisRunningToPlayer = false;
    gameOver = false;
}

static const bool kRegistered = eng::RegisterStaticReset(&GameControl::ResetStatics);

}  // namespace game
