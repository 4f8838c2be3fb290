#pragma once
// The screen tests' world: a WorldFixture (or a fixture built on it, such as the render fixture) with
// nothing left over from another test in the service registry, the bus, the templates and the assets; a
// memory store and a manual wall clock in place; the game's own terms in English; sound and toast services
// that record what they are asked for; and, on request, the popup service on a popup canvas with the
// screens under test registered under their kinds' addresses, as the loading scene registers them.
//   class MyPopupTest : public testing_support::ScreenFixture {
//     MyPopupTest() { Register(dataCoin); AwaitLoads({...}); CreatePopupService({{TypePopup::X,
//     X::CreateTemplate()}}); }
//   };
#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/assets/Templates.h"
#include "engine/core/GameObject.h"
#include "engine/l10n/Localization.h"
#include "engine/platform/Application.h"
#include "engine/render/Rect.h"
#include "engine/store/MemoryStore.h"
#include "engine/task/Task.h"
#include "engine/time/Time.h"
#include "engine/time/WallClock.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "framework/EventBus/EventBus.h"
#include "framework/Popup/DataPopup.h"
#include "framework/Popup/PlainPopupTemplate.h"
#include "framework/Popup/PopupManager.h"
#include "framework/Services/ServiceLocator.h"
#include "framework/Sound/ISoundService.h"
#include "framework/Toast/IToastService.h"
#include "monetisation/Ads/AdsManager.h"
#include "support/FakeSound.h"
#include "support/WorldFixture.h"

namespace testing_support {

// Records the toasts it is asked for, and the rect each one asked to stand next to.
class RecordingToast : public IToastService {
public:
    std::vector<std::pair<std::string, float>> shown;
    std::vector<engine::Rect> nextTo;
    void Show(const std::string& message, float duration) override { shown.emplace_back(message, duration); }
    void ShowNextTo(const std::string& message, float duration, const engine::Rect& rect) override {
        nextTo.push_back(rect);
        Show(message, duration);
    }
};

template <typename Base = WorldFixture>
class ScreenFixtureOf : public Base {
protected:
    ScreenFixtureOf() {
        ServiceLocator::ClearAll();
        EventBus::ClearAll();
        engine::Templates::Clear();
        engine::Assets::Reset();
        engine::KeyValueStore::SetCurrent(&store);
        engine::WallClock::SetCurrent(&wallClock);
        engine::Application::ResetForTests();
        engine::Localization::Reset();
        engine::Localization::LoadDirectory(engine::Assets::ContentRoot() / "l10n");
        engine::Localization::SetCurrentLanguage("English");
        AdsManager::Instance()->interRequests.clear();
        AdsManager::Instance()->rewardRequests.clear();
    }
    ~ScreenFixtureOf() override {
        if (this->world_) engine::Time::SetTimeScale(1);  // a test may have dropped its world already
        this->world_.reset();
        EventBus::ClearAll();
        ServiceLocator::ClearAll();
        engine::Templates::Clear();
        engine::Localization::Reset();
        engine::Application::ResetForTests();
        engine::WallClock::SetCurrent(nullptr);
        engine::KeyValueStore::SetCurrent(nullptr);
    }

    // Registers the recording sound and toast services.
    void RegisterRecorders() {
        ServiceLocator::Register<ISoundService>(sound);
        ServiceLocator::Register<IToastService>(toast);
    }
    // Steps frames until every load has finished (ten at most) and expects each to have succeeded.
    void AwaitLoads(std::initializer_list<engine::Task<bool>*> loads) {
        auto done = [&] {
            for (engine::Task<bool>* load : loads)
                if (!load->IsDone()) return false;
            return true;
        };
        for (int i = 0; i < 10 && !done(); ++i) this->StepFrames(1);
        for (engine::Task<bool>* load : loads) EXPECT_TRUE(load->IsDone() && load->Result());
    }
    // The popup service on a popup canvas over the shipped popup table: `screens` under their kinds'
    // addresses, plain popups for the other kinds, all preloaded.
    PopupManager* CreatePopupService(
        std::initializer_list<std::pair<TypePopup, engine::TemplatePtr>> screens) {
        table = engine::Assets::LoadAssetNow<DataPopup>(DataPopup::kAddress);
        EXPECT_NE(table, nullptr);
        if (!table) return nullptr;
        for (const auto& [typePopup, tmpl] : screens) {
            if (const std::string* address = table->TryGetAddress(typePopup))
                engine::Templates::Register(*address, tmpl);
            else
                ADD_FAILURE() << "no address for " << TypePopupName(typePopup);
        }
        RegisterPlainPopupTemplates(*table);
        engine::Canvas* canvas = engine::UiBuilder::CreateCanvas("PopupCanvas", 500);
        engine::RectTransform* root = engine::UiBuilder::CreateRect("PopupRoot", canvas->GetTransform());
        root->StretchToParent();
        {
            engine::World::ConstructionScope scope(this->world());
            popups = canvas->GetGameObject()->template AddComponent<PopupManager>();
            popups->dataPopup = table;
            popups->popupRoot = root;
            popups->canvas = canvas;
        }
        this->StepFrames(30);  // the preload
        return popups;
    }
    // Opens a popup through the popup service and lets it start; null when it does not open.
    template <typename T>
    T* OpenPopup(TypePopup typePopup) {
        engine::Task<engine::Ref<T>> show = popups->ShowAsync<T>(typePopup);
        for (int i = 0; i < 10 && !show.IsDone(); ++i) this->StepFrames(1);
        EXPECT_TRUE(show.IsDone());
        T* popup = show.IsDone() ? show.Result().Get() : nullptr;
        EXPECT_NE(popup, nullptr) << TypePopupName(typePopup);
        this->StepFrames(1);
        return popup;
    }

    bool HasErrors() const { return this->log_->Contains(engine::LogLevel::Error, ""); }
    static std::string TextOf(const engine::Ref<engine::Text>& text) { return text ? text->text : "<none>"; }
    // The text a localised component writes into the Text on its object.
    template <typename C>
    static std::string Shown(C* component) {
        return component->GetGameObject()->template GetComponent<engine::Text>()->text;
    }

    engine::MemoryStore store;
    engine::ManualWallClock wallClock;
    std::shared_ptr<FakeSound> sound = std::make_shared<FakeSound>();
    std::shared_ptr<RecordingToast> toast = std::make_shared<RecordingToast>();
    std::shared_ptr<DataPopup> table;  // the popup table, once the popup service is made
    PopupManager* popups = nullptr;
};

using ScreenFixture = ScreenFixtureOf<>;

}  // namespace testing_support
