/*
 * Tests the settings popup with real sound and vibration services, from a press on a switch to the
 * value in the store and back after a restart. A press changes the service at once, while the knob
 * slides on real time and the switch changes its look on arrival, so stored state and look are
 * checked separately. Pause events, interstitial requests and restore calls are recorded as the
 * popup's outward effects. Stored values have to be in place before Open, which builds the
 * services over them.
 */
#include "ui/Setting/SettingPopup.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/l10n/Localization.h"
#include "engine/platform/RecordingVibrator.h"
#include "engine/render/Sprites.h"
#include "engine/store/MemoryStore.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/EventBus/EventBus.h"
#include "framework/EventBus/GameEvent.h"
#include "framework/Popup/IPopupSerive.h"
#include "framework/Services/ServiceLocator.h"
#include "framework/Sound/SoundService.h"
#include "framework/Vibrate/VibrateService.h"
#include "monetisation/Ads/AdsManager.h"
#include "monetisation/IAP/IAPManager.h"
#include "support/FakePopups.h"
#include "support/LookCamera.h"
#include "support/WorldFixture.h"
#include "ui/Setting/SettingButton.h"
#include "ui/Setting/SettingButtonGroup.h"

namespace {

// A power of two, so the frame sums in the slide tests are exact: 8 frames are 0.125 s and 20
// frames are 0.3125 s.
constexpr float kDt = 1.0f / 64.0f;

// The real sound and vibration services over a memory store; the popup built from its template.
class SettingPopupTest : public testing_support::WorldFixture {
protected:
    // Services and listeners are kept in static registries, so both are cleared before anything
    // new is added. The store and the vibrator are set here, ahead of the services that Open
    // builds.
    SettingPopupTest() {
        ServiceLocator::ClearAll();
        EventBus::ClearAll();
        engine::KeyValueStore::SetCurrent(&store);
        engine::Vibrator::SetSystemService(vibrator);
        // The listener captures this test object; the ClearAll in the destructor removes it before
        // the object is gone.
        EventBus::AddListener<GameEvent::OnPause>(
            [this](const GameEvent::OnPause& evt) { pauses.push_back(evt.IsPause); });
    }
    // The world goes first, so objects being destroyed still find the services, the event bus and
    // the store. The store pointer is cleared last, before the store itself dies as a member.
    ~SettingPopupTest() override {
        world_.reset();
        EventBus::ClearAll();
        ServiceLocator::ClearAll();
        engine::Vibrator::ResetSystemService();
        engine::KeyValueStore::SetCurrent(nullptr);
    }

    // Builds the services and the popup over what the store holds now, opens it and lets it start.
    void Open(engine::Transform* parent = nullptr) {
        // The sound service is a component and lives in the world, whereas the vibration service
        // is a plain shared object owned through the locator.
        engine::GameObject::Create("Sound")->AddComponent<SoundService>();
        ServiceLocator::Register<IVibrateService>(std::make_shared<VibrateService>());
        popup = SettingPopup::CreateTemplate()->Instantiate<SettingPopup>(parent);
        popup->Init(nullptr, nullptr);
        popup->Show(true);
        // Runs one frame, so the switches have started and show their state before a test reads
        // them.
        StepFrames(1);
    }

    // Everything built afresh over the same store.
    void NewRun() {
        // The old world is destroyed before the new one is built, so the two do not exist
        // together. The store is left as it is, because reading it back is the point of a new run.
        world_.reset();
        ServiceLocator::ClearAll();
        world_ = std::make_unique<engine::World>();
        Open();
    }

    // Finds a switch by its setting, not by its place in the popup, and throws if there is none,
    // as a reference cannot be null.
    SettingButtonGroup& Switch(SettingType type) {
        for (SettingButtonGroup* group :
             popup->GetGameObject()->GetComponentsInChildren<SettingButtonGroup>())
            if (group->settingType == type) return *group;
        throw std::runtime_error("no switch");
    }
    static float KnobX(SettingButtonGroup& group) { return group.buttonHandle->AnchoredPosition().x; }
    // The look is the "off" one: background, icons.
    static bool LooksOff(SettingButtonGroup& group) {
        // Asks for both icons, so a switch showing the two at once, or neither, counts as neither
        // on nor off.
        return group.buttonBG->sprite == engine::Sprites::Get("ui/switch_off") &&
               group.offIcon->ActiveSelf() && !group.onIcon->ActiveSelf();
    }
    static bool LooksOn(SettingButtonGroup& group) {
        return group.buttonBG->sprite == engine::Sprites::Get("ui/switch_on") && group.onIcon->ActiveSelf() &&
               !group.offIcon->ActiveSelf();
    }

    engine::MemoryStore store;
    std::shared_ptr<engine::RecordingVibrator> vibrator = std::make_shared<engine::RecordingVibrator>();
    std::vector<bool> pauses;
    SettingPopup* popup = nullptr;
};

TEST_F(SettingPopupTest, OpeningPausesAndCloseRaisesPauseThenUnpauseAndAsksForATriggerInterstitial) {
    Open();
    EXPECT_EQ(pauses, std::vector<bool>{true});
    EXPECT_TRUE(AdsManager::Instance()->interRequests.empty());

    // Closing raises pause once more before the unpause, so the recorded list is true, true,
    // false. The last event has to be false, or the game would stay paused.
    popup->closeBtn->Press();
    EXPECT_EQ(pauses, (std::vector<bool>{true, true, false}));
    EXPECT_EQ(AdsManager::Instance()->interRequests, std::vector<TypeAdsInter>{TypeAdsInter::Trigger});
    EXPECT_FALSE(popup->isShow);
    StepSeconds(0.5);
    EXPECT_FALSE(popup->GetGameObject()->ActiveSelf());
    for (const engine::LogLine& line : log().Lines())
        EXPECT_NE(line.level, engine::LogLevel::Error) << line.text;
}

TEST_F(SettingPopupTest, SwitchesShowTheStoredSettings) {
    store.SetInt(SoundService::MUSIC_MUTE_KEY, 1);
    store.SetInt(SoundService::SFX_MUTE_KEY, 0);
    store.SetInt(VibrateService::VIBRATION_KEY, 0);
    Open();
    SettingButtonGroup& music = Switch(SettingType::Music);
    SettingButtonGroup& sound = Switch(SettingType::Sound);
    SettingButtonGroup& vibration = Switch(SettingType::Vibration);
    EXPECT_TRUE(music.isMute);
    EXPECT_TRUE(LooksOff(music));
    // Index 1 of config is the muted end and index 0 the sounding end.
    EXPECT_EQ(KnobX(music), music.config[1].XHandlePos);
    EXPECT_FALSE(sound.isMute);
    EXPECT_TRUE(LooksOn(sound));
    EXPECT_EQ(KnobX(sound), sound.config[0].XHandlePos);
    // Vibration reads "off" when the service is disabled.
    EXPECT_TRUE(vibration.isMute);
    EXPECT_TRUE(LooksOff(vibration));
    // If both ends were at the same place, the knob checks above would prove nothing.
    EXPECT_NE(music.config[0].XHandlePos, music.config[1].XHandlePos);
}

TEST_F(SettingPopupTest, PressingTheVibrationSwitchEnablesTheServiceAgain) {
    store.SetInt(VibrateService::VIBRATION_KEY, 0);
    Open();
    SettingButtonGroup& vibration = Switch(SettingType::Vibration);
    vibration.button->Press();
    EXPECT_FALSE(vibration.isMute);
    EXPECT_TRUE(ServiceLocator::Get<IVibrateService>()->IsEnabled());
    // The default of -1 tells a missing key from a stored 0 or 1.
    EXPECT_EQ(store.GetInt(VibrateService::VIBRATION_KEY, -1), 1);
}

TEST_F(SettingPopupTest, EachSwitchStoresItsSettingUnderItsServicesKey) {
    struct Case {
        SettingType type;
        const char* key;
        int offValue;
    };
    // The off value is 1 for the two mute keys but 0 for vibration, which stores "enabled". The
    // value for on is 1 - offValue, so 0 for music and 1 for vibration.
    for (const Case& c : {Case{SettingType::Music, SoundService::MUSIC_MUTE_KEY, 1},
                          Case{SettingType::Sound, SoundService::SFX_MUTE_KEY, 1},
                          Case{SettingType::Vibration, VibrateService::VIBRATION_KEY, 0}}) {
        SCOPED_TRACE(c.key);
        // The store is emptied before the services are built again, so each pass starts with all
        // settings at their defaults.
        store.DeleteAll();
        NewRun();
        Switch(c.type).button->Press();
        EXPECT_EQ(store.GetInt(c.key, -1), c.offValue);
        Switch(c.type).button->Press();
        EXPECT_EQ(store.GetInt(c.key, -1), 1 - c.offValue);
        // The third press leaves the switch off, which differs from the default, so the new run
        // can show that the value was really read back.
        Switch(c.type).button->Press();

        // A new run reads it back.
        NewRun();
        EXPECT_TRUE(Switch(c.type).isMute);
        // The other two switches have to stay on, which would catch a setting stored under a
        // neighbour's key.
        for (SettingType other : {SettingType::Music, SettingType::Sound, SettingType::Vibration}) {
            if (other != c.type) {
                EXPECT_FALSE(Switch(other).isMute);
            }
        }
    }
}

TEST_F(SettingPopupTest, TheKnobSlidesOnRealTimeAndReachesItsEndAfterThreeTenthsWhilePaused) {
    Open();
    // Scaled time stands still from here on, so a slide driven by it would not move at all.
    engine::Time::SetTimeScale(0);
    SettingButtonGroup& music = Switch(SettingType::Music);
    const float from = music.config[0].XHandlePos;
    const float to = music.config[1].XHandlePos;
    music.button->Press();
    EXPECT_TRUE(ServiceLocator::Get<ISoundService>()->IsMusicMuted());  // stored at once, not at the end

    StepFrames(8, kDt);  // 0.125 s: linear, so 0.125 / 0.3 of the way
    // About 41.7 percent of the way, with a small tolerance for float rounding.
    EXPECT_NEAR(KnobX(music), from + (to - from) * (0.125f / 0.3f), 0.01f);
    EXPECT_TRUE(LooksOn(music));  // the look changes when the knob arrives
    StepFrames(11, kDt);          // 0.296875 s
    EXPECT_NE(KnobX(music), to);
    EXPECT_TRUE(LooksOn(music));
    StepFrames(1, kDt);  // 0.3125 s
    EXPECT_EQ(KnobX(music), to);
    EXPECT_TRUE(LooksOff(music));
    EXPECT_EQ(engine::Time::TimeScale(), 0.0f);
}

TEST_F(SettingPopupTest, APressDuringTheSlideEndsOnTheLookOfTheLastPress) {
    Open();
    SettingButtonGroup& sound = Switch(SettingType::Sound);
    sound.button->Press();
    StepFrames(8, kDt);
    sound.button->Press();
    // The first slide would have arrived by now: it must not put on the "off" look.
    StepFrames(12, kDt);
    EXPECT_TRUE(LooksOn(sound));
    StepSeconds(0.5);
    EXPECT_FALSE(sound.isMute);
    EXPECT_EQ(KnobX(sound), sound.config[0].XHandlePos);
    EXPECT_TRUE(LooksOn(sound));
    // The second press stored 0 again, so the setting agrees with the final look.
    EXPECT_EQ(store.GetInt(SoundService::SFX_MUTE_KEY, -1), 0);
}

TEST_F(SettingPopupTest, RestoreCallsTheAttachedPurchaseManagerAndNothingWithoutOne) {
    Open();
    popup->restoreBtn->Press();  // nothing attached: nothing happens

    int restores = 0;
    // Kept in a named object so that the same callback can be passed to Remove. OnRestore is
    // static and outlives this test, so a handler left behind would count presses in later ones.
    const DataEvent<>::Callback handler = [&restores] { ++restores; };
    IAPManager::OnRestore.Add(handler);
    popup->restoreBtn->Press();
    IAPManager::OnRestore.Remove(handler);
    EXPECT_EQ(restores, 1);
    EXPECT_TRUE(IAPManager::OnRestore.IsEmpty());
    // Restoring neither closes the popup nor raises a pause event; the single true comes from the
    // opening.
    EXPECT_EQ(pauses, std::vector<bool>{true});
    EXPECT_TRUE(popup->isShow);
}

TEST_F(SettingPopupTest, TheSettingsButtonOpensTheSettingsPopupUntilItIsDestroyed) {
    auto popups = std::make_shared<testing_support::FakePopups>();
    ServiceLocator::Register<IPopupSerive>(popups);
    engine::GameObject* object = engine::GameObject::CreateWith<engine::RectTransform>("BtnSetting");
    auto* button = object->AddComponent<engine::Button>();
    auto* opener = object->AddComponent<SettingButton>();
    // Assigned before the first frame, so the opener has its button when it starts.
    opener->settingBtn = button;
    StepFrames(1);
    button->Press();
    EXPECT_EQ(popups->shown, std::vector<TypePopup>{TypePopup::PopupSetting});

    // Destroys the opener but keeps the button, which can still be pressed. The listener has to be
    // gone by then, or the press would call into a destroyed component.
    engine::Destroy(opener);
    StepFrames(1);
    button->Press();
    EXPECT_EQ(popups->shown.size(), 1u);
    EXPECT_EQ(button->onClick.ListenerCount(), 0);
}

}  // namespace

namespace {

TEST_F(SettingPopupTest, LooksWholeInBothLanguages) {
    // Loads the game's own texts in place of whatever is loaded, since the fit is judged on the
    // real words in both languages.
    engine::Localization::Reset();
    engine::Localization::LoadDirectory(engine::Assets::ContentRoot() / "l10n");
    testing_support::LookCamera camera(world());
    // The popup goes under the camera's root so that the camera draws it, which is why the camera
    // is created first.
    Open(camera.PopupRoot());
    for (const char* language : {"English", "Vietnamese"}) {
        SCOPED_TRACE(language);
        engine::Localization::SetCurrentLanguage(language);
        // Half a second lets the popup finish opening and the texts take the new language before
        // the picture is made.
        StepSeconds(0.5, kDt);
        camera.Shoot(std::string("settings-") + (std::string(language) == "English" ? "en" : "vi"));
        testing_support::LookCamera::ExpectTextsFit(popup->GetGameObject());
    }
    // The texts are static state, so they are dropped here and not left for the tests that follow.
    engine::Localization::Reset();
}

}  // namespace
