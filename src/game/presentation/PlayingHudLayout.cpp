/*
 * Creates the HUD's widgets in code under one root and hands them to the two components that use
 * them. Playing_UI gets the pointers for text, visibility and the server marker;
 * UI_Animation_Controller then gets the same images and labels to animate. Small helpers build the
 * repeated shapes: a badge, a banner and a score row.
 */
#include "game/presentation/PlayingHudLayout.h"

#include "engine/core/GameObject.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiCanvas.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "game/presentation/GraphicLink.h"
#include "game/presentation/Playing_UI.h"
#include "game/presentation/ScreenKit.h"
#include "game/presentation/UI_Animation_Controller.h"

namespace game {
namespace {

using K = ScreenKit;
using P = ScreenKit::Place;

// Anchors are fractions of the parent with y upwards, so an offset down from the top edge is
// negative.
constexpr glm::vec2 kTopLeft{0.f, 1.f}, kTopRight{1.f, 1.f}, kTop{0.5f, 1.f};
constexpr glm::vec2 kBottomLeft{0.f, 0.f}, kBottomRight{1.f, 0.f}, kCentre{0.5f, 0.5f};
constexpr glm::vec4 kBall{0.85f, 0.95f, 0.2f, 1.f};

// A coloured badge with a word that fades and hides with it.
eng::UiImage* Badge(eng::GameObject* parent, const char* name, const char* word, const P& place, const glm::vec4& color) {
    eng::UiImage* badge = K::Panel(parent, name, place, color);
    eng::UiText* label = K::Label(&badge->gameObject(), "Text", word, 26.f, {kCentre, {0.f, 0.f}, place.size});
    // The link copies visibility and alpha from the badge, so Playing_UI handles the image alone
    // and the word follows.
    label->gameObject().AddComponent<GraphicLink>()->source = badge;
    return badge;
}

// A banner resting just above the top edge; its slide brings it into view.
void Banner(eng::GameObject* root, const char* back, const char* text, eng::UiImage*& image, eng::UiText*& label) {
    // Both banners share this one place, so Playing_UI turns one off when it shows the other.
    const P place{kTop, {150.f, UI_Animation_Controller::kSlideDistance}, {240.f, 36.f}};
    image = K::Panel(root, back, place, K::kAccent);
    label = K::Label(root, text, "", 22.f, place);
}

void ScoreRow(eng::GameObject* board, float top, const char* who, eng::UiText*& name, eng::UiText*& sets,
              eng::UiText*& games, eng::UiText*& points) {
    name = K::Label(board, std::string(who) + "Name", "", 22.f, {kTopLeft, {30.f, top}, {140.f, 34.f}});
    name->alignment = eng::TextAnchor::MiddleLeft;
    sets = K::Label(board, std::string(who) + "Sets", "0", 22.f, {kTopLeft, {172.f, top}, {34.f, 34.f}});
    games = K::Label(board, std::string(who) + "Games", "0", 22.f, {kTopLeft, {208.f, top}, {34.f, 34.f}});
    // The -3 centres the 28-unit back in the 34-unit row: (34 - 28) / 2 = 3.
    K::Panel(board, std::string(who) + "PointsBack", {kTopLeft, {246.f, top + -3.f}, {54.f, 28.f}}, K::kAccent);
    points = K::Label(board, std::string(who) + "Points", "0", 22.f, {kTopLeft, {246.f, top}, {54.f, 34.f}});
}

}  // namespace

// The widgets must be bound by the time Playing_UI::Start hides the transient ones, because its
// helpers silently skip a null pointer.
void PlayingHudLayout::Build(eng::GameObject& root) {
    root.AddComponent<eng::UiCanvas>()->sortingOrder = 10;
    auto* hud = root.AddComponent<Playing_UI>();
    auto* animator = root.AddComponent<UI_Animation_Controller>();

    eng::GameObject* board = &K::Panel(&root, "ScoreBoard", {kTopLeft, {12.f, -12.f}, {306.f, 76.f}}, K::kPanel)->gameObject();
    eng::UiText* playerName = nullptr;
    ScoreRow(board, -4.f, "Player", playerName, hud->playerWinBigInningNum, hud->playerWinSmallInningNum, hud->playerScores);
    // This name stays fixed, so its label is not kept in the HUD; AIName is, because ShowVSscores
    // rewrites it.
    playerName->text = "You";
    ScoreRow(board, -38.f, "AI", hud->AIName, hud->AIWinBigInningNum, hud->AIWinSmallInningNum, hud->AIScores);
    // Empty nodes that mark where the server marker goes; ChangeServeGUIPlace copies the position
    // of one of them. Their offsets must match the rows: -14 and -48 are 34 apart, as are the row
    // tops -4 and -38.
    hud->PlayerServeGUIplace = &K::Node(board, "PlayerServePlace", {kTopLeft, {10.f, -14.f}, {}})->transform;
    hud->AIServeGUIplace = &K::Node(board, "AIServePlace", {kTopLeft, {10.f, -48.f}, {}})->transform;
    hud->ServeUI = K::Panel(board, "ServeUI", {kTopLeft, {10.f, -14.f}, {14.f, 14.f}}, kBall);
    hud->ServeUI->sliceBorder = glm::vec4(6.f);

    K::Button(&root, "Pause", "II", {kTopRight, {-12.f, -12.f}, {64.f, 64.f}}, [hud] { hud->OnClick_Pause(); });

    const P caption{kCentre, {0.f, 110.f}, {380.f, 72.f}};
    hud->BigScoreBackGround = K::Panel(&root, "BigScoreBackGround", caption, K::kPanel);
    hud->BigScoresShow = K::Label(&root, "BigScoresShow", "", 40.f, caption);

    Banner(&root, "SpeedUI", "tennisSpeed", hud->SpeedUI, hud->tennisSpeed);
    Banner(&root, "BreakPointTexture", "BreakPoint", hud->BreakPointTexture, hud->BreakPoint);

    // The three timing badges overlap exactly, which works because ShowHitOccasion enables at most
    // one of them.
    const P hit{kBottomRight, {-20.f, 20.f}, {150.f, 48.f}};
    hud->early = Badge(&root, "early", "EARLY", hit, {0.25f, 0.55f, 0.95f, 1.f});
    hud->good = Badge(&root, "good", "GOOD", hit, {0.2f, 0.75f, 0.35f, 1.f});
    hud->late = Badge(&root, "late", "LATE", hit, {0.9f, 0.3f, 0.25f, 1.f});
    hud->Topspin = Badge(&root, "Topspin", "TOPSPIN", {kBottomLeft, {20.f, 20.f}, {170.f, 48.f}}, K::kAccent);

    // These must be the same widgets the HUD holds: Playing_UI enables them and clears their
    // alpha, then asks the animator to play on them.
    animator->bigScoresBackground = hud->BigScoreBackGround;
    animator->objectMiddleText = hud->BigScoresShow;
    animator->breakPoint = hud->BreakPointTexture;
    animator->breakPointText = hud->BreakPoint;
    animator->speedUI = hud->SpeedUI;
    animator->speedServe = hud->tennisSpeed;
    animator->hitGood = hud->good;
    animator->hitEarly = hud->early;
    animator->hitLate = hud->late;
    animator->Topspin = hud->Topspin;
}

}  // namespace game
