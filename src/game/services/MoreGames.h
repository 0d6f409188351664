#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "game/services/VeltoSdkSettings.h"

namespace eng {
class GameObject;
class Texture;
}  // namespace eng

namespace game {

// The maker's other games: a catalogue parsed from a text (title, store
// package id and description, three lines per game), their store pages, and
// which of the first three were opened ("url_0".."url_2"). Also holds the
// cross-promotion pages and opens this app's own store page. One per process.
class MoreGames : public eng::Component {
public:
    static constexpr std::string_view kPrefab = "UI/MoreGames";
    static constexpr int kFlaggedGames = 3;
    static constexpr std::string_view pre_url = VeltoSdkSettings::detailsPagePrefix;  // + a package id

    // The catalogue text; parsed when the component wakes.
    std::string gameInfo;
    // The promoted games' icons and large pictures, in catalogue order.
    std::vector<std::shared_ptr<eng::Texture>> icon_sprite, big_sprite;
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
    // All three flagged games were opened: the promotional page is not shown any more.
    static bool AllPromotionsOpened();
    std::string GetMoreGameTitle(int idx) const;
    std::string GetBannerTitle(int idx) const { return GetMoreGameTitle(idx); }
    std::string GetMoreGameDes(int idx) const;
    // Empty when the game has no picture.
    std::shared_ptr<eng::Texture> GetNormalIconTexture(int idx) const;
    std::shared_ptr<eng::Texture> GetBannerIconTexture(int idx) const { return GetNormalIconTexture(idx); }
    std::shared_ptr<eng::Texture> GetBannerTexture(int idx) const;

    // Page buttons.
    void ShowLocalAd();
    // The list of every promoted game, in place of the promotional page.
    void OpenMoreGames();
    void CloseMoreGames();
    // The maker's page on the store.
    void OpenMoreGamesFromQuit();
    void OpenQuitGame();
    void CloseQuitGame();
    void ClosePopAd();
    void CloseApp();
    void RateApp();
    void DownloadForFree();
    void DownGame();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    static void ResetStatics();

private:
    static MoreGames* _instance;
};

}  // namespace game
