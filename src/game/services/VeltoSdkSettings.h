#pragma once
#include <string_view>

namespace game {

// The maker's account settings of the host bridge, kept in one place so a
// release build changes them here and nowhere else.
struct VeltoSdkSettings {
    // Ad units of the mobile-ads service (publisher account, slash, 10-digit unit).
    static constexpr std::string_view interstitialAdUnitId = "pub-7305118264430917/4100273651";
    static constexpr std::string_view bannerAdUnitId = "pub-7305118264430917/4100273652";
    // Empty switches the mobile-ads fall-back of the rewarded video off.
    static constexpr std::string_view rewardedVideoAdUnitId = "pub-7305118264430917/4100273653";
    // Game id of the video-ads service (7 digits).
    static constexpr std::string_view videoAdsGameId = "3184057";
    static constexpr bool videoAdsTestMode = false;
    // The maker's name on the app store and the store's address prefixes.
    static constexpr std::string_view developerName = "BaselineSportsStudio";
    static constexpr std::string_view developerPagePrefix = "market://search?q=pub:";
    static constexpr std::string_view detailsPagePrefix = "market://details?id=";
    // The video placement the store and the coin dialog show.
    static constexpr std::string_view rewardedPlacement = "rewardedVideo";
    // The maker's other games the promotion pages show, three lines each:
    // title, store package id, description.
    static constexpr std::string_view moreGamesCatalogue =
        "Baseline Golf\ncom.baselinesports.golf\nPutt your way round eighteen sunny holes.\n"
        "Baseline Bowling\ncom.baselinesports.bowling\nTen pins, one perfect swing.\n"
        "Baseline Sailing\ncom.baselinesports.sailing\nRace the wind around the buoys.\n"
        "Baseline Slalom\ncom.baselinesports.slalom\nRace down through every gate.\n";

    // The developer's on-screen log: drawn in a debug build, never in a release.
#ifdef NDEBUG
    static constexpr bool debugLogOpen = false;
#else
    static constexpr bool debugLogOpen = true;
#endif

    VeltoSdkSettings() = delete;
};

}  // namespace game
