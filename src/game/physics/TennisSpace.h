#pragma once
#include <glm/glm.hpp>

#include "game/match/CourtLines.h"

namespace game {

// The court in the match scene's own frame (metres, y up, z from the opponent's
// end to the player's, the model's left at +x): where the lines meet, the net,
// the standing and serve places, the opponent's target rectangles, the hit
// heights and the line tests. The court is not symmetric; opponent-side depths
// mirror the player's about the net (2 × 13.77915 − z).
struct TennisSpace : CourtLines {
    TennisSpace() = delete;

    // The net.
    static constexpr float netHigh = 1.07f;
    static constexpr float netHighest = 1.208778f;
    static constexpr float netHighLowest = 1.016194f;
    static constexpr float lengthBetweenHighAndLow = 4.937127f;

    static constexpr float ZlargePosition = 27.91298f;
    static constexpr float ZlowPosition = 0.f;
    static constexpr float firstArea = 2.755648f, secondArea = 1.519857f, thirdArea = -0.3200862f,
                           forthArea = -2.058378f;
    static constexpr float inCourtXMin = -2.909302f;
    static constexpr float inCourtXMax = 4.730587f - (inCourtXMin - -3.58779f);  // 4.052099
    static constexpr float closetHitZPosition_player = 15.f;
    static constexpr float closetHitZPosition_AIplayer = 12.5583f;

    // Target rectangles on the player's half, (x, z) corner pairs.
    static inline const glm::vec2 forPlayerVelloyTop{-2.513559f, 21.64079f}, forPlayerVelloyButtom{3.5011f, 23.51458f};
    static inline const glm::vec2 forHitPlayerServeTop2{2.27388f, 22.8013f}, forHitPlayerServeBottom2{3.542859f, 24.3486f};
    static inline const glm::vec2 forHitPlayerServeTop3{-1.105251f, 22.8049f}, forHitPlayerServeBottom3{2.27388f, 24.3486f};
    static inline const glm::vec2 forHitPlayerServeTop4{-2.51f, 22.8013f}, forHitPlayerServeBottom4{-1.105251f, 24.3486f};
    static inline const glm::vec2 leftTop11{-3.320549f, 17.31239f}, rightButtom11{0.0293839f, 19.35686f};
    static inline const glm::vec2 leftTop12{1.27687f, 17.31239f}, rightButtom12{4.466203f, 19.35686f};
    static inline const glm::vec2 leftTop2{3.37244f, 19.50294f}, rightButtom2{4.405673f, 24.97443f};
    static inline const glm::vec2 leftTop3{-2.162635f, 19.50294f}, rightButtom3{3.37244f, 24.97443f};
    static inline const glm::vec2 leftTop4{-3.277585f, 19.50294f}, rightButtom4{-2.162635f, 24.97443f};
    static inline const glm::vec2 outLeftTop2{4.873643f, 21.781f}, outRightButtom2{5.050208f, 25.7f};
    static inline const glm::vec2 outLeftTop3{4.602546f, 25.9024f}, outRightButtom3{-1.973975f, 26.15f};
    static inline const glm::vec2 outLeftTop4{-3.95f, 21.781f}, outRightButtom4{-3.8581f, 25.7f};

    // Depth areas a player can stand in, from the net back.
    enum PlayerStandPosition : int {
        PLAYER_STAND_CLOSE_NET_USE_BLOCK = 0,
        PLAYER_STAND_CLOSE_NET_USE_VOLLEY_OR_BLOCK_OR_AFTER_LAND = 1,
        PLAYER_STAND_FAR_FROM_BOTTOM_USE_VOLLEY_OR_AFTER_LAND = 2,
        PLAYER_STAND_CLOSE_BOTTOM_USE_AFTER_LAND_OR_VOLLEY = 3,
        PLAYER_STAND_BOTTOM_USE_AFTER_LAND = 4,
    };
    enum AIPlayerStandPosition : int {
        AIPLAYER_STAND_CLOSE_NET_USE_BLOCK = 0,
        AIPLAYER_STAND_CLOSE_NET_USE_VOLLEY_OR_BLOCK_OR_AFTER_LAND = 1,
        AIPLAYER_STAND_FAR_FROM_BOTTOM_USE_VOLLEY_OR_AFTER_LAND = 2,
        AIPLAYER_STAND_CLOSE_BOTTOM_USE_AFTER_LAND_OR_VOLLEY = 3,
        AIPLAYER_STAND_BOTTOM_USE_AFTER_LAND = 4,
    };
    static int playerCurrentStandPosition;
    static int AIplayerCurrentStandPosition;

    static constexpr float leftRunToPosition = 1.053103f, leftSecondPosition = 2.481817f, leftFirstPosition = 1.796309f;
    static constexpr float rightRunToPosition = 0.13769493f, rightSecondPosition = -1.205759f,
                           rightFirstPosition = -0.6450014f;
    static constexpr float toRunNotMove = 1.f;

    static inline const glm::vec3 PlayerCloseNetPosition{0.7676985f, 0.f, 15.f};
    static inline const glm::vec3 PlayerVolleyPosition{1.139363f, 0.f, 18.3852f};
    static inline const glm::vec3 PlayerSecondBottomPosition{1.139363f, 0.f, 22.93217f};
    static constexpr float PlayerBottomPosition_z = 26.28241f;
    static inline const glm::vec3 PlayerBottomPosition{0.5904245f, 0.f, PlayerBottomPosition_z};
    static inline const glm::vec3 AIPlayerCloseNetPosition{0.1196858f, 0.f, 12.3132f};
    static inline const glm::vec3 AIPlayerVolleyPosition{0.f, 0.f, 9.686563f};
    static inline const glm::vec3 AIPlayerSecondBottomPosition{0.f, 0.f, 4.875032f};
    static inline const glm::vec3 AIPlayerBottomPosition{0.f, 0.f, 0.7373009f};

    static constexpr float playerRunToBottomZ = 27.79925f, AIRunToBottomZ = -0.2409496f;
    static constexpr float playerAfterLandZ = 25.60434f, AIplayerAfterLandZ = 1.95396f;
    static constexpr float playerAfterLandOrVolleyZ1 = 23.77301f, AIplayerAfterLandOrVolleyZ1 = 3.78529f;
    static constexpr float playerAfterLandOrVolleyZ2 = 21.81519f, AIplayerAfterLandOrVolleyZ2 = 5.743111f;
    static constexpr float playerVolleyZ = 18.32292f, AIplayerVolleyZ = 9.23538f;
    static constexpr float playerBlockZ = 15.f, AIplayerBlockZ = 12.5583f;

    // Serve places in GameRule::serve_place order.
    static inline const glm::vec3 PlayerServePosition1{-1.498449f, 0.f, 26.62288f};
    static inline const glm::vec3 PlayerServePosition2{2.66013f, 0.f, 26.62288f};
    static inline const glm::vec3 PlayerServePosition3{1.57f, 0.f, 26.62288f};
    static inline const glm::vec3 PlayerServePosition4{-0.42f, 0.f, 26.62288f};
    static inline const glm::vec3 AIPlayerServePosition1{1.57f, 0.f, 0.921953f};
    static inline const glm::vec3 AIPlayerServePosition2{-0.42f, 0.f, 0.921953f};
    static inline const glm::vec3 AIPlayerServePosition3{-1.683702f, 0.f, 0.921953f};
    static inline const glm::vec3 AIPlayerServePosition4{2.662339f, 0.f, 0.921953f};

    // Good and limiting contact heights.
    struct hitTennisHigh {
        float serveLowestHigh, serveHitNetLowestHigh, highPressureLowest, highPressurePassNetHigh,
            highPressureBestHitHigh, highPressureLowLowestHigh, highPressureLowBestHitHigh, highPressureLowLargestHigh,
            afterLandBestHitHigh, afterLandForServe, volleyBestHitHigh, volleyLowestHigh, volleyLargestHigh,
            lowestBlockHigh, bestBlockHigh, highestBlockHigh;
    };
    static hitTennisHigh game_hit_fail_high;  // afterLandBestHitHigh is set per court surface

    // Lowest heights at which a well-timed backspin, flat and topspin stroke passes the net's centre.
    struct bestHitHigh {
        float backspinHigh, zhengpaiHigh, topspinHigh;
    };
    static inline const bestHitHigh bestHitTimePassNetHigh{1.245165f, 1.115762f, 1.445165f};

    // Line tests (x and z only). A ball exactly on a limit is in.
    // A served ball outside the service box of `servePlace` (a GameRule::servePlace).
    static bool ifPlayerOrAIPlayerServeOut(const glm::vec3& landPosition, int servePlace);
    static bool ifPlayerOrAIPlayerServeOut(const glm::vec3& landPosition);  // GameRule::serve_place
    // A rally ball outside the receiver's singles court; the receiver follows `rallyState` (a TennisState::state).
    static bool ifPlayerOrAIPlayerHitOut(const glm::vec3& landPosition, int rallyState);
    static bool ifPlayerOrAIPlayerHitOut(const glm::vec3& landPosition);  // TennisState::currentState
    // Far outside the whole court: a receiver lets such a ball go.
    static bool ifTennisLandTooOut(const glm::vec3& landPosition);

    static void ResetStatics();
};

}  // namespace game
