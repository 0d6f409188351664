#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/Rigidbody.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/UiImage.h"
#include "engine/input/Input.h"
#include "engine/ui/UiText.h"
#include "game/content/GameContent.h"
#include "game/data/GameData.h"
#include "game/match/GameControl.h"
#include "game/match/GameRule.h"
#include "game/match/GameState.h"
#include "game/match/GlobalDefine.h"
#include "game/match/HardcourtScene.h"
#include "game/match/TennisState.h"
#include "game/physics/GroundCollisionPlane001.h"
#include "game/players/AutoPlayer.h"
#include "game/presentation/CameraIntroClip.h"
#include "game/presentation/Trainning_UI.h"
#include "support/Frames.h"
#include "support/Scratch.h"

namespace game {
namespace {

using T = Trainning_UI;

// An integer as it is in the file itself, read by another connection; -1 when absent.
int SavedInFile(const std::string& file, std::string_view key) {
    sqlite3* db = nullptr;
    sqlite3_stmt* stmt = nullptr;
    int value = -1;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK &&
        sqlite3_prepare_v2(db, "SELECT value FROM kv WHERE key = ?1", -1, &stmt, nullptr) == SQLITE_OK) {
        sqlite3_bind_text(stmt, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
        if (sqlite3_step(stmt) == SQLITE_ROW) value = sqlite3_column_int(stmt, 0);
    }
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    return value;
}

// The course in the real match scene, entered as the loader enters it, with
// taps and flicks fed as input.
class TrainingCourse : public testing::Test {
protected:
    void SetUp() override {
        eng::Screen::width = 800;
        eng::Screen::height = 480;
        RegisterGameContent();
        GameData::saveIsBoyPlaying(1);
        GameRule::currentGameMode = GameRule::QUICK_PLAYER;
        GameRule::quickPlayerSetNumber = 1;
        GameRule::SaveGameMode(GameRule::TRANNING);
        GameState::SetGameState(GameState::GAME_START);
        ASSERT_TRUE(eng::World::Instance().LoadSceneNow(HardcourtScene::kName));
    }
    bool RunUntil(const std::function<bool()>& done, double seconds) {
        const double until = eng::Time::unscaledTime() + seconds;
        while (!done() && eng::Time::unscaledTime() < until) test::RunFrames(1);
        return done();
    }
    static void Touch(glm::vec2 from, glm::vec2 to) {
        eng::Input::FeedPointerDown(eng::Input::kMousePointer, from);
        test::RunFrames(1);
        eng::Input::FeedPointerMove(eng::Input::kMousePointer, to);
        test::RunFrames(1);
        eng::Input::FeedPointerUp(eng::Input::kMousePointer, to);
        test::RunFrames(1);
    }
    static void Tap() { Touch({400.f, 240.f}, {400.f, 240.f}); }
    // What a person does on each step the course awaits.
    static void GiveAwaitedGesture() {
        switch (T::currentState) {
            case T::step3_Serve_ThrowTennis:
                if (TennisState::currentState == TennisState::TENNIS_STATE_PLAYER_HAS_NOT_SERVE) Tap();
                break;
            case T::step4_Serve_HitTennis:
            case T::step5_MoveUp: Touch({400.f, 80.f}, {420.f, 330.f}); break;
            case T::step6_MoveDown: Touch({400.f, 330.f}, {380.f, 80.f}); break;
            case T::step7_Finish: Tap(); break;
            default: break;
        }
    }
};

TEST_F(TrainingCourse, StepsThroughTheServeAndEndsInTheChosenMode) {
    ASSERT_TRUE(RunUntil([] { return T::instance && T::currentState == T::step2_StopWalking; }, 2.0));
    ASSERT_TRUE(RunUntil([] { return GameState::currentGameState == GameState::GAME_WAITING_SERVE; }, 5.0));
    test::RunSeconds(0.6);
    EXPECT_EQ(T::instance->showWords->text, "You can tap anywhere to stop camera move.");

    Tap();  // the camera stops; the walk to the serve places starts the toss step
    ASSERT_TRUE(RunUntil([] { return T::currentState == T::step3_Serve_ThrowTennis; }, 3.0));
    EXPECT_EQ(T::instance->showWords->text, "Step 1 of Serve: Tap anywhere to toss the ball");

    ASSERT_TRUE(RunUntil([] { return TennisState::currentState == TennisState::TENNIS_STATE_PLAYER_HAS_NOT_SERVE; },
                         3.0));
    Tap();  // the toss
    ASSERT_TRUE(RunUntil([] { return T::currentState == T::step4_Serve_HitTennis; }, 2.0));
    EXPECT_EQ(eng::Time::timeScale(), 0.f);
    Touch({400.f, 200.f}, {600.f, 200.f});  // sideways: not the flick asked for
    test::RunFrames(5);
    EXPECT_EQ(T::currentState, T::step4_Serve_HitTennis);
    EXPECT_EQ(eng::Time::timeScale(), 0.f);

    Touch({400.f, 80.f}, {420.f, 330.f});  // the serve flick
    EXPECT_EQ(T::currentState, T::NULL_STEP);
    EXPECT_EQ(eng::Time::timeScale(), GlobalDefine::timeScaleSpeed);

    // The rally steps follow the bounces; each awaited gesture is given until the course ends.
    std::set<int> seen;
    const bool ended = RunUntil(
        [&seen] {
            seen.insert(T::currentState);
            switch (T::currentState) {
                case T::step5_MoveUp: Touch({400.f, 80.f}, {450.f, 330.f}); break;
                case T::step6_MoveDown: Touch({400.f, 330.f}, {380.f, 80.f}); break;
                case T::step7_Finish: Tap(); break;
                default: break;
            }
            return T::instance == nullptr;
        },
        60.0);
    ASSERT_TRUE(ended);
    // The course's returns are gentle: both rally lessons and the finish come up.
    for (int step : {T::step5_MoveUp, T::step6_MoveDown, T::step7_Finish}) EXPECT_TRUE(seen.count(step)) << step;
    EXPECT_TRUE(GameData::readHasTranning());
    EXPECT_EQ(GameRule::currentGameMode, GameRule::QUICK_PLAYER);
    EXPECT_EQ(eng::Time::timeScale(), GlobalDefine::timeScaleSpeed);
    EXPECT_NE(GameState::currentGameState, GameState::GAME_START);
}

// Where a figure is on the screen: the box round its meshes as the match
// camera sees them, in pixels (y up).
eng::Rect ScreenBox(const eng::GameObject& body, const eng::Camera& camera) {
    std::vector<eng::MeshRenderer*> parts;
    body.GetComponentsInChildren(parts, false);
    glm::vec2 lo{1e9f}, hi{-1e9f};
    for (const eng::MeshRenderer* part : parts) {
        if (!part->mesh || !part->gameObject().activeInHierarchy()) continue;
        const glm::mat4 place = part->transform().localToWorld();
        for (const eng::MeshVertex& v : part->mesh->vertices) {
            const glm::vec3 p = camera.WorldToScreenPoint(glm::vec3(place * glm::vec4(v.position, 1.f)));
            if (p.z <= 0.f) continue;
            lo = glm::min(lo, glm::vec2(p));
            hi = glm::max(hi, glm::vec2(p));
        }
    }
    return hi.x < lo.x ? eng::Rect{} : eng::Rect{lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

bool Overlap(const eng::Rect& a, const eng::Rect& b) {
    return a.width > 0.f && b.width > 0.f && a.x < b.xMax() && b.x < a.xMax() && a.y < b.yMax() && b.y < a.yMax();
}

// Every hint the course shows, its band and its finger, stands clear of both
// players, through the opening camera move and every step: for a person who
// watches the whole camera move, and for the built-in player, who cuts it
// short and plays on its own timing.
class TrainingHints : public TrainingCourse, public testing::WithParamInterface<bool> {};

TEST_P(TrainingHints, StandClearOfBothPlayers) {
    const bool builtIn = GetParam();
    const eng::Camera* camera = eng::Camera::main();
    ASSERT_NE(camera, nullptr);
    if (builtIn) AutoPlayer::Start(1.f, 5);
    ASSERT_TRUE(RunUntil([] { return T::instance != nullptr; }, 2.0));
    int checked = 0;
    std::set<std::string> faults;
    const bool ended = RunUntil(
        [&] {
            if (!T::instance) return true;
            if (!builtIn) GiveAwaitedGesture();
            if (!T::instance) return true;
            std::vector<eng::UiImage*> hints;
            T::instance->gameObject().GetComponentsInChildren(hints, false);
            for (const eng::GameObject* body : {GameControl::objectPlayer, GameControl::objectAIplayer}) {
                const eng::Rect figure = ScreenBox(*body, *camera);
                for (const eng::UiImage* hint : hints) {
                    if (!hint->gameObject().activeInHierarchy() || hint->color.a <= 0.f) continue;
                    ++checked;
                    if (Overlap(hint->ScreenRect(), figure))
                        faults.insert(hint->gameObject().parent()->name + "/" + hint->gameObject().name + " over " +
                                      body->name + " at step " + std::to_string(T::currentState));
                }
            }
            return false;
        },
        120.0);
    AutoPlayer::Stop();
    ASSERT_TRUE(ended);
    EXPECT_GT(checked, 100);
    for (const std::string& fault : faults) ADD_FAILURE() << fault;
}

INSTANTIATE_TEST_SUITE_P(Players, TrainingHints, testing::Values(false, true),
                         [](const auto& info) { return std::string(info.param ? "BuiltInPlayer" : "Person"); });

// The camera's hint stays while the camera moves and goes when the move has
// come to rest, though the match still waits a moment before the serve.
TEST_F(TrainingCourse, TheCameraHintGoesWhenTheMoveComesToRest) {
    ASSERT_TRUE(RunUntil([] { return GameState::currentGameState == GameState::GAME_WAITING_SERVE; }, 5.0));
    test::RunSeconds(0.6);
    EXPECT_TRUE(T::instance->showWords->gameObject().activeInHierarchy());
    const auto* intro = eng::World::Instance().FindComponent<CameraIntroClip>();
    ASSERT_NE(intro, nullptr);
    ASSERT_TRUE(RunUntil([intro] { return intro->Finished(); }, 6.0));
    test::RunFrames(1);
    EXPECT_EQ(GameState::currentGameState, GameState::GAME_WAITING_SERVE);
    EXPECT_FALSE(T::instance->showWords->gameObject().activeInHierarchy());
    EXPECT_FALSE(T::instance->objectBackground->activeInHierarchy());
    EXPECT_FALSE(T::instance->objectTouch->activeInHierarchy());
    ASSERT_TRUE(RunUntil([] { return T::currentState == T::step3_Serve_ThrowTennis; }, 3.0));
    EXPECT_TRUE(T::instance->showWords->gameObject().activeInHierarchy());
}

// A finger that goes down to stop the camera just as its move ends, and
// lifts once the toss step has begun, has done its job: the ball is not tossed
// until the toss step's own tap.
TEST_F(TrainingCourse, TheTapThatStopsTheCameraDoesNotToss) {
    ASSERT_TRUE(RunUntil([] { return GameState::currentGameState == GameState::GAME_WAITING_SERVE; }, 5.0));
    ASSERT_TRUE(RunUntil([] { return eng::Time::time() > GameState::kOpeningWait + GameState::kWaitingServe - 0.1; }, 6.0));
    ASSERT_EQ(GameState::currentGameState, GameState::GAME_WAITING_SERVE);
    eng::Input::FeedPointerDown(eng::Input::kMousePointer, {400.f, 240.f});
    ASSERT_TRUE(RunUntil([] { return TennisState::currentState == TennisState::TENNIS_STATE_PLAYER_HAS_NOT_SERVE; }, 3.0));
    EXPECT_EQ(T::currentState, T::step3_Serve_ThrowTennis);
    eng::Input::FeedPointerUp(eng::Input::kMousePointer, {400.f, 240.f});
    test::RunSeconds(1.0);
    EXPECT_EQ(TennisState::currentState, TennisState::TENNIS_STATE_PLAYER_HAS_NOT_SERVE) << "tossed by the camera's tap";
    EXPECT_EQ(T::currentState, T::step3_Serve_ThrowTennis);
    Tap();
    EXPECT_TRUE(RunUntil([] { return T::currentState == T::step4_Serve_HitTennis; }, 2.0)) << "the toss step's own tap";
}

// A point that ends before every lesson is given (here the flat return flies
// out) does not end the course: the course's point is played again, its
// serve steps first, and only after the slice and the finishing tap does the
// match begin.
TEST_F(TrainingCourse, APointEndedEarlyIsPlayedAgainUntilEveryLessonIsGiven) {
    ASSERT_TRUE(RunUntil([] { return GameState::currentGameState == GameState::GAME_WAITING_SERVE; }, 5.0));
    test::RunSeconds(0.6);
    Tap();  // the camera
    bool outDone = false;
    std::vector<int> steps;  // each step as it comes up
    const bool ended = RunUntil(
        [&] {
            if (steps.empty() || steps.back() != T::currentState) steps.push_back(T::currentState);
            GiveAwaitedGesture();
            // The first flat return flies long, out behind the opponent.
            const bool flatReturn = !outDone && GroundCollisionPlane001::tranningNum == 1 &&
                                    TennisState::currentState == TennisState::TENNIS_STATE_IS_RUNNING_TO_AI;
            if (flatReturn && GameControl::Tennis) {
                GameControl::Tennis->SetPosition({0.6f, 1.f, 0.5f});
                GameControl::Tennis->velocity = {0.f, -2.f, -1.f};
                outDone = true;
            }
            return T::instance == nullptr;
        },
        120.0);
    ASSERT_TRUE(ended);
    EXPECT_TRUE(outDone);
    const auto count = [&](int step) { return std::count(steps.begin(), steps.end(), step); };
    EXPECT_EQ(count(T::step3_Serve_ThrowTennis), 2) << "the serve's steps again";
    EXPECT_EQ(count(T::step5_MoveUp), 2) << "the flat lesson again";
    EXPECT_EQ(count(T::step6_MoveDown), 1);
    EXPECT_EQ(count(T::step7_Finish), 1);
    EXPECT_TRUE(GameData::readHasTranning());
    EXPECT_EQ(GameRule::currentGameMode, GameRule::QUICK_PLAYER);
}

// The built-in player follows the course as a person would: it taps, tosses,
// flicks up and down as each step's hint asks, and the course ends.
TEST_F(TrainingCourse, TheAutoplayerFollowsEveryStepToTheEnd) {
    test::Scratch scratch;
    eng::Prefs::Open(scratch.Path("saved_data.sqlite"));
    AutoPlayer::Start(1.f, 3);
    ASSERT_TRUE(RunUntil([] { return T::instance != nullptr; }, 2.0));
    std::set<int> seen;
    const bool ended = RunUntil(
        [&seen] {
            seen.insert(T::currentState);
            return T::instance == nullptr;
        },
        120.0);
    AutoPlayer::Stop();
    ASSERT_TRUE(ended);
    for (int step : {T::step4_Serve_HitTennis, T::step5_MoveUp, T::step6_MoveDown, T::step7_Finish})
        EXPECT_TRUE(seen.count(step)) << step;
    EXPECT_TRUE(GameData::readHasTranning());
    // On disk as the course ends: a crash then cannot send the player through it again.
    eng::Prefs::Store().WaitForWrites();
    EXPECT_EQ(SavedInFile(scratch.Path("saved_data.sqlite"), GameData::HAS_TRANNING), 1);
    eng::Prefs::Close();
    EXPECT_EQ(GameRule::currentGameMode, GameRule::QUICK_PLAYER);
    EXPECT_EQ(eng::Time::timeScale(), GlobalDefine::timeScaleSpeed);
}

}  // namespace
}  // namespace game
