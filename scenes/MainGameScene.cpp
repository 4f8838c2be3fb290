#include <algorithm>

#include "data/Map/DataMapConfig.h"
#include "data/Services/IDataFish.h"
#include "data/Services/IDataGame.h"
#include "data/Services/IDataMap.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraBrain.h"
#include "engine/render/CameraFraming.h"
#include "engine/render/CameraImpulseSource.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Sprites.h"
#include "engine/render/VirtualCamera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "framework/CustomUIButton/CustomUIButton.h"
#include "framework/Services/ServiceLocator.h"
#include "gameplay/Camera/CameraViewController.h"
#include "gameplay/Fish/FishBase.h"
#include "gameplay/Hud/FishingButtonController.h"
#include "gameplay/Hud/GameplayManager.h"
#include "gameplay/SceneFlow/LevelManager.h"
#include "gameplay/SceneFlow/MapLook.h"
#include "gameplay/SceneFlow/MapManager.h"
#include "scenes/HudPanels.h"
#include "scenes/NativeAdPlacement.h"
#include "scenes/SceneBuilders.h"
#include "ui/Common/ButtonExtension.h"
#include "ui/Common/CanvasResolution.h"
#include "ui/Common/EffectUiBlink.h"
#include "ui/Common/HudCountersFit.h"
#include "ui/Common/SafeAreaUi.h"
#include "ui/Common/SquatControlFit.h"
#include "ui/DailyReward/DailyRewardButton.h"
#include "ui/Hud/CoinUIFlyManager.h"
#include "ui/Hud/CurrencyUI.h"
#include "ui/Hud/UserInfoUI.h"
#include "ui/Hud/UserShopButtonGroupUI.h"
#include "ui/Setting/SettingButton.h"

namespace {
constexpr float kCameraSize = 9.6f;  // half the 1920-pixel reference height, at 100 pixels a unit
constexpr engine::Color kWater{0.18f, 0.66f, 0.88f, 1};
constexpr float kCameraBlend = 0.5f;      // the switch time between the virtual cameras
constexpr float kSkillCameraSize = 7.5f;  // the skill camera comes closer
constexpr float kFishingOffsetX = 0.6f;   // the water in view, the player clear of the skill column
constexpr float kFocusFxScale = 12;
constexpr int kFocusFxOrder = 60;
// The HUD's panels: the counters at the top corners, the shop buttons under the player's info, the daily
// reward under the line length, which stands under the coin counter; all clear of the joystick, the
// fishing button and the skill column.
constexpr float kShopsScale = 0.8f;
constexpr engine::Vector2 kShopsPosition{HudPanelsBuilder::kMargin, -328};   // under the player info
constexpr engine::Vector2 kDailyPosition{-HudPanelsBuilder::kMargin, -402};  // under the line length
constexpr engine::Vector2 kDailySize{180, 200};
// The settings button on the left, under the total-coin line, where the fight's fish panel leaves it in
// view and above the band of water a hooked fish swims in: it stays while fishing, so that a fight can be
// paused. On a map with the water on the right the skill column takes the left edge in a fight: there the
// button stands on the right, at the same height, under the daily reward.
constexpr engine::Vector2 kSettingSize{150, 150};
constexpr engine::Vector2 kSettingPosition{HudPanelsBuilder::kMargin, -620};
constexpr float kSettingIconSize = 96;
// The native banner at the bottom keeps under the fishing button's label.
constexpr float kNativeBannerScale = 0.8f;
// On a screen squatter than 3:2 the HUD is drawn smaller and the bottom banner's room takes more of it: the
// fishing button rises just clear of it, under the cut-line button, and its top comes down under the
// givers' places (MapLayout::kSquatControlDrop); its label, which would fall into the room, stands beside it.
constexpr float kSquatLabelGap = 16;
// There the HUD is drawn at 9/16 of a portrait screen's scale; so that its texts read at 12 pixels in a
// 540 x 540 window, the player's info is drawn larger, its bar and weight lines in larger type (the weight's
// two lines in a taller box), the shop buttons larger beside it (the screen is wide enough for both under
// the top edge, left of the coin counter), a little closer together with their captions in boxes as wide
// as a button's step, and the daily reward's label in larger type, in a box that reaches out towards the
// middle (its foot where it is, clear of the world's places under it, a little raised).
constexpr float kSquatUserInfoScale = 1.07f;
constexpr int kSquatUserInfoFont = 40;
constexpr float kSquatWeightHeight = 104;
constexpr float kSquatShopsScale = 1.26f;
constexpr float kSquatShopCaptionWidth = 224;
constexpr float kSquatShopStep = 224;  // centre to centre
constexpr int kSquatDailyFont = 43;
constexpr engine::Vector2 kSquatDailyLabelSize{230, 56};
// The daily label's right edge past the holder's, short of the screen's; its foot a little raised.
constexpr engine::Vector2 kSquatDailyLabelAt{20, 6};
constexpr float kSquatShopsGap = 14;  // between the player's info and the shop buttons

void KeepTheFishingButtonAboveTheBanner(GameplayManager& hud) {
    engine::RectTransform* button =
        hud.fishingButton.Get() ? engine::RectTransform::Of(hud.fishingButton->GetGameObject()) : nullptr;
    if (!button) return;
    auto* fit = button->GetGameObject()->AddComponent<SquatControlFit>();
    fit->control = button;
    fit->drawnHeight = button->SizeDelta().y;
    fit->topDrop = MapLayout::kSquatControlDrop;
    FishingButtonController* rod = hud.fishingButtonController.Get();
    engine::Component* text = rod ? rod->text.Get() : nullptr;
    fit->label = text ? engine::RectTransform::Of(text->GetGameObject()) : nullptr;
    fit->labelGap = kSquatLabelGap;
    fit->Fit();
}

// The larger HUD of a squat screen (above), applied to the panels as built; `daily` is the daily reward.
void ReadableOnSquatScreens(const HudPanels& panels, engine::Transform& daily) {
    if (!CanvasResolution::SquatScreen()) return;
    if (HudCountersFit* fit = panels.counters) fit->userInfoScale = kSquatUserInfoScale;
    UserInfoUI* info = panels.userInfo;
    for (const engine::Ref<engine::Text>& bar : {info->progressLevelTxt, info->progressStaminaTxt})
        if (engine::Text* text = bar.Get()) text->fontSize = kSquatUserInfoFont;
    engine::RectTransform* infoRect = engine::RectTransform::Of(info->GetGameObject());
    if (engine::Text* weight = info->totalFishWeightInfoTxt.Get()) {
        engine::RectTransform* box = engine::RectTransform::Of(weight->GetGameObject());
        const float taller = kSquatWeightHeight - box->SizeDelta().y;
        box->SetSizeDelta({box->SizeDelta().x, kSquatWeightHeight});
        infoRect->SetSizeDelta({infoRect->SizeDelta().x, infoRect->SizeDelta().y + taller});
        weight->fontSize = kSquatUserInfoFont;
        weight->resizeTextMaxSize = kSquatUserInfoFont;
    }
    engine::RectTransform* shops = engine::RectTransform::Of(panels.shops->GetGameObject());
    shops->SetAnchoredPosition(
        {HudPanelsBuilder::kMargin + kSquatUserInfoScale * infoRect->SizeDelta().x + kSquatShopsGap,
         -HudPanelsBuilder::kMargin});
    shops->SetLocalScale({kSquatShopsScale, kSquatShopsScale, 1});
    HudPanelsBuilder::SpreadShopButtons(*panels.shops, kSquatShopStep, kSquatShopCaptionWidth);
    engine::Transform* label = daily.Find("Label");
    if (engine::RectTransform* box = label ? engine::RectTransform::Of(label->GetGameObject()) : nullptr) {
        engine::UiBuilder::Place(box, {1, 0}, {1, 0}, kSquatDailyLabelAt);
        box->SetSizeDelta(kSquatDailyLabelSize);
        if (auto* text = label->GetGameObject()->GetComponent<engine::Text>()) {
            text->fontSize = kSquatDailyFont;
            text->resizeTextMaxSize = kSquatDailyFont;
        }
    }
}

engine::VirtualCamera* AddVirtualCamera(const char* name, engine::Transform* parent, float size) {
    engine::GameObject* object = engine::GameObject::Create(name, parent);
    object->SetActive(false);
    auto* vcam = object->AddComponent<engine::VirtualCamera>();
    vcam->orthographicSize = size;
    object->AddComponent<engine::CameraFraming>();
    return vcam;
}

// The camera director with its three virtual cameras, its impulse source and the mutant-bite focus glow;
// the map hands it the player to follow when it is built.
CameraViewController* AddCameraDirector() {
    engine::GameObject* root = engine::GameObject::Create("CameraViewController");
    auto* director = root->AddComponent<CameraViewController>();
    director->defaultCam = AddVirtualCamera("DefaultCam", root->GetTransform(), kCameraSize);
    director->focusCam = AddVirtualCamera("FishingCam", root->GetTransform(), kCameraSize);
    director->focusSkillCam = AddVirtualCamera("SkillCam", root->GetTransform(), kSkillCameraSize);
    director->focusOffsetX = kFishingOffsetX;
    director->impulseSource = engine::GameObject::Create("ImpulseSource", root->GetTransform())
                                  ->AddComponent<engine::CameraImpulseSource>();
    engine::GameObject* focus = engine::GameObject::Create("FocusFX", root->GetTransform());
    focus->GetTransform()->SetLocalScale({kFocusFxScale, kFocusFxScale, 1});
    auto* glow = focus->AddComponent<engine::SpriteRenderer>();
    glow->sprite = engine::Sprites::Get("effects/skill_glow");
    glow->color = {1, 0.3f, 0.3f, 0.35f};
    glow->sortingOrder = kFocusFxOrder;
    director->focusFX = focus;
    return director;
}
// The gear that opens the settings popup, which pauses the game while it is open.
void AddSettingButton(engine::Transform* holder) {
    engine::Image* image =
        engine::UiBuilder::CreateImage("SettingButton", holder, "ui/button_blue", kSettingSize);
    engine::RectTransform* rect = engine::RectTransform::Of(image->GetGameObject());
    IDataMap* dataMap = ServiceLocator::TryGet<IDataMap>();
    IDataGame* dataGame = ServiceLocator::TryGet<IDataGame>();
    const DataMapConfig* map =
        dataMap && dataGame ? dataMap->GetMapConfig(dataGame->GetCurrentMap()) : nullptr;
    if (map && map->directionMap == TypeDirectionMap::RightWater)
        engine::UiBuilder::Place(rect, {1, 1}, {1, 1}, {-kSettingPosition.x, kSettingPosition.y});
    else
        engine::UiBuilder::Place(rect, {0, 1}, {0, 1}, kSettingPosition);
    auto* button = image->GetGameObject()->AddComponent<ButtonExtension>();
    button->targetGraphic = image;
    engine::Image* icon = engine::UiBuilder::CreateImage(
        "Icon", image->GetTransform(), "world/lobby_settings_icon", {kSettingIconSize, kSettingIconSize});
    icon->raycastTarget = false;
    image->GetGameObject()->AddComponent<SettingButton>()->settingBtn = button;
    image->GetGameObject()->AddComponent<SafeAreaUi>();
}

// The counters, the shop buttons and the daily reward on the HUD's gameplay canvas, with the coin fly
// over them; they are the panels the HUD hides while fishing.
void AddHudPanels(GameplayManager& hud) {
    engine::Canvas* canvas = hud.gameplayCanvas.Get();
    if (!canvas) {
        engine::Log::Error("MainGame: the HUD has no gameplay canvas; no counters are shown");
        return;
    }
    HudPanels panels = HudPanelsBuilder::Create(canvas->GetTransform(), {0, 1}, kShopsPosition, kShopsScale);

    // The daily button keeps its own group for its hidden-until-the-first-catch alpha; the holder's group is
    // the one hidden while fishing.
    engine::RectTransform* dailyHolder =
        engine::UiBuilder::CreateRect("DailyReward", panels.safeArea, kDailySize);
    engine::UiBuilder::Place(dailyHolder, {1, 1}, {1, 1}, kDailyPosition);
    dailyHolder->GetGameObject()->AddComponent<SafeAreaUi>();
    auto* daily = DailyRewardButton::CreateTemplate()->Instantiate<DailyRewardButton>(dailyHolder);
    // The gift pulses to be noticed.
    if (engine::Transform* gift = daily->GetTransform()->Find("BtnDaily"))
        gift->GetGameObject()->AddComponent<EffectUiBlink>();
    AddSettingButton(panels.safeArea);
    ReadableOnSquatScreens(panels, *daily->GetTransform());

    auto* fly = CoinUIFlyManager::CreateTemplate()->Instantiate<CoinUIFlyManager>(canvas->GetTransform());
    fly->canvas = canvas;
    fly->moneyIcon = HudPanelsBuilder::MoneyIconOf(panels.currency);

    hud.onFishingDiableObjects = {HudPanelsBuilder::GroupOf(panels.userInfo->GetTransform()),
                                  HudPanelsBuilder::GroupOf(panels.currency->GetTransform()),
                                  HudPanelsBuilder::GroupOf(panels.shops->GetTransform()),
                                  HudPanelsBuilder::GroupOf(dailyHolder)};
}
}  // namespace

// The main game: the camera, the level manager, which builds the current map when the scene starts, and
// the HUD with its counters, shop buttons, daily reward, settings button and coin fly, and the native
// banner with the open-game popup.
// The maps' and the fish's templates are registered here from their records, which are loaded by now.
void BuildMainGameScene(engine::Scene&) {
    if (IDataMap* dataMap = ServiceLocator::TryGet<IDataMap>())
        MapManager::RegisterTemplates(dataMap->GetTotalMap());
    else
        engine::Log::Error("MainGame: no map service is registered; no map template is available");
    if (IDataFish* dataFish = ServiceLocator::TryGet<IDataFish>()) FishBase::RegisterTemplates(*dataFish);

    engine::GameObject* cameraObject = engine::GameObject::Create("Main Camera");
    cameraObject->SetTag("MainCamera");
    cameraObject->GetTransform()->SetLocalPosition({0, 0, -10});
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    camera->orthographicSize = kCameraSize;
    camera->backgroundColor = kWater;
    cameraObject->AddComponent<engine::CameraBrain>()->defaultBlend = kCameraBlend;
    CameraViewController* director = AddCameraDirector();

    // The scene's own initialisables (the HUD and the gameplay manager) are listed in `inits` as they
    // are added to the scene.
    auto* level = engine::GameObject::Create("LevelManager")->AddComponent<LevelManager>();

    // The HUD binds to the level's map (the avatar and the fishing controller) once the map is built.
    auto* hud = GameplayManager::CreateTemplate()->Instantiate<GameplayManager>();
    hud->levelManager = level;
    hud->cameraController = director;
    AddHudPanels(*hud);
    KeepTheFishingButtonAboveTheBanner(*hud);

    NativeAdPlacement::Create(kNativeBannerScale);
}
