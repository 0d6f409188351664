#pragma once
#include <string>

#include "engine/core/Component.h"

namespace eng {
class Transform;
class UiImage;
class UiText;
}  // namespace eng

namespace game {

class UI_Animation_Controller;
class UI_Playing_Controller;

// The screen over the match in every mode but training: the score board and
// server marker, the centre caption with the umpire's voice, the break-point
// and ball-speed banners, the hit-timing and topspin images and the pause
// button. Reached only through uiPlayingInstance, which callers test first.
class Playing_UI : public eng::Component {
public:
    enum HitOccasion : int { EARLY = 0, GOOD = 1, LATE = 2 };
    enum middleGUITextState : int { NULL_STATE = 0, ACE, DOUBLE, FAULT, DEUCE, SCORES, OUT, ADVANTAGE, SET, TIEBREAK };
    enum break_point : int {
        ONE_BREAK_POINT = 0,
        TWO_BREAK_POINT,
        ONE_SET_POINT,
        TWO_SET_POINT,
        ONE_MATCH_POINT,
        TWO_MATCH_POINT
    };

    static Playing_UI* uiPlayingInstance;
    static UI_Animation_Controller* uiAnimaitionController;
    static int hit_occasion;
    static int middle_GUI_state;  // the last SCORES or ADVANTAGE caption

    // Bound by the layout.
    eng::UiImage *late = nullptr, *good = nullptr, *early = nullptr;
    eng::UiImage* BigScoreBackGround = nullptr;
    eng::UiImage* SpeedUI = nullptr;
    eng::UiImage* ServeUI = nullptr;
    eng::UiImage* BreakPointTexture = nullptr;
    eng::UiImage* Topspin = nullptr;
    eng::UiText *playerWinBigInningNum = nullptr, *playerWinSmallInningNum = nullptr, *playerScores = nullptr;
    eng::UiText *AIWinBigInningNum = nullptr, *AIWinSmallInningNum = nullptr, *AIScores = nullptr;
    eng::UiText* tennisSpeed = nullptr;
    eng::UiText* BreakPoint = nullptr;
    eng::UiText* BigScoresShow = nullptr;
    eng::UiText* AIName = nullptr;
    eng::Transform *PlayerServeGUIplace = nullptr, *AIServeGUIplace = nullptr;
    UI_Playing_Controller* uiPlayingCtrl = nullptr;

    void Show(UI_Playing_Controller* uiPlayingCtrl1);
    void Hide();
    void SetButtonEnable(bool /*enable*/) {}  // the HUD's buttons stay as they are
    void ShowVSscores();
    void ChangeServeGUIPlace();
    void ShowMiddle(int currentState);
    void ShowBreakPoint(int textBreakPoint);
    void ShowTennisSpeed();
    void ShowHitOccasion();
    void ShowBackspinOrTopspin(bool isTopspin);
    void OnClick_Pause();
    // Time runs and no panel holds the match: a point, the walk between
    // points or the opening. Its first frame and its last moments, which
    // belong to the end panels, are not.
    static bool PlayRuns();

    // The opponent's display name from the roster in use.
    static std::string OpponentName();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;
    static void ResetStatics();

private:
    void DisableTransients();
    void PlayScoresVoice();
    float MiddleShowTime() const;
    float TopspinShowTime() const;
    float HitOccasionTime() const;
    void PlayAnimation(int which);

    eng::Routine StopShowMiddle(float time);
    eng::Routine StopShowBackspin(float time);
    eng::Routine StopHitOccasion(float time);
    eng::Routine SecondVoice(float waitTime);
    eng::Routine SecondVoice(int aiScores, float waitTime);
    eng::Routine SecondAdvantageVoice(float waitTime, bool isServe);
};

}  // namespace game
