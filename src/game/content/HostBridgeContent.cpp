/*
 * Registers a prefab builder that makes the MoreGames object with four hidden pages under it: a
 * quit dialog, a promotional page, a list of games and a quit question on the legacy GUI. The
 * builder fills MoreGames with its catalogue and pictures first, then builds the pages, whose
 * buttons call back into the components through captured pointers and references. The root stays
 * inactive until every field is set, and the pages are hidden once it has been switched on.
 * Nothing is built at registration; that waits until the prefab is instantiated.
 */
#include "game/content/HostBridgeContent.h"

#include <string>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/render/Texture.h"
#include "engine/ui/GuiText.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiCanvas.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiRectMask.h"
#include "engine/ui/UiText.h"
#include "game/content/textures/PromotionPictures.h"
#include "game/match/GlobalDefine.h"
#include "game/menus/LegacyLook.h"
#include "game/menus/MenuLook.h"
#include "game/menus/MyButton_Menu.h"
#include "game/menus/ScrollViewController.h"
#include "game/menus/UI_QuitGame.h"
#include "game/services/MoreGames.h"
#include "game/services/QuitGameNormal.h"
#include "game/services/RateMoreGame.h"
#include "game/services/UISdkInterstitial.h"
#include "game/services/UISdkMoreGame.h"
#include "game/services/VeltoSdkSettings.h"

namespace game {
namespace {

// The quit dialog uses this layer itself and the pages made by Page use 899, so the dialog lies
// over them if both are shown.
constexpr int kDialogLayer = 900;  // over every menu and match screen
// The entries are 78 apart from y 138, so the fifth is centred at -174 and ends at -209, inside
// the list panel's lower edge at -230. A sixth would not fit.
constexpr int kListSlots = 5;
constexpr float kStripStep = 892.f;  // the pages' spacing on a strip

// The button callbacks hold `quit` by reference, so that component has to live as long as the
// buttons do; here both hang under the same root.
eng::GameObject* BuildQuitDialog(eng::GameObject& root, QuitGameNormal& quit) {
    eng::GameObject* canvasObject = eng::GameObject::Create("QuitGameCanvas", &root);
    canvasObject->AddComponent<eng::UiCanvas>()->sortingOrder = kDialogLayer;
    MenuLook::Picture(canvasObject, "Dim", {0.f, 0.f}, {2000.f, 2000.f}, nullptr, MenuLook::kDim);
    MenuLook::Panel(canvasObject, "Panel", {0.f, 0.f}, {520.f, 300.f}, MenuLook::kDialog);
    MenuLook::Label(canvasObject, "Title", "Leaving so soon?", {0.f, 90.f}, {480.f, 50.f}, 34.f);
    MenuLook::Button(canvasObject, "Rate", "Rate us", {-120.f, 10.f}, {210.f, 64.f}, [&quit] { quit.RateApp(); });
    MenuLook::Button(canvasObject, "MoreGames", "More games", {120.f, 10.f}, {210.f, 64.f},
                     [&quit] { quit.MoreGame(); });
    MenuLook::Button(canvasObject, "Quit", "Quit", {-120.f, -80.f}, {210.f, 64.f}, [&quit] { quit.QuitGame(); });
    MenuLook::Button(canvasObject, "Cancel", "Play on", {120.f, -80.f}, {210.f, 64.f}, [&quit] { quit.UnShowUI(); },
                     MenuLook::kPanelLight);
    return canvasObject;
}

// A full-screen page of its own canvas, with the dim layer that takes every touch behind it.
eng::GameObject* Page(eng::GameObject& root, const std::string& name, glm::vec2 panelSize) {
    eng::GameObject* page = eng::GameObject::Create(name, &root);
    // One layer below the quit dialog.
    page->AddComponent<eng::UiCanvas>()->sortingOrder = kDialogLayer - 1;
    MenuLook::Picture(page, "Dim", {0.f, 0.f}, {2000.f, 2000.f}, nullptr, MenuLook::kDim);
    MenuLook::Panel(page, "Panel", {0.f, 0.f}, panelSize, MenuLook::kDialog);
    return page;
}

// Three pictures side by side on a strip that slides under a window of one
// picture's size, which clips the others; the strip's x of kStripStep shows the first.
eng::GameObject* Strip(eng::GameObject* page, glm::vec2 at, glm::vec2 pictureSize, std::array<eng::UiImage*, 3>& slots,
                       const MoreGames& more) {
    eng::GameObject* window = MenuLook::Group(page, "Window", at);
    window->AddComponent<eng::UiRectMask>()->size = pictureSize;
    // The pictures sit at -892, 0 and 892 on the strip. With the strip at 892 the first lands on
    // the window's centre; at 0 the second does, and at -892 the third.
    eng::GameObject* strip = MenuLook::Group(window, "Strip", {kStripStep, 0.f});
    for (int i = 0; i < 3; ++i) {
        eng::UiImage* picture = MenuLook::Picture(strip, "Picture" + std::to_string(i),
                                                  {-kStripStep + kStripStep * static_cast<float>(i), 0.f}, pictureSize,
                                                  more.GetBannerTexture(i));
        // The pictures take no touches themselves; both callers put an invisible button of the
        // same size and place over the window.
        picture->raycastTarget = false;
        slots[static_cast<size_t>(i)] = picture;
    }
    return strip;
}

// Three page dots, 24 apart and centred on the page at x -24, 0 and 24. The objects are named from
// 1 while the array counts from 0.
std::array<eng::UiImage*, 3> Dots(eng::GameObject* page, float y) {
    std::array<eng::UiImage*, 3> dots{};
    for (int i = 0; i < 3; ++i) {
        eng::UiImage* dot = MenuLook::Picture(page, "Dot" + std::to_string(i + 1), {-24.f + 24.f * i, y}, {14.f, 14.f},
                                              MenuLook::DiscTexture());
        dot->raycastTarget = false;
        dots[static_cast<size_t>(i)] = dot;
    }
    return dots;
}

// The promotional page: the game on show in a large sliding picture with its
// icon, title and review count; download it, see every game, or close; and
// the question whether to quit.
eng::GameObject* BuildPromotion(eng::GameObject& root, MoreGames& more) {
    eng::GameObject* page = Page(root, "PopAd", {720.f, 450.f});
    auto* promo = page->AddComponent<UISdkInterstitial>();
    // Strip also fills pop_image with the three pictures, so the page can reach them later.
    promo->content = Strip(page, {0.f, 95.f}, {600.f, 210.f}, promo->pop_image, more);
    // Zero alpha makes the button invisible, but it still covers the strip's window exactly and
    // takes its taps.
    MenuLook::Button(page, "Picture", "", {0.f, 95.f}, {600.f, 210.f}, [promo] { promo->OpenBigURL(); },
                     glm::vec4(0.f));
    const std::array<eng::UiImage*, 3> dots = Dots(page, -22.f);
    promo->dot1 = dots[0];
    promo->dot2 = dots[1];
    promo->dot3 = dots[2];
    promo->pop_icon = MenuLook::Picture(page, "Icon", {-280.f, -75.f}, {72.f, 72.f}, more.GetBannerIconTexture(0));
    // The title and the review line are left blank here and kept in fields, so their text can be
    // set for the game on show.
    promo->pop_name = MenuLook::Label(page, "Title", "", {-60.f, -60.f}, {360.f, 36.f}, 28.f);
    promo->pop_pinglun = MenuLook::Label(page, "Reviews", "", {-60.f, -92.f}, {360.f, 26.f}, 20.f);
    MenuLook::Button(page, "Download", "Download", {240.f, -75.f}, {170.f, 56.f}, [promo] { promo->OnDownloadClick(); });
    MenuLook::Label(page, "Question", "Quit the game?", {-200.f, -170.f}, {260.f, 40.f}, 24.f);
    MenuLook::Button(page, "Yes", "Yes", {-20.f, -170.f}, {110.f, 50.f}, [promo] { promo->QuitGame_BtnYes(); },
                     MenuLook::kPanelLight);
    MenuLook::Button(page, "No", "No", {105.f, -170.f}, {110.f, 50.f}, [promo] { promo->QuitGame_BtnNo(); },
                     MenuLook::kPanelLight);
    MenuLook::Button(page, "MoreGames", "More games", {260.f, -170.f}, {170.f, 50.f},
                     [promo] { promo->QuitGame_BtnMoreGame(); });
    MenuLook::Button(page, "Close", "X", {335.f, 200.f}, {56.f, 56.f}, [promo] { promo->OnBtnCloseClick(); },
                     MenuLook::kPanelLight);
    return page;
}

// The list page: a banner strip of the first three games over one entry per
// promoted game, each opening its store page.
eng::GameObject* BuildMoreGameList(eng::GameObject& root, MoreGames& more) {
    eng::GameObject* page = Page(root, "MoreGameList", {720.f, 460.f});
    auto* list = page->AddComponent<UISdkMoreGame>();
    // Two components share the page: UISdkMoreGame handles the entries and closing,
    // ScrollViewController holds the banner strip and its dots.
    auto* banner = page->AddComponent<ScrollViewController>();
    // Strip needs somewhere to put its pictures, but this page has no use for them afterwards, so
    // the array is dropped on return.
    std::array<eng::UiImage*, 3> pictures{};
    banner->content = Strip(page, {-170.f, 100.f}, {340.f, 170.f}, pictures, more);
    // The index is read when the banner is tapped, not when the button is made, so the tap uses
    // the value that the shared static holds at that moment.
    MenuLook::Button(page, "Banner", "", {-170.f, 100.f}, {340.f, 170.f},
                     [&more] { more.ClickSpecialUrl(UISdkInterstitial::_index); }, glm::vec4(0.f));
    const std::array<eng::UiImage*, 3> dots = Dots(page, 0.f);
    // Dots centres its row on the page, so it is moved left to lie under the banner, at x -194,
    // -170 and -146.
    for (eng::UiImage* dot : dots) dot->transform().localPosition.x -= 170.f;
    banner->dot1 = dots[0];
    banner->dot2 = dots[1];
    banner->dot3 = dots[2];
    MenuLook::Label(page, "Heading", "More games", {-170.f, -40.f}, {340.f, 40.f}, 30.f);
    MenuLook::Button(page, "AllGames", "All our games", {-170.f, -110.f}, {240.f, 56.f}, [&more] { more.OpenMoreGamesFromQuit(); },
                     MenuLook::kPanelLight);
    for (int i = 0; i < kListSlots; ++i) {
        const glm::vec2 at{170.f, 138.f - 78.f * static_cast<float>(i)};
        // Made with an empty callback because the real one needs the entry's own object, which
        // exists only once the button does. The listener added below passes that object on, so the
        // list can tell which entry was tapped.
        eng::UiButton* entry = MenuLook::Button(page, "Item" + std::to_string(i), "", at, {330.f, 70.f}, {},
                                                MenuLook::kPanelLight);
        eng::GameObject& slot = entry->gameObject();
        entry->AddListener([list, &slot] { list->ClickIconURL(slot); });
        // The icon and both texts take no touches, so a tap anywhere on the entry reaches its
        // button.
        MenuLook::Picture(&slot, "Icon", {-128.f, 0.f}, {60.f, 60.f}, nullptr)->raycastTarget = false;
        MenuLook::Label(&slot, "Title", "", {35.f, 17.f}, {250.f, 28.f}, 22.f)->raycastTarget = false;
        // A description longer than the slot is wide takes a second line.
        eng::UiText* description = MenuLook::Label(&slot, "Des", "", {35.f, -16.f}, {250.f, 36.f}, 13.f);
        description->raycastTarget = false;
        description->wrap = true;
        // The slots are stored from top to bottom, so position i in the list is the object named
        // "Item" followed by i.
        list->allIconObj.push_back(&slot);
    }
    MenuLook::Button(page, "Close", "X", {335.f, 205.f}, {56.f, 56.f}, [list] { list->OnBtnCloseClick(); },
                     MenuLook::kPanelLight);
    return page;
}

// The quit question on the legacy screen GUI, with the menus' buttons.
eng::GameObject* BuildLegacyQuit(eng::GameObject& root) {
    eng::GameObject* o = eng::GameObject::Create("QuitGame", &root);
    auto* quit = o->AddComponent<UI_QuitGame>();
    // The offsets are minus half the size (-310 for 620, -150 for 300), which centres the panel on
    // its anchor in the middle of the screen.
    LegacyLook::Picture(o, "Panel", {0.5f, 0.5f}, {-310.f, -150.f, 620.f, 300.f}, MenuLook::kDialog, 23.f);
    // Each button reaches right from its place, its label in the middle.
    const eng::Rect button{0.f, -28.f, 160.f, 56.f};
    // The three buttons share one rectangle and differ only in name, label and colour. They are
    // made at an empty place.
    auto make = [&](const char* name, const char* label, const glm::vec4& color) {
        MyButton_Menu* b = LegacyLook::MenuButton(o, name, label, {}, button, color, 0.f);
        // The label's offset is in window pixels, so half the button's width is scaled by the
        // window: 80 at the standard width, 160 at twice that. It is worked out once, from the
        // window's width at build time. The button must already have a "Text" child carrying a
        // GuiText.
        b->gameObject().FindChild("Text")->GetComponent<eng::GuiText>()->pixelOffset.x =
            button.width * 0.5f * static_cast<float>(eng::Screen::width) / GlobalDefine::STANDARD_SCREEN_WIDETH;
        return b;
    };
    quit->btYes = make("Yes", "Yes", MenuLook::kAccent);
    quit->btMoreGame = make("MoreGames", "More games", MenuLook::kPanelLight);
    quit->btNo = make("No", "No", MenuLook::kPanelLight);
    eng::GuiText* title = LegacyLook::Text(o, "Title", "Quit the game?", {}, 0.f, 30);
    title->anchor = eng::TextAnchor::MiddleLeft;
    quit->title = &title->gameObject();
    // Called last, when the buttons and the title it may work on are all in their fields.
    quit->ShowNormal(true);
    return o;
}

// Built inactive, so the components wake with their fields set.
void BuildMoreGames(eng::GameObject& root) {
    root.name = "MoreGames";
    root.SetActive(false);
    auto* more = root.AddComponent<MoreGames>();
    more->gameInfo = std::string(VeltoSdkSettings::moreGamesCatalogue);
    // Filled before the pages are built, since they ask MoreGames for banner and icon textures
    // while being made. Both lists grow together, so index i means the same game in each.
    for (int i = 0; i < PromotionPictures::kGames; ++i) {
        more->icon_sprite.push_back(eng::Assets<eng::Texture>::Load(PromotionPictures::Icon(i)));
        more->big_sprite.push_back(eng::Assets<eng::Texture>::Load(PromotionPictures::Banner(i)));
    }
    auto* quit = root.AddComponent<QuitGameNormal>();
    root.AddComponent<RateMoreGame>();
    quit->quitgameObj = BuildQuitDialog(root, *quit);
    // Hidden while the root is still inactive, so switching the root on does not bring the dialog
    // up. The other three pages stay on until after that, which lets their components wake first.
    quit->quitgameObj->SetActiveRecursively(false);
    more->popAdObj = BuildPromotion(root, *more);
    more->moreGameObj = BuildMoreGameList(root, *more);
    more->quitGameObj = BuildLegacyQuit(root);
    // The components wake here, so anything they read on waking has to be assigned above this
    // line.
    root.SetActive(true);
    // The pages are shown only when asked for. Hidden now, not when MoreGames
    // starts (the frame after this one), so no frame draws them unasked.
    for (eng::GameObject* page : {more->popAdObj, more->moreGameObj, more->quitGameObj})
        if (page) page->SetActiveRecursively(false);
}

}  // namespace

void HostBridgeContent::Register() {
    // The builder loads these pictures by path, so they have to be registered before the prefab
    // can first be instantiated.
    PromotionPictures::Register();
    eng::Resources::RegisterPrefab(std::string(MoreGames::kPrefab), BuildMoreGames);
}

}  // namespace game
