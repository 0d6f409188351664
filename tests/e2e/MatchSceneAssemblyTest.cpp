// The match scene assembled through the real scene load and opening sequence:
// the court of the saved tournament with its surface, both characters dressed
// from their outfit slots, the references the match reaches them by, and both
// players on their serve positions.
#include <gtest/gtest.h>

#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "game/content/GameContent.h"
#include "game/content/characters/CharacterModel.h"
#include "game/data/GameData.h"
#include "game/match/GameControl.h"
#include "game/match/GameLogic.h"
#include "game/match/GameRule.h"
#include "game/match/HardcourtScene.h"
#include "game/match/ShadowFollow.h"
#include "game/physics/PhysicsCalculate.h"
#include "game/physics/TennisSpace.h"
#include "game/players/AIPlayerAnimationController.h"
#include "game/players/AIPlayerMove.h"
#include "game/players/PlayerAnimationController.h"
#include "game/players/PlayerMove.h"
#include "game/store/Store.h"
#include "game/players/FigureJoints.h"
#include "support/Frames.h"

namespace game {
namespace {

// Saves the match's settings and loads the scene. The saves come first because the scene is
// assembled from them. The flags are stored as 1 and -1, not 1 and 0. Outfits are not set here, so
// a test that needs a certain one writes it before calling. The asserts require a void function,
// and a failed one ends this helper, not the test that called it.
void OpenMatch(int tour, bool boy, int opponent, bool playerServes = true) {
    RegisterGameContent();
    GameData::saveWorldTourMode(tour);
    GameData::saveIsBoyPlaying(boy ? 1 : -1);
    GameData::saveCurrentAIDressNumber(opponent);
    GameData::saveFirstServePlayer(playerServes ? 1 : -1);
    ASSERT_TRUE(eng::World::Instance().LoadSceneNow(HardcourtScene::kName));
    test::RunFrames(2);  // the opening sequence assembles the scene
    ASSERT_NE(GameControl::objectPlayer, nullptr);
    ASSERT_NE(GameControl::objectAIplayer, nullptr);
}

// Looks a part up by the name that sex, side and slot give it; null if the child or its renderer
// is missing. Hidden parts must be found too, since ExpectDressed checks that they are switched
// off.
const eng::MeshRenderer* Part(const eng::GameObject& figure, bool male, bool opponent, int slot) {
    const eng::GameObject* part = figure.FindChild(CharacterModel::PartName(male, opponent, slot));
    return part ? part->GetComponent<eng::MeshRenderer>() : nullptr;
}

// The tests compare these pointers, not pixels, so they rely on a path loading to the same shared
// texture the figure or court already wears.
std::shared_ptr<eng::Texture> Texture(std::string_view path) { return eng::Assets<eng::Texture>::Load(path); }

struct CourtCase {
    int tour;
    int kind;
    float bounciness;
    float bounceForceY;
};
void PrintTo(const CourtCase& c, std::ostream* os) { *os << "tour " << c.tour << " kind " << c.kind; }

class CourtByTournament : public testing::TestWithParam<CourtCase> {};

TEST_P(CourtByTournament, CourtModelAndSurfaceOfTheTournamentsKind) {
    const CourtCase& c = GetParam();
    // Checks the case's own data first: if the tour table gives another kind, the bounce values
    // listed for this case no longer belong to it.
    ASSERT_EQ(GameRule::WorldTourGroud[c.tour], c.kind);
    OpenMatch(c.tour, true, 0);
    const std::string_view path = Store::ground[c.kind];
    // Keeps what follows the last slash, so a path ending in "/RED_Prefab" is looked for as
    // "RED_Prefab(Clone)". Without a slash, npos + 1 wraps to 0 and the whole path is kept.
    const std::string court(path.substr(path.rfind('/') + 1));
    EXPECT_NE(eng::World::Instance().Find(court + "(Clone)"), nullptr);
    EXPECT_FLOAT_EQ(PhysicsCalculate::groundMaterialBounce, c.bounciness);
    EXPECT_FLOAT_EQ(GameControl::bounceForce.y, c.bounceForceY);
    // Kinds 0 and 3 are the hard courts. On them the tagged surfaces must wear the tour's colour
    // texture, and on kinds 1 and 2 they must not; comparing with this flag checks both
    // directions.
    const bool hard = c.kind == 0 || c.kind == 3;
    for (eng::GameObject* o : eng::World::Instance().FindAllWithTag("HardCourt1")) {
        auto* renderer = o->GetComponent<eng::MeshRenderer>();
        ASSERT_NE(renderer, nullptr);
        // A negative colour index in the tour table falls back to the first texture: -1 becomes 0.
        const auto colour = Texture(Store::court_texture1[std::max(GameRule::WorldTourGroundColor[c.tour], 0)]);
        EXPECT_EQ(renderer->sharedMaterial()->mainTexture == colour, hard) << "tour " << c.tour;
    }
}

// One tour for each court kind. The two hard kinds share a bounciness of 0.65 and a force of -180;
// kind 1 bounces lower with 0.55 and -220, kind 2 higher with 0.8 and -140.
INSTANTIATE_TEST_SUITE_P(Kinds, CourtByTournament,
                         testing::Values(CourtCase{2, 0, 0.65f, -180.f}, CourtCase{1, 3, 0.65f, -180.f},
                                         CourtCase{7, 1, 0.55f, -220.f}, CourtCase{3, 2, 0.8f, -140.f}));

// Every slot of both characters: -1 hides the part, any other value shows it
// with that entry of the slot's texture list; his sleeve and collar wear the
// clothes' texture.
void ExpectDressed(const eng::GameObject& figure, bool male, bool opponent, std::span<const int> slots) {
    using Table = std::span<const std::string_view>;
    // The position in each array is the slot number, so the order must follow the outfit's: 11
    // slots for him, 7 for her. Several slots may share a list, as his 7 to 9 do with hair. The
    // empty entries at 2 and 3 are his sleeve and collar.
    const Table man[] = {Store::armsAndLegs, Store::clothes, {}, {}, Store::faces, Store::cap,
                         Store::cap,         Store::hair,    Store::hair, Store::hair, Store::racket};
    const Table girl[] = {Store::girlArmsAndLegs, Store::girlClothes, Store::girl_hair, Store::cap,
                          Store::cap,             Store::girlFace,    Store::racket};
    for (int slot = 0; slot < static_cast<int>(slots.size()); ++slot) {
        const eng::MeshRenderer* part = Part(figure, male, opponent, slot);
        ASSERT_NE(part, nullptr) << "slot " << slot;
        EXPECT_EQ(part->gameObject().activeSelf(), slots[slot] != -1) << "slot " << slot;
        if (slots[slot] == -1) continue;
        const Table table = male ? man[slot] : girl[slot];
        // For his sleeve the slot's value only says shown or hidden: with clothes at 3 and the
        // sleeve at 0, the sleeve is expected in clothes[3], the texture of slot 1.
        const auto expected = table.empty() ? Part(figure, male, opponent, 1)->sharedMaterial()->mainTexture
                                            : Texture(table[slots[slot]]);
        // Without this, a texture that failed to load would equal a part that has none, and the
        // check below would pass on two nulls.
        ASSERT_NE(expected, nullptr);
        EXPECT_EQ(part->sharedMaterial()->mainTexture, expected) << "slot " << slot;
    }
    // Every figure has its plain neck in the skin's texture, unless his collar stands in for it.
    const eng::GameObject* neck = figure.FindChild(CharacterModel::PlainNeckName(opponent));
    ASSERT_NE(neck, nullptr);
    ASSERT_NE(neck->GetComponent<eng::MeshRenderer>(), nullptr);
    // Slot 3 is the collar only for him; hers is a cap, so her neck shows whatever that slot
    // holds. His shows just when the collar is -1.
    EXPECT_EQ(neck->activeSelf(), !male || slots[3] == -1);
    if (slots[0] != -1) {
        EXPECT_EQ(neck->GetComponent<eng::MeshRenderer>()->sharedMaterial()->mainTexture,
                  Part(figure, male, opponent, 0)->sharedMaterial()->mainTexture);
    }
}

struct DressCase {
    bool boy;
    int opponent;
};
void PrintTo(const DressCase& c, std::ostream* os) { *os << (c.boy ? "boy" : "girl") << " against " << c.opponent; }

class Outfits : public testing::TestWithParam<DressCase> {};

TEST_P(Outfits, BothCharactersWearTheirSlots) {
    const DressCase& c = GetParam();
    // Traced: clothes[3] on the body and, through the sleeve's 0, on the sleeves as well; the
    // collar's -1 brings out the plain neck; of the three hair slots only slot 8 shows, with
    // hair[1].
    const GameData::ManDress man = {0, 3, 0, -1, 2, 4, -1, -1, 1, -1, 5};  // sleeves on, collar off
    const GameData::GirlDress girl = {2, 11, -1, 6, 1, 3, 0};
    GameData::PlayerCurrentAddress = man;
    GameData::playerGirlCurrentDress = girl;
    // Both outfits are filled in, but the sex chosen here decides which one is worn. The opponent
    // is of the same sex and takes its slots from the store's table for that sex, at the
    // opponent's number.
    OpenMatch(0, c.boy, c.opponent);
    EXPECT_EQ(GameControl::isBoyPlaying, c.boy);
    EXPECT_EQ(GameControl::objectPlayer->name, std::string(c.boy ? "player_man_prefab" : "player_girl_prefab") + "(Clone)");
    EXPECT_EQ(GameControl::objectAIplayer->name, std::string(c.boy ? "AI_man_prefab" : "AI_girl_prefab") + "(Clone)");
    if (c.boy) {
        ExpectDressed(*GameControl::objectPlayer, true, false, man);
        ExpectDressed(*GameControl::objectAIplayer, true, true, Store::AI_Body_limb[c.opponent]);
    } else {
        ExpectDressed(*GameControl::objectPlayer, false, false, girl);
        ExpectDressed(*GameControl::objectAIplayer, false, true, Store::AI_girl_limb[c.opponent]);
    }
}

INSTANTIATE_TEST_SUITE_P(Sexes, Outfits,
                         testing::Values(DressCase{true, 0}, DressCase{true, 17}, DressCase{false, 5},
                                         DressCase{false, 31}));

// The default male outfit leaves the sleeve slot at -1: the sleeves are hidden.
TEST(Outfits, DefaultMaleOutfitHidesTheSleeves) {
    GameData::PlayerCurrentAddress = GameData::PLAYER_DEFAULT_DRESS;
    OpenMatch(0, true, 0);
    EXPECT_FALSE(Part(*GameControl::objectPlayer, true, false, 2)->gameObject().activeSelf());
}

// A damaged saved outfit neither crashes the match nor leaves a part bare:
// a value outside its list shows the list's first entry.
TEST(Outfits, DamagedSlotValuesShowTheFirstEntry) {
    // Only -1 hides a part. The -5 and -2 are negative too, yet count as damaged values, so those
    // parts must show their first entry just like the ones with 99, 1000 and 7.
    GameData::PlayerCurrentAddress = {99, -5, -1, -1, 1000, -1, -1, 7, -1, -1, -2};
    OpenMatch(0, true, 0);
    const eng::GameObject& player = *GameControl::objectPlayer;
    EXPECT_EQ(Part(player, true, false, 0)->sharedMaterial()->mainTexture, Texture(Store::armsAndLegs[0]));
    EXPECT_EQ(Part(player, true, false, 1)->sharedMaterial()->mainTexture, Texture(Store::clothes[0]));
    EXPECT_EQ(Part(player, true, false, 4)->sharedMaterial()->mainTexture, Texture(Store::faces[0]));
    EXPECT_EQ(Part(player, true, false, 7)->sharedMaterial()->mainTexture, Texture(Store::hair[0]));
    EXPECT_EQ(Part(player, true, false, 10)->sharedMaterial()->mainTexture, Texture(Store::racket[0]));
    test::RunSeconds(1.0);
}

TEST(MatchReferences, TheMatchReachesBothBodies) {
    OpenMatch(0, true, 3);
    eng::GameObject* player = GameControl::objectPlayer;
    eng::GameObject* opponent = GameControl::objectAIplayer;
    EXPECT_EQ(GameLogic::player, player);
    EXPECT_EQ(GameLogic::AIplayer, opponent);
    // These compare addresses: the static references must point at the transforms of the very
    // bodies in the scene, not at equal copies.
    EXPECT_EQ(PlayerMove::staticTransform, &player->transform);
    EXPECT_EQ(AIPlayerMove::staticTransform, &opponent->transform);
    EXPECT_EQ(eng::World::Instance().Find("shadow_Player")->GetComponent<ShadowFollow>()->follow, &player->transform);
    EXPECT_EQ(eng::World::Instance().Find("shadow_AI")->GetComponent<ShadowFollow>()->follow, &opponent->transform);
    EXPECT_EQ(player->tag, "Player");
    EXPECT_EQ(opponent->tag, "AIPlayer");

    // Leaving the match lets go of both animation components.
    PlayerAnimationController::PlayPlayerAnimation(PlayerAnimationControl::PLAYER_ANIMATION_TO_IDLE);
    AIPlayerAnimationController::PlayAIAnimation(AIPlayerAnimationControl::AIPLAYER_ANIMATION_TO_IDLE);
    // Shows that the reference was set before unloading; otherwise the null expected below could
    // have been there all along.
    ASSERT_NE(PlayerAnimationController::playerAnCtrl, nullptr);
    GameControl::UnloadResources();
    EXPECT_EQ(PlayerAnimationController::playerAnCtrl, nullptr);
    EXPECT_EQ(AIPlayerAnimationController::AIAnCtrl, nullptr);
}

struct ServeCase {
    bool playerServes;
    glm::vec3 playerAt, opponentAt;
};
void PrintTo(const ServeCase& c, std::ostream* os) { *os << (c.playerServes ? "player serves" : "opponent serves"); }

class ServePositions : public testing::TestWithParam<ServeCase> {};

// 0.4 s after the assembly both stand on the serve places of the first
// point, the server turned to serve and bouncing the ball it holds.
TEST_P(ServePositions, BothOnTheirPlacesAndTheServerBounces) {
    const ServeCase& c = GetParam();
    OpenMatch(0, true, 9, c.playerServes);
    test::RunSeconds(0.5);
    eng::GameObject* player = GameControl::objectPlayer;
    eng::GameObject* opponent = GameControl::objectAIplayer;
    // The tolerance of a tenth of a millimetre, taking units as metres, means the players must
    // stand on the place itself, not merely near it.
    EXPECT_LT(glm::distance(player->transform.position(), c.playerAt), 1e-4f);
    EXPECT_LT(glm::distance(opponent->transform.position(), c.opponentAt), 1e-4f);
    eng::GameObject* server = c.playerServes ? player : opponent;
    eng::GameObject* receiver = c.playerServes ? opponent : player;
    const float angle = c.playerServes ? PlayerMove::serveAngle : AIPlayerMove::serveAngle;
    const glm::quat turned = eng::Transform::Euler({0.f, angle, 0.f});
    // A quaternion and its negative are the same rotation, hence the absolute value. The dot
    // product is the cosine of half the angle between them, so 0.9999 allows about 1.6 degrees.
    EXPECT_GT(std::abs(glm::dot(server->transform.rotation(), turned)), 0.9999f);
    EXPECT_EQ(server->GetComponent<eng::Animator>()->currentState(), "Bounce");
    EXPECT_EQ(receiver->GetComponent<eng::Animator>()->currentState(), "WaitMan");
    EXPECT_TRUE(FigureJoints::InHandBall(*server)->activeSelf());
    EXPECT_FALSE(FigureJoints::InHandBall(*receiver)->activeSelf());
}

// The serve place depends on who serves: both players stand on their position 4 when the player
// opens, and on their position 1 when the opponent does.
INSTANTIATE_TEST_SUITE_P(
    Servers, ServePositions,
    testing::Values(ServeCase{true, TennisSpace::PlayerServePosition4, TennisSpace::AIPlayerServePosition4},
                    ServeCase{false, TennisSpace::PlayerServePosition1, TennisSpace::AIPlayerServePosition1}));

TEST(CourtModels, TheSceneNamesOneModelPerCourtKind) {
    OpenMatch(0, true, 0);
    const GameControl* control = eng::World::Instance().FindComponent<GameControl>();
    ASSERT_NE(control, nullptr);
    // Kinds 0 to 3 are valid; the two calls after the loop try the numbers just outside that
    // range, which must give an empty path.
    for (int kind = 0; kind < 4; ++kind) EXPECT_EQ(control->GetLandPrefab(kind), Store::ground[kind]);
    EXPECT_TRUE(control->GetLandPrefab(-1).empty());
    EXPECT_TRUE(control->GetLandPrefab(4).empty());
}

// Models built ahead of time stay asleep and unseen, replace the ones built
// before them and leave the running match's characters alone.
TEST(PreloadedModels, WaitAsleepAndUnseenBesideTheMatch) {
    OpenMatch(7, false, 3);
    GameData::saveNumberOfCourt(2);
    // Taken before preloading, because building a second set of figures must not redirect these
    // static references away from the match being played.
    const auto* liveAnimation = PlayerAnimationController::playerAnCtrl;
    eng::GameObject* livePlayer = GameControl::objectPlayer;
    GameControl::PreLoadResourcesGround();
    GameControl::PreLoadResourcesPlayer();
    ASSERT_NE(GameControl::staticGround, nullptr);
    ASSERT_NE(GameControl::staticPlayer, nullptr);
    ASSERT_NE(GameControl::staticAI, nullptr);
    EXPECT_EQ(GameControl::staticGround->name, "RED_Prefab(Clone)");
    EXPECT_EQ(GameControl::staticPlayer->name, "player_girl_prefab(Clone)");
    EXPECT_EQ(GameControl::staticAI->name, "AI_girl_prefab(Clone)");
    // Asks about the whole hierarchy, so a model also counts as asleep when it is switched on
    // itself but sits under an inactive parent.
    for (eng::GameObject* model : {GameControl::staticGround, GameControl::staticPlayer, GameControl::staticAI})
        EXPECT_FALSE(model->activeInHierarchy());
    EXPECT_EQ(PlayerAnimationController::playerAnCtrl, liveAnimation);
    EXPECT_EQ(GameControl::objectPlayer, livePlayer);
    EXPECT_TRUE(livePlayer->activeInHierarchy());

    // Kept only to compare addresses. The next preload replaces this court, so the pointer must
    // not be followed after that.
    eng::GameObject* firstCourt = GameControl::staticGround;
    GameControl::PreLoadResourcesGround();
    // Gives the replaced court a frame to leave the scene before the children are counted.
    test::RunFrames(1);
    EXPECT_NE(GameControl::staticGround, firstCourt);
    // Court, player and opponent share one parent. A court left over from the first preload would
    // make the count 4.
    EXPECT_EQ(GameControl::staticGround->parent()->children().size(), 3u);
}

}  // namespace
}  // namespace game
