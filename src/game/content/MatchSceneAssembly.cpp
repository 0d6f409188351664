/*
 * Puts together the figures and court of a match when the loadResources hook runs. LoadResources
 * builds the court, creates both characters for the saved sex, publishes them through static
 * references, dresses them and starts a routine that places them for the serve. The later steps
 * reach the figures through those statics, so they have to be set first. Install replaces the
 * loading hook but chains the clearing hook, which drops the animation controllers when the
 * scene's references are cleared.
 */
#include "game/content/MatchSceneAssembly.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "game/content/characters/CharacterModel.h"
#include "game/content/court/MatchCourt.h"
#include "game/data/GameData.h"
#include "game/match/GameControl.h"
#include "game/match/GameLogic.h"
#include "game/match/GameRule.h"
#include "game/match/MatchHooks.h"
#include "game/rally/RallyHooks.h"
#include "game/match/ShadowFollow.h"
#include "game/physics/TennisSpace.h"
#include "game/players/AIPlayerAnimationControl.h"
#include "game/players/AIPlayerAnimationController.h"
#include "game/players/AIPlayerMove.h"
#include "game/players/PlayerAnimationControl.h"
#include "game/players/PlayerAnimationController.h"
#include "game/players/PlayerMove.h"
#include "game/services/AudioController.h"
#include "game/store/Store.h"

namespace game {
namespace {

using Table = std::span<const std::string_view>;

// The texture table of each outfit slot; an empty table means the slot
// takes the texture now on the figure's clothes.
Table SlotTable(bool male, int slot) {
    // Several slots can share a table because each is a separate part of the figure: an index
    // means the same cap in male slots 5 and 6. Only male slots 2 and 3 have no table of their
    // own. Slot numbers past the listed ones fall through to the racket.
    if (male) {
        switch (slot) {
            case 0: return Store::armsAndLegs;
            case 1: return Store::clothes;
            case 2:
            case 3: return {};
            case 4: return Store::faces;
            case 5:
            case 6: return Store::cap;
            case 7:
            case 8:
            case 9: return Store::hair;
            default: return Store::racket;
        }
    }
    switch (slot) {
        case 0: return Store::girlArmsAndLegs;
        case 1: return Store::girlClothes;
        case 2: return Store::girl_hair;
        case 3:
        case 4: return Store::cap;
        case 5: return Store::girlFace;
        default: return Store::racket;
    }
}

// Gives null both when the figure lacks the part and when the part has no renderer, so callers
// need a single test.
eng::MeshRenderer* RendererOf(const eng::GameObject& figure, bool male, bool opponent, int slot) {
    eng::GameObject* part = figure.FindChild(CharacterModel::PartName(male, opponent, slot));
    return part ? part->GetComponent<eng::MeshRenderer>() : nullptr;
}

// The scene's blob shadow follower of that name, made when the scene has none.
ShadowFollow* ShadowNamed(const char* name) {
    // Inactive objects are searched too, so a hidden shadow is reused instead of a second one
    // being made under the same name.
    eng::GameObject* shadow = eng::World::Instance().FindIncludingInactive(name);
    if (!shadow) {
        shadow = eng::GameObject::Create(name);
        shadow->transform.SetPosition({0.f, 0.01f, 0.f});
        shadow->AddComponent<eng::MeshRenderer>(eng::MeshBuilder::Plane(1.1f, 1.1f), eng::Material::MakeBlobShadow(0.45f));
    }
    ShadowFollow* follow = shadow->GetComponent<ShadowFollow>();
    // The follower is added only when missing, so asking twice for the same name leaves one
    // component.
    return follow ? follow : shadow->AddComponent<ShadowFollow>();
}

void ShowHeld(eng::GameObject* ball, bool shown) {
    if (ball) ball->SetActive(shown);
}

// Sets the whole rotation, not just the heading: any tilt the body had is cleared.
void TurnToServe(eng::GameObject* body, float angle) {
    if (body) body->transform.SetRotation(eng::Transform::Euler({0.f, angle, 0.f}));
}

}  // namespace

void MatchSceneAssembly::ApplyOutfit(eng::GameObject& figure, bool male, bool opponent, std::span<const int> slots) {
    for (int slot = 0; slot < static_cast<int>(slots.size()); ++slot) {
        eng::GameObject* part = figure.FindChild(CharacterModel::PartName(male, opponent, slot));
        eng::MeshRenderer* renderer = part ? part->GetComponent<eng::MeshRenderer>() : nullptr;
        // A figure without this part, or a part that cannot be drawn, is passed over without
        // stopping the rest of the outfit.
        if (!renderer) continue;
        if (slots[slot] == Store::NOT) {
            part->SetActive(false);
            continue;
        }
        // An earlier outfit may have hidden this part, so it is shown again explicitly.
        part->SetActive(true);
        if (male && slot == 0) {
            // The skin starts bare on both the shared and its own material.
            renderer->sharedMaterial()->mainTexture = nullptr;
            renderer->material()->mainTexture = nullptr;
        }
        const Table table = SlotTable(male, slot);
        std::shared_ptr<eng::Texture> texture;
        if (table.empty()) {
            // Works because slots run in ascending order: the clothes in slot 1 already carry
            // their new texture when slots 2 and 3 copy it. If slot 1 is NOT, they copy whatever
            // the hidden clothes last had.
            const eng::MeshRenderer* clothes = RendererOf(figure, male, opponent, 1);
            texture = clothes ? clothes->sharedMaterial()->mainTexture : nullptr;
        } else {
            texture = eng::Assets<eng::Texture>::Load(Store::SlotPath(table, slots[slot]));
        }
        renderer->sharedMaterial()->mainTexture = std::move(texture);
    }
    // The plain neck wears the skin, and gives way to a collar.
    eng::GameObject* neck = figure.FindChild(CharacterModel::PlainNeckName(opponent));
    eng::MeshRenderer* neckRenderer = neck ? neck->GetComponent<eng::MeshRenderer>() : nullptr;
    if (!neckRenderer) return;
    constexpr int kCollarSlot = 3;
    // Female figures keep the plain neck in every outfit. A male one loses it only when the outfit
    // reaches slot 3 and that slot holds something other than NOT; a list of three slots leaves
    // the neck on.
    neck->SetActive(!male || static_cast<int>(slots.size()) <= kCollarSlot || slots[kCollarSlot] == Store::NOT);
    const eng::MeshRenderer* skin = RendererOf(figure, male, opponent, 0);
    // Done after the loop, so the skin in slot 0 already has its new texture. With no skin chosen
    // the neck keeps the one it had.
    if (skin && !slots.empty() && slots[0] != Store::NOT)
        neckRenderer->sharedMaterial()->mainTexture = skin->sharedMaterial()->mainTexture;
}

void MatchSceneAssembly::Install() {
    auto& hooks = MatchHooks::Get();
    // This assignment discards the earlier loader, which is why LoadResources calls MatchCourt
    // itself. In a scene without a GameControl the hook does nothing.
    hooks.loadResources = [] {
        if (GameControl* control = eng::World::Instance().FindComponent<GameControl>()) LoadResources(*control);
    };
    // The earlier callback is copied before the hook is overwritten; capturing the hook itself
    // would make it call itself without end.
    auto clearOthers = hooks.clearSceneReferences;
    hooks.clearSceneReferences = [clearOthers] {
        MatchHooks::Call(clearOthers);
        PlayerAnimationController::playerAnCtrl = nullptr;
        AIPlayerAnimationController::AIAnCtrl = nullptr;
    };
}

void MatchSceneAssembly::LoadResources(GameControl& control) {
    // An AudioController that already exists is kept, so loading another match does not add a
    // second one.
    if (!AudioController::instance) eng::Resources::Instantiate("AudioController");
    MatchCourt::LoadResources(control);

    GameControl::isBoyPlaying = GameData::readIsBoyPlaying();
    const bool male = GameControl::isBoyPlaying;
    eng::GameObject* player = eng::Resources::Instantiate(male ? Store::man_player : Store::girl_player);
    eng::GameObject* opponent = eng::Resources::Instantiate(male ? Store::AI_man_player : Store::AI_girl_player);
    GameControl::objectPlayer = player;
    GameControl::objectAIplayer = opponent;
    // The two references above are assigned even when this fails, so either may be null from here
    // on. Returning early leaves the figures undressed and the serve routine unstarted.
    if (!player || !opponent) {
        eng::Log::Error("the match has no character models");
        return;
    }
    RallyHooks::AttachMovers();

    GameLogic::player = player;
    GameLogic::AIplayer = opponent;
    // The shadows and the movers keep pointers into the figures, not copies, so these have to be
    // set again whenever new figures are made.
    ShadowNamed("shadow_Player")->follow = &player->transform;
    ShadowNamed("shadow_AI")->follow = &opponent->transform;
    PlayerMove::staticTransform = &player->transform;
    AIPlayerMove::staticTransform = &opponent->transform;

    // Used unchecked as an index, so the saved number has to be a valid row in the opponent table
    // of the chosen sex.
    const int ai = GameData::readCurrentAINumber();
    if (male) {
        ApplyOutfit(*player, true, false, GameData::PlayerCurrentAddress);
        ApplyOutfit(*opponent, true, true, Store::AI_Body_limb[static_cast<size_t>(ai)]);
    } else {
        ApplyOutfit(*player, false, false, GameData::playerGirlCurrentDress);
        ApplyOutfit(*opponent, false, true, Store::AI_girl_limb[static_cast<size_t>(ai)]);
    }
    // Started last, when the figures have their movers and outfits.
    control.StartRoutine("LoadRelayResources", LoadRelayResources());
}

bool MatchSceneAssembly::PlaceForServe(int servePlace) {
    static const glm::vec3 kPlayerAt[] = {TennisSpace::PlayerServePosition1, TennisSpace::PlayerServePosition2,
                                          TennisSpace::PlayerServePosition3, TennisSpace::PlayerServePosition4};
    static const glm::vec3 kOpponentAt[] = {TennisSpace::AIPlayerServePosition1, TennisSpace::AIPlayerServePosition2,
                                            TennisSpace::AIPlayerServePosition3, TennisSpace::AIPlayerServePosition4};
    // Checked before the arrays are indexed; a bad place moves nobody and leaves the balls as they
    // were.
    if (servePlace < 0 || servePlace > 3) return false;
    if (GameControl::objectPlayer) GameControl::objectPlayer->transform.SetPosition(kPlayerAt[servePlace]);
    if (GameControl::objectAIplayer) GameControl::objectAIplayer->transform.SetPosition(kOpponentAt[servePlace]);
    // Places up to SERVE_PLACE_2_LEFT are the opponent's serves and the higher ones the player's.
    // The receiver is moved but keeps its rotation.
    const bool opponentServes = servePlace <= GameRule::SERVE_PLACE_2_LEFT;
    if (opponentServes)
        TurnToServe(GameControl::objectAIplayer, AIPlayerMove::serveAngle);
    else
        TurnToServe(GameControl::objectPlayer, PlayerMove::serveAngle);
    // The two calls take opposite flags, so only the server is seen holding a ball.
    ShowHeld(PlayerMove::objectTennis_player, !opponentServes);
    ShowHeld(AIPlayerMove::objectTennis_AI, opponentServes);
    return true;
}

eng::Routine MatchSceneAssembly::LoadRelayResources() {
    PlayerAnimationControl::animationTrigger = true;
    AIPlayerAnimationControl::animationTrigger = true;
    PlaceForServe(GameRule::serve_place);
    co_await eng::Wait{0.4};
    // The serve place is read again after the wait, so a change during the 0.4 s is followed. A
    // place out of range ends the routine before any animation plays.
    if (!PlaceForServe(GameRule::serve_place)) co_return;
    // The same split as in PlaceForServe, so the one who bounces the ball is the one who was given
    // it.
    if (GameRule::serve_place <= GameRule::SERVE_PLACE_2_LEFT) {
        AIPlayerAnimationController::PlayAIAnimation(AIPlayerAnimationControl::AIPLAYER_ANIMATION_FORM_IDLE_TO_BOUNCE);
        PlayerAnimationController::PlayPlayerAnimation(PlayerAnimationControl::PLAYER_ANIMATION_TO_IDLE);
    } else {
        AIPlayerAnimationController::PlayAIAnimation(AIPlayerAnimationControl::AIPLAYER_ANIMATION_TO_IDLE);
        PlayerAnimationController::PlayPlayerAnimation(PlayerAnimationControl::PLAYER_ANIMATION_FORM_IDLE_TO_BOUNCE);
    }
}

}  // namespace game
