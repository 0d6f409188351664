/*
 * Builds the store screen and the dialog for missing coins as prefabs, and connects them to the
 * menus. BuildStore puts together the tabs, the preview and the purchase confirmation, and hands
 * the item list a function for making tiles. UI_Store, StoreItemList and the confirmation window
 * point at one another, so all of those links are set before the root is activated. LinkMenus
 * fills the callbacks through which the menus open the store and the store returns to the screen
 * that opened it.
 */
#include "game/content/StoreContent.h"

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiCanvas.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiRawImage.h"
#include "engine/ui/UiText.h"
#include "engine/ui/UiToggle.h"
#include "engine/ui/UiToggleGroup.h"
#include "game/content/characters/CharacterModel.h"
#include "game/menus/MenuLinks.h"
#include "game/menus/MenuLook.h"
#include "game/menus/RenderTextureUITexture.h"
#include "game/menus/UI_ChooseSet.h"
#include "game/menus/UI_Control.h"
#include "game/menus/UI_TourInfo.h"
#include "game/menus/UI_MainMenu.h"
#include "game/menus/UI_QuickPlay.h"
#include "game/menus/UI_Select_Player_Creator.h"
#include "game/menus/UI_Set_Creator.h"
#include "game/presentation/PresentationLinks.h"
#include "game/services/VeltoSdk.h"
#include "game/store/Camera_model.h"
#include "game/store/CoinBalance.h"
#include "game/store/ForBuyGoodWindow.h"
#include "game/store/Store.h"
#include "game/store/StoreItem.h"
#include "game/store/StoreItemList.h"
#include "game/store/UI_BuyCoin_Creator.h"
#include "game/store/UI_SetBuyCoin_Creator.h"
#include "game/store/UI_buyCoin.h"
#include "game/store/UI_Store.h"
#include "game/store/UI_Store_Creator.h"
#include "game/store/model_girl.h"
#include "game/store/model_man.h"
#include "game/services/UiClickSound.h"

namespace game {
namespace {

using glm::vec2;
using ML = MenuLook;

// The preview stands far below the courts and menus, seen only by its own camera.
constexpr glm::vec3 kStage{0.f, -200.f, 0.f};
// The same 2:3 shape as the 180 by 270 picture that shows it, so the figure is not stretched;
// change both together.
constexpr int kPreviewWidth = 256, kPreviewHeight = 384;
// Tiles are spaced 124 across and 162 down, which leaves gaps of 6 and 12 between them. A larger
// tile needs the steps in BuildTile changed too.
constexpr vec2 kTileSize{118.f, 150.f};
constexpr int kTilesPerRow = 4;

// A menu label with its shadow switched on, used for the text placed directly by this screen and
// its dialog.
eng::UiText* Text(eng::GameObject* parent, const std::string& name, const std::string& text, vec2 at, vec2 size,
                  float fontSize) {
    eng::UiText* label = ML::Label(parent, name, text, at, size, fontSize);
    label->shadow = true;
    return label;
}

StoreItem* BuildTile(eng::GameObject& grid, int index) {
    // Tiles fill rows from the left and go downwards. Index 5 is column 1, row 1: x = -186 + 124 =
    // -62 and y = 60 - 162 = -102, both relative to the grid.
    const vec2 at{-186.f + static_cast<float>(index % kTilesPerRow) * 124.f,
                  60.f - static_cast<float>(index / kTilesPerRow) * 162.f};
    eng::GameObject* tileObject = ML::Group(&grid, "StoreItem" + std::to_string(index), at);
    auto* tile = tileObject->AddComponent<StoreItem>();
    // Made before the back panel, which is 10 smaller each way and covers it except for a rim 5
    // wide.
    tile->objectChoosed = &ML::Panel(tileObject, "Choosed", {0.f, 0.f}, kTileSize + vec2(10.f), ML::kHighlight)->gameObject();
    ML::Panel(tileObject, "Back", {0.f, 0.f}, kTileSize, ML::kPanelLight);
    // Each pair holds the address of a field and a name, so the loop can store the new picture
    // straight into the tile. The first entry spells out std::pair so that the braced ones after
    // it take its type. All five pictures lie on the same spot.
    for (auto [slot, name] : {std::pair{&tile->objectRacket, "Racket"}, {&tile->objectCap, "Cap"},
                              {&tile->objectScarf, "Scarf"}, {&tile->objectClothes_man, "ClothesMan"},
                              {&tile->objectClothes_girl, "ClothesGirl"}}) {
        *slot = ML::Picture(tileObject, name, {0.f, 15.f}, {64.f, 64.f}, nullptr);
        // The picture itself becomes the button for choosing the item, apart from the Buy button
        // lower on the tile.
        auto* choose = (*slot)->gameObject().AddComponent<eng::UiButton>();
        choose->targetGraphic = *slot;
        choose->AddListener([tile] { tile->OnClick_Choose(); });
        UiClickSound::On(choose);
    }
    // From the top: the bonus badge, the picture, the price and Buy, one under the other.
    tile->imageAddForce = &ML::Panel(tileObject, "AddForce", {0.f, 61.f}, {108.f, 22.f}, ML::kAccent)->gameObject();
    tile->textAddForce = Text(tile->imageAddForce, "Text", "", {0.f, 0.f}, {108.f, 22.f}, 15.f);
    tile->textCost = Text(tileObject, "Cost", "", {0.f, -27.f}, {114.f, 20.f}, 16.f);
    eng::UiButton* button = ML::Button(tileObject, "BuyButton", "", {0.f, -54.f}, {104.f, 36.f},
                                       [tile] { tile->OnClick_Buy(); });
    tile->objectBuyButton = &button->gameObject();
    // The button's built-in caption is blank and is switched off, because the separate "buy" and
    // "equip" texts take its place.
    if (eng::GameObject* caption = tile->objectBuyButton->FindChild("Text")) caption->SetActive(false);
    tile->buy = &Text(tile->objectBuyButton, "buy", "Buy", {0.f, 0.f}, {104.f, 36.f}, 20.f)->gameObject();
    tile->equip = &Text(tile->objectBuyButton, "equip", "Wear", {0.f, 0.f}, {104.f, 36.f}, 20.f)->gameObject();
    // Attached to the tile and not to the button, though at the same place, so it can still be
    // seen while the button is hidden.
    tile->equiped = &Text(tileObject, "equiped", "Worn", {0.f, -54.f}, {104.f, 36.f}, 20.f)->gameObject();
    return tile;
}

// Makes the window with its own buttons wired, but leaves its storeItemList and uiStore for
// BuildStore to set.
ForBuyGoodWindow* BuildConfirmation(eng::GameObject& root) {
    eng::GameObject* window = ML::Group(&root, "ForBuyGoodWindow");
    auto* confirm = window->AddComponent<ForBuyGoodWindow>();
    ML::Picture(window, "Dim", {0.f, 0.f}, {2000.f, 2000.f}, nullptr, ML::kDim);  // the tiles take no touches meanwhile
    ML::Panel(window, "Panel", {0.f, 0.f}, {420.f, 280.f}, ML::kDialog);
    // The pictures share one place above the price, one for each kind of item a tile can show.
    for (auto [slot, name] : {std::pair{&confirm->objectRacket, "Racket"}, {&confirm->objectCap, "Cap"},
                              {&confirm->objectScarf, "Scarf"}, {&confirm->objectManClothes, "ClothesMan"},
                              {&confirm->objectGirlClothes, "ClothesGirl"}})
        *slot = ML::Picture(window, name, {0.f, 50.f}, {96.f, 96.f}, nullptr);
    confirm->textCost = Text(window, "Cost", "", {0.f, -20.f}, {400.f, 36.f}, 26.f);
    eng::UiButton* yes =
        ML::Button(window, "Yes", "Buy", {-95.f, -90.f}, {160.f, 60.f}, [confirm] { confirm->OnClick_Yes(); });
    // Buying has a sound of its own in place of the usual click.
    UiClickSound::Set(yes, UiClickSound::BuyProps);
    ML::Button(window, "No", "Cancel", {95.f, -90.f}, {160.f, 60.f}, [confirm] { confirm->OnClick_No(); },
               ML::kPanelLight);
    return confirm;
}

// `highlight` is an output: it receives the accent panel laid over the tab's face, which the
// caller keeps in order to show or hide it.
eng::UiToggle* BuildTab(eng::GameObject& parent, eng::UiToggleGroup& group, const std::string& name, float x,
                        eng::GameObject*& highlight, std::function<void(bool)> onChange) {
    eng::UiImage* face = ML::Panel(&parent, name, {x, 150.f}, {130.f, 50.f}, ML::kPanelLight);
    highlight = &ML::Panel(&face->gameObject(), "Select", {0.f, 0.f}, {130.f, 50.f}, ML::kAccent)->gameObject();
    Text(&face->gameObject(), "Text", name, {0.f, 0.f}, {130.f, 50.f}, 22.f);
    auto* toggle = face->gameObject().AddComponent<eng::UiToggle>();
    toggle->targetGraphic = face;
    toggle->SetGroup(&group);
    // The listener goes on after the toggle has joined its group, so nothing that joining does can
    // reach the screen while it is still being built.
    toggle->AddListener(std::move(onChange));
    UiClickSound::On(toggle);
    return toggle;
}

// The preview: both figures on a stage with a camera drawing into the picture beside the tiles.
Camera_model* BuildPreview(eng::GameObject& root, StoreItemList& list) {
    eng::GameObject* stage = eng::GameObject::Create("PreviewStage", &root);
    stage->transform.SetPosition(kStage);
    eng::GameObject* eye = eng::GameObject::Create("Camera_model", stage);
    // The eye stands 3.6 in front of the stage at height 1.05 and aims at 0.95, so it looks very
    // slightly down. Both points are offsets from kStage, so the preview moves as a whole when
    // kStage changes.
    eye->transform.SetPosition(kStage + glm::vec3(0.f, 1.05f, 3.6f));
    eye->transform.LookAt(kStage + glm::vec3(0.f, 0.95f, 0.f));
    auto* camera = eye->AddComponent<eng::Camera>();
    camera->fieldOfView = 34.f;
    camera->clearFlags = eng::Camera::Clear::SolidColor;
    camera->backgroundColor = glm::vec4(0.1f, 0.17f, 0.3f, 1.f);
    camera->depth = -10.f;
    auto* preview = eye->AddComponent<Camera_model>();

    // Gives null when the prefab cannot be made; otherwise the figure stands exactly at the
    // stage's origin. Both figures therefore share one spot.
    auto figure = [&](std::string_view path) {
        eng::GameObject* o = eng::Resources::Instantiate(path, stage);
        if (o) {
            o->transform.localPosition = glm::vec3(0.f);
        }
        return o;
    };
    preview->objectMan = figure(Store::man_player);
    preview->objectGirl = figure(Store::girl_player);
    if (preview->objectMan) {
        // The model finds its parts by the same naming function that MatchSceneAssembly dresses
        // figures with. The neck's name is passed separately because it is not one of the numbered
        // slots.
        preview->modelMan = preview->objectMan->AddComponent<model_man>();
        preview->modelMan->BindParts(*preview->objectMan, &CharacterModel::PartName,
                                     CharacterModel::PlainNeckName(false));
    }
    if (preview->objectGirl) {
        preview->modelGirl = preview->objectGirl->AddComponent<model_girl>();
        preview->modelGirl->BindParts(*preview->objectGirl, &CharacterModel::PartName,
                                      CharacterModel::PlainNeckName(false));
    }
    // The list gets the same models as the preview camera, so both work on one pair of figures.
    list.modelMan = preview->modelMan;
    list.modelGirl = preview->modelGirl;

    eng::GameObject* frame = ML::Group(&root, "Preview", {-265.f, -25.f});
    ML::Panel(frame, "Frame", {0.f, 0.f}, {212.f, 282.f}, ML::kPanelLight);
    auto* picture = eng::GameObject::Create("Picture", frame)->AddComponent<eng::UiRawImage>();
    picture->size = {180.f, 270.f};
    picture->raycastTarget = false;
    // Ties the camera to the picture: it is given the size to render at, the camera to draw with
    // and the widget to show the result.
    auto* target = eye->AddComponent<RenderTextureUITexture>();
    target->width = kPreviewWidth;
    target->height = kPreviewHeight;
    target->renderCamera = camera;
    target->uiTexture = picture;
    return preview;
}

void BuildStore(eng::GameObject& root) {
    root.name = "UI_Store";
    // Kept inactive while it is built, so no component wakes before its links to the others are in
    // place.
    root.SetActive(false);
    root.AddComponent<eng::UiCanvas>()->sortingOrder = StoreContent::kStoreLayer;
    auto* screen = root.AddComponent<UI_Store>();
    auto* list = root.AddComponent<StoreItemList>();
    // The screen and its list each hold a pointer to the other. Both are components of the same
    // root.
    screen->storeItemList = list;
    list->uiStore = screen;

    ML::Picture(&root, "Dim", {0.f, 0.f}, {2000.f, 2000.f}, nullptr, ML::kDim);
    // Tall enough that the top row (Back, the balance) sits on it, not across its edge.
    ML::Panel(&root, "Backdrop", {0.f, 0.f}, {780.f, 476.f});
    Text(&root, "Title", "Store", {-40.f, 205.f}, {300.f, 44.f}, 32.f);
    ML::Button(&root, "Back", "Back", {-320.f, 205.f}, {130.f, 52.f}, [screen] { screen->OnClick_Back(); },
               ML::kPanelLight);
    ML::Panel(&root, "CoinBack", {290.f, 205.f}, {190.f, 46.f}, ML::kPanelLight);
    screen->guiTextSumCoin = Text(&root, "SumCoin", "", {290.f, 205.f}, {180.f, 46.f}, 24.f);

    eng::GameObject* tabs = ML::Group(&root, "Tabs", {0.f, 0.f});
    auto* group = tabs->AddComponent<eng::UiToggleGroup>();
    // The index is the same in tabs and selectArr: 0 racket, 1 clothes, 2 cap, 3 scarf. The tabs
    // are 138 apart and 130 wide, which leaves 8 between neighbours.
    screen->tabs[0] = BuildTab(*tabs, *group, "Racket", -150.f, screen->selectArr[0],
                               [screen](bool on) { screen->OnClick_Racket(on); });
    screen->tabs[1] = BuildTab(*tabs, *group, "Clothes", -12.f, screen->selectArr[1],
                               [screen](bool on) { screen->OnClick_Cloth(on); });
    screen->tabs[2] = BuildTab(*tabs, *group, "Cap", 126.f, screen->selectArr[2],
                               [screen](bool on) { screen->OnClick_Cap(on); });
    screen->tabs[3] = BuildTab(*tabs, *group, "Scarf", 264.f, screen->selectArr[3],
                               [screen](bool on) { screen->OnClick_Scarf(on); });

    // The first column's tiles begin at 92 - 186 - 59 = -153, just right of the preview frame,
    // which ends at -265 + 106 = -159.
    list->Itemparent = ML::Group(&root, "Grid", {92.f, -20.f});
    // Only the function is handed over; no tile is made here. The list calls it with the grid and
    // an index for each tile it needs.
    list->tempStoreItem = BuildTile;
    screen->cameraModel = BuildPreview(root, *list);

    eng::UiButton* video = ML::Button(&root, "Video", "", {-265.f, -205.f}, {200.f, 50.f},
                                      [screen] { screen->OnClickVedio(); });
    // The button is made without text, and its caption is kept so that the screen can write the
    // video offer there.
    if (eng::GameObject* caption = video->gameObject().FindChild("Text"))
        screen->vedioGetCoin = caption->GetComponent<eng::UiText>();

    // Built after everything else on the screen, so that its dim layer covers the tiles, tabs and
    // buttons.
    screen->forBuyGoodWindow = BuildConfirmation(root);
    screen->forBuyGoodWindow->storeItemList = list;
    screen->forBuyGoodWindow->uiStore = screen;
    list->forBuyGoodWindow = screen->forBuyGoodWindow;
    // Hidden before the root is activated, so the store never opens with the confirmation up.
    screen->forBuyGoodWindow->Hide();
    root.SetActive(true);
}

// Built while active, unlike the store, and hidden as its last step; it then waits for Show.
void BuildBuyCoinDialog(eng::GameObject& root) {
    root.name = "UI_BuyCoin_Creator";
    root.AddComponent<eng::UiCanvas>()->sortingOrder = StoreContent::kDialogLayer;
    auto* dialog = root.AddComponent<UI_BuyCoin_Creator>();
    ML::Picture(&root, "Dim", {0.f, 0.f}, {2000.f, 2000.f}, nullptr, ML::kDim);
    ML::Panel(&root, "Panel", {0.f, 0.f}, {480.f, 260.f}, ML::kDialog);
    Text(&root, "Title", "Not enough coins", {0.f, 80.f}, {440.f, 44.f}, 30.f);
    // The amount is taken from the constant, so the offer stays right when the reward is changed.
    Text(&root, "Offer", "Watch a video for " + std::to_string(UI_BuyCoin_Creator::GETCOIN_VEDIO) + " coins?",
         {0.f, 20.f}, {440.f, 40.f}, 22.f);
    ML::Button(&root, "Yes", "Watch", {-105.f, -70.f}, {180.f, 62.f}, [dialog] { dialog->OnClickYes(); });
    ML::Button(&root, "No", "Not now", {105.f, -70.f}, {180.f, 62.f}, [dialog] { dialog->OnClickNo(); },
               ML::kPanelLight);
    dialog->hide();
}

template <class T>
T* SceneComponent() {
    // Null when the scene has no such component; ReturnToCaller tests for that.
    return eng::World::Instance().FindComponent<T>();
}

// Shows again the menu screen that opened the store.
void ReturnToCaller(int whichCall) {
    // The player and set screens are looked up in the scene, while quick play and the main menu
    // are reached through UI_Control. If the caller's screen is gone, or the number is unknown,
    // nothing is shown and no error is raised.
    UI_Control* root = UI_Control::instance;
    switch (whichCall) {
        case UI_Store_Creator::QUICKPLAY_SELECT_PLAYER:
            if (auto* creator = SceneComponent<UI_Select_Player_Creator>()) creator->Show();
            break;
        case UI_Store_Creator::QUICKPLAY_SELECT_GROUND:
            if (root && root->uiQuickPlay) root->uiQuickPlay->Show2();
            break;
        case UI_Store_Creator::WORLDTOUR:
            if (auto* creator = SceneComponent<UI_Set_Creator>()) creator->Show();
            break;
        case UI_Store_Creator::MAIN_MEANU:
            if (root && root->uiMainMenu) root->uiMainMenu->show();
            break;
        default: break;
    }
}

}  // namespace

void StoreContent::Register() {
    eng::Resources::RegisterPrefab(UI_Store_Creator::kScreenPath, BuildStore);
    eng::Resources::RegisterPrefab(UI_BuyCoin_Creator::kPath, BuildBuyCoinDialog);
    eng::Resources::RegisterPrefab(UI_buyCoin::kPath, &UI_buyCoin::BuildPrefab);
    eng::Resources::RegisterPrefab(UI_SetBuyCoin_Creator::kBackgroundPath, &UI_SetBuyCoin_Creator::BuildBackground);
    // Runs with registration, so the links are in place before any store prefab has been built.
    LinkMenus();
}

void StoreContent::LinkMenus() {
    MenuLinks& links = MenuLinks::Get();
    // Both number the callers alike.
    static_assert(int{MenuLinks::MAIN_MEANU} == int{UI_Store_Creator::MAIN_MEANU} &&
                  int{MenuLinks::WORLDTOUR} == int{UI_Store_Creator::WORLDTOUR} &&
                  int{MenuLinks::QUICKPLAY_SELECT_GROUND} == int{UI_Store_Creator::QUICKPLAY_SELECT_GROUND} &&
                  int{MenuLinks::QUICKPLAY_SELECT_PLAYER} == int{UI_Store_Creator::QUICKPLAY_SELECT_PLAYER});
    // The caller's number goes through unchanged and later comes back to ReturnToCaller, which is
    // why the two enumerations must agree.
    links.openStore = [](int call) { UI_Store_Creator::Open(call); };
    UI_Store_Creator::returnToCaller = ReturnToCaller;
    CoinBalance::Watch(CoinBalance::ChooseSet, &UI_ChooseSet::coinChange);
    CoinBalance::Watch(CoinBalance::TourInfo, &UI_TourInfo::coinChange);
    links.openBuyCoin = [](int) {
        // The dialog is made on first use and reused after that. The second test covers an
        // instantiation that left no instance, in which case nothing opens.
        if (!UI_BuyCoin_Creator::instance) eng::Resources::Instantiate(UI_BuyCoin_Creator::kPath);
        if (UI_BuyCoin_Creator::instance) UI_BuyCoin_Creator::instance->Show();
    };
    links.showInterstitial = [] { VeltoSdk::ShowInterstitial(); };
    links.applyEquipmentBonus = &Store::SetPlayerDifficulty;
    links.portraitPath = &Store::PortraitPath;
    // Returns whether a UI_buyCoin exists after the call, so the presentation side can tell if the
    // coin screen really came up.
    PresentationLinks::Get().showBuyCoin = [] {
        UI_SetBuyCoin_Creator::Ensure()->Show();
        return UI_buyCoin::instance != nullptr;
    };
}

}  // namespace game
