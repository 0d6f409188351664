#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"

namespace eng {
class GameObject;
}

namespace game {

// The maker's other games: a catalogue parsed from a text (title, store
// package id and description, three lines per game), their store pages, and
// which of the first three were opened ("url_0".."url_2"). Also holds the
// cross-promotion pages and opens this app's own store page. One per process.
class MoreGames : public eng::Component {
public:
    static constexpr std::string_view kPrefab = "UI/MoreGames";
    static constexpr int kFlaggedGames = 3;

    // The catalogue text; parsed when the component wakes.
    std::string gameInfo;
    eng::GameObject* moreGameObj = nullptr;
    eng::GameObject* quitGameObj = nullptr;
    eng::GameObject* popAdObj = nullptr;

    std::vector<std::string> moregame_titles, moregame_url, moregame_des;
    static int count;

    struct Catalogue {
        std::vector<std::string> titles, urls, descriptions;
    };
    // Lines by index: i mod 3 = 0 a title, 1 a package id (only with "com."),
    // 2 a description; empty lines are skipped. Two lines or fewer are an error.
    static Catalogue Parse(std::string_view text);

    static MoreGames* Instance();
    // This app's page on the store.
    static void RateCurApp();
    // Opens promoted game idx and, for the first three, remembers it.
    void ClickUrl(int idx);
    void ClickSpecialUrl(int idx) { ClickUrl(idx); }
    static bool WasOpened(int idx);
    std::string GetMoreGameTitle(int idx) const;
    std::string GetMoreGameDes(int idx) const;

    // Page buttons.
    void ShowLocalAd();
    void OpenMoreGames();
    void CloseQuitGame();
    void ClosePopAd();
    void CloseApp();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    static void ResetStatics();

private:
    static MoreGames* _instance;
};

}  // namespace game
