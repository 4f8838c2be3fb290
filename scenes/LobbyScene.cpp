#include <string>

#include "engine/anim/SkeletonData.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/assets/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/l10n/Localize.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprites.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "gameplay/Character/CharacterLobby.h"
#include "gameplay/Character/CharacterSkin.h"
#include "gameplay/SceneFlow/LobbyCar.h"
#include "gameplay/SceneFlow/LobbyManager.h"
#include "gameplay/SceneFlow/LobbyUI.h"
#include "monetisation/IAP/RemoveAdsButton.h"
#include "scenes/HudPanels.h"
#include "scenes/NativeAdPlacement.h"
#include "scenes/SceneBuilders.h"
#include "ui/Common/BackgroundLooper.h"
#include "ui/Common/ButtonExtension.h"
#include "ui/Common/CanvasResolution.h"
#include "ui/Common/CanvasScalerController.h"
#include "ui/Common/LobbyLayout.h"
#include "ui/Common/SafeAreaUi.h"
#include "ui/Hud/CurrencyUI.h"
#include "ui/Hud/UserInfoUI.h"
#include "ui/Hud/UserShopButtonGroupUI.h"
#include "ui/Setting/SettingButton.h"

namespace {

constexpr engine::Color kSky{0.49f, 0.80f, 1.0f, 1};
constexpr int kBackgroundStrips = 3;  // enough to cover the widest canvas while one strip wraps
constexpr float kBackgroundSpeed = 30;
constexpr engine::Vector2 kBackgroundSize{1080, 1920};
constexpr engine::Vector2 kCarPosition{0, 150};           // on the sand, above the bottom edge
constexpr float kCarExitX = 1400;                         // past the right edge of any canvas
constexpr engine::Vector2 kCharacterPosition{-330, 110};  // on the sand, left of the car, feet at the pivot
constexpr engine::Vector2 kCharacterSize{300, 420};
constexpr float kCharacterScale = 1.45f;
// How high the tallest character's idle pose reaches above its feet, the rod included; the car is lower.
constexpr float kCharacterReach = 560;
// How far below the safe area's top the corners' counters reach (the level panel's weight line).
constexpr float kCountersReach = 330;
constexpr engine::Vector2 kPlaySize{620, 230};
constexpr engine::Vector2 kPlayPosition{0, -120};
constexpr int kPlayFontSize = 110;
// Under the coin counter at the top right: the settings button in the corner, the remove-ads button
// beside it.
constexpr engine::Vector2 kSettingSize{150, 150};
constexpr engine::Vector2 kSettingPosition{
    -HudPanelsBuilder::kMargin, -2 * HudPanelsBuilder::kMargin - HudPanelsBuilder::kCurrencySize.y};
constexpr engine::Vector2 kRemoveAdsPosition{kSettingPosition.x - kSettingSize.x - HudPanelsBuilder::kMargin,
                                             kSettingPosition.y};
constexpr float kRemoveAdsIconSize = 110;
// The shop buttons above the play button.
constexpr engine::Vector2 kShopsPosition{0, 190};
// On a screen squatter than 3:2 the canvas follows its width halfway and the shop buttons shrink into the
// band beside the play button: so that the texts read at 12 pixels in a 540 x 540 window, the level panel
// is wider and a little taller (the counters reaching that much further), its weight line with it in larger
// type, and the shop buttons stand further apart with larger captions in boxes as wide as their step, over
// a wider worth line in larger type.
constexpr float kSquatUserInfoWider = 92;
constexpr float kSquatUserInfoTaller = 14;
constexpr int kSquatWeightFont = 32;
constexpr int kSquatShopFont = 39;
constexpr float kSquatShopStep = 250;  // centre to centre
constexpr float kSquatShopCaptionWidth = 246;

// Returns how much further down the counters reach, in canvas units.
float ReadableOnSquatScreens(const HudPanels& hud) {
    if (!CanvasResolution::SquatScreen()) return 0;
    engine::RectTransform* info = engine::RectTransform::Of(hud.userInfo->GetGameObject());
    info->SetSizeDelta(info->SizeDelta() + engine::Vector2{kSquatUserInfoWider, kSquatUserInfoTaller});
    if (engine::Text* weight = hud.userInfo->totalFishWeightInfoTxt.Get()) {
        engine::RectTransform* box = engine::RectTransform::Of(weight->GetGameObject());
        box->SetSizeDelta(box->SizeDelta() + engine::Vector2{kSquatUserInfoWider, kSquatUserInfoTaller});
        weight->fontSize = kSquatWeightFont;
        weight->resizeTextMaxSize = kSquatWeightFont;
    }
    HudPanelsBuilder::SpreadShopButtons(*hud.shops, kSquatShopStep, kSquatShopCaptionWidth, kSquatShopFont);
    // The group as wide as its buttons now span, the worth line with it.
    engine::RectTransform* shops = engine::RectTransform::Of(hud.shops->GetGameObject());
    engine::RectTransform* face = hud.shops->fishingRodBtn.Get()
                                      ? engine::RectTransform::Of(hud.shops->fishingRodBtn->GetGameObject())
                                      : nullptr;
    const float wider = face ? 2 * kSquatShopStep + face->SizeDelta().x - shops->SizeDelta().x : 0;
    shops->SetSizeDelta({shops->SizeDelta().x + wider, shops->SizeDelta().y});
    if (engine::Transform* band = shops->GetTransform()->Find("WorthPanel")) {
        engine::RectTransform* rect = engine::RectTransform::Of(band->GetGameObject());
        rect->SetSizeDelta({rect->SizeDelta().x + wider, rect->SizeDelta().y});
    }
    if (engine::Text* worth = hud.shops->totalAccumulatedCoinTxt.Get()) {
        engine::RectTransform* box = engine::RectTransform::Of(worth->GetGameObject());
        box->SetSizeDelta({box->SizeDelta().x + wider, box->SizeDelta().y});
        worth->fontSize = kSquatShopFont;
        worth->resizeTextMaxSize = kSquatShopFont;
    }
    return HudPanelsBuilder::kUserInfoScale * kSquatUserInfoTaller;
}

// A button that grows while held and plays the button sound, with an image and an optional label.
ButtonExtension* CreateButton(const std::string& name, engine::Transform* parent, const std::string& sprite,
                              engine::Vector2 size) {
    engine::Image* image = engine::UiBuilder::CreateImage(name, parent, sprite, size);
    auto* button = image->GetGameObject()->AddComponent<ButtonExtension>();
    button->targetGraphic = image;
    return button;
}

void CreateBackground(engine::Transform* screen) {
    engine::RectTransform* holder = engine::UiBuilder::CreateRect("Background", screen);
    holder->StretchToParent();
    auto* looper = holder->GetGameObject()->AddComponent<BackgroundLooper>();
    looper->speed = kBackgroundSpeed;
    for (int i = 0; i < kBackgroundStrips; ++i) {
        engine::Image* strip = engine::UiBuilder::CreateImage("Strip" + std::to_string(i + 1), holder,
                                                              "world/lobby_background", kBackgroundSize);
        strip->raycastTarget = false;
        engine::RectTransform* rect = engine::RectTransform::Of(strip->GetGameObject());
        engine::UiBuilder::Place(rect, {0, 0.5f}, {0, 0.5f}, {0, 0});
        looper->backgrounds.emplace_back(rect);
    }
}

LobbyCar* CreateCar(engine::Transform* screen) {
    engine::RectTransform* road = engine::UiBuilder::CreateRect("CarRoad", screen, {0, 0});
    engine::UiBuilder::Place(road, {0.5f, 0}, {0.5f, 0}, kCarPosition);
    auto* lobbyCar = road->GetGameObject()->AddComponent<LobbyCar>();
    engine::Image* car = engine::UiBuilder::CreateImage("Car", road, "world/lobby_car");
    car->raycastTarget = false;
    engine::UiBuilder::Place(engine::RectTransform::Of(car->GetGameObject()), {0.5f, 0}, {0.5f, 0}, {0, 0});
    lobbyCar->carTrs = car->GetTransform();
    lobbyCar->xTarget = kCarExitX;
    return lobbyCar;
}

CharacterLobby* CreateCharacter(engine::Transform* screen) {
    engine::RectTransform* rect = engine::UiBuilder::CreateRect("CharacterLobby", screen, kCharacterSize);
    engine::UiBuilder::Place(rect, {0.5f, 0}, {0.5f, 0}, kCharacterPosition);
    rect->GetTransform()->SetLocalScale({kCharacterScale, kCharacterScale, 1});
    auto* graphic = rect->GetGameObject()->AddComponent<engine::SkeletonGraphic>();
    graphic->skeletonDataAsset =
        engine::Assets::LoadAssetNow<engine::SkeletonData>(CharacterSkin::kSkeletonAddress);
    auto* character = rect->GetGameObject()->AddComponent<CharacterLobby>();
    character->skeletonGraphic = graphic;
    return character;
}

ButtonExtension* CreatePlayButton(engine::Transform* screen) {
    ButtonExtension* play = CreateButton("PlayButton", screen, "ui/button_green", kPlaySize);
    engine::UiBuilder::Place(engine::RectTransform::Of(play->GetGameObject()), {0.5f, 0.5f}, {0.5f, 0.5f},
                             kPlayPosition);
    engine::Text* label = engine::UiBuilder::CreateText("Text", play->GetTransform(), "Play", kPlayFontSize);
    label->fontStyle = engine::FontStyle::Bold;
    engine::RectTransform::Of(label->GetGameObject())->StretchToParent();
    auto* localize = label->GetGameObject()->AddComponent<engine::Localize>("Lobby/Play");
    localize->SetTarget([text = engine::Ref<engine::Text>(label)](const std::string& translation) {
        if (engine::Text* target = text.Get()) target->text = translation;
    });
    return play;
}

engine::GameObject* CreateRemoveAdsButton(engine::Transform* screen) {
    ButtonExtension* button = CreateButton("RemoveAdsButton", screen, "ui/button_blue", kSettingSize);
    engine::UiBuilder::Place(engine::RectTransform::Of(button->GetGameObject()), {1, 1}, {1, 1},
                             kRemoveAdsPosition);
    engine::Image* icon = engine::UiBuilder::CreateImage("Icon", button->GetTransform(), "ui/iap/no_ads",
                                                         {kRemoveAdsIconSize, kRemoveAdsIconSize});
    icon->raycastTarget = false;
    button->GetGameObject()->AddComponent<RemoveAdsButton>()->removeAdsBtn = button;
    button->GetGameObject()->AddComponent<SafeAreaUi>();
    return button->GetGameObject();
}

engine::GameObject* CreateSettingButton(engine::Transform* screen) {
    ButtonExtension* button = CreateButton("SettingButton", screen, "ui/button_blue", kSettingSize);
    engine::UiBuilder::Place(engine::RectTransform::Of(button->GetGameObject()), {1, 1}, {1, 1},
                             kSettingPosition);
    engine::Image* icon =
        engine::UiBuilder::CreateImage("Icon", button->GetTransform(), "world/lobby_settings_icon", {96, 96});
    icon->raycastTarget = false;
    auto* setting = button->GetGameObject()->AddComponent<SettingButton>();
    setting->settingBtn = button;
    button->GetGameObject()->AddComponent<SafeAreaUi>();
    return button->GetGameObject();
}

}  // namespace

// The lobby: a scrolling beach, the car that drives off once a map is chosen, the selected character, the
// HUD counters and shop buttons, the play, settings and remove-ads buttons, and the manager that uncovers
// the screen when the scene starts; the native banner and the open-game popup over them. Everything but the
// beach, the car and the character goes when the car leaves.
void BuildLobbyScene(engine::Scene&) {
    engine::GameObject* cameraObject = engine::GameObject::Create("Main Camera");
    cameraObject->SetTag("MainCamera");
    cameraObject->GetTransform()->SetLocalPosition({0, 0, -10});
    cameraObject->AddComponent<engine::Camera>()->backgroundColor = kSky;

    engine::Canvas* canvas = engine::UiBuilder::CreateCanvas("LobbyCanvas");
    CanvasScalerController::AddTo(canvas);
    engine::Transform* screen = canvas->GetTransform();
    CreateBackground(screen);
    LobbyCar* car = CreateCar(screen);
    CharacterLobby* character = CreateCharacter(screen);
    ButtonExtension* play = CreatePlayButton(screen);
    HudPanels hud = HudPanelsBuilder::Create(screen, {0.5f, 0.5f}, kShopsPosition, 1);
    const float squatReach = ReadableOnSquatScreens(hud);
    engine::GameObject* setting = CreateSettingButton(hud.safeArea);
    engine::GameObject* removeAds = CreateRemoveAdsButton(hud.safeArea);

    // After the scaler's controller, so that it lays out with the match picked for the same shape.
    auto* layout = canvas->GetGameObject()->AddComponent<LobbyLayout>();
    layout->scaler = canvas->GetGameObject()->GetComponent<engine::CanvasScaler>();
    layout->playBtn = engine::RectTransform::Of(play->GetGameObject());
    layout->shops = engine::RectTransform::Of(hud.shops->GetGameObject());
    layout->character = engine::RectTransform::Of(character->GetGameObject());
    layout->car = engine::RectTransform::Of(car->GetGameObject());
    if (engine::Transform* carImage = car->carTrs.Get())
        layout->carImage = engine::RectTransform::Of(carImage->GetGameObject());
    layout->playPosition = kPlayPosition;
    layout->shopsPosition = kShopsPosition;
    layout->characterPosition = kCharacterPosition;
    layout->carPosition = kCarPosition;
    layout->characterScale = kCharacterScale;
    layout->sceneTop = kCharacterPosition.y + kCharacterReach;
    layout->topReach = kCountersReach + squatReach;
    layout->margin = HudPanelsBuilder::kMargin;

    auto* lobbyUI = canvas->GetGameObject()->AddComponent<LobbyUI>();
    lobbyUI->playBtn = play;
    lobbyUI->lobbyCar = car;
    lobbyUI->diableObjects = {play->GetGameObject(),
                              setting,
                              removeAds,
                              hud.userInfo->GetGameObject(),
                              hud.currency->GetGameObject(),
                              hud.shops->GetGameObject()};

    engine::GameObject::Create("LobbyManager")->AddComponent<LobbyManager>();
    NativeAdPlacement::Create();
}
