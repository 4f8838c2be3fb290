// Every popup of the game, opened through the popup service on the real scenes in a 540 x 960 window, in
// English and Vietnamese: the map list, the character and rod shops, the fish shop on each tier with the
// coin offer for each fish, the daily reward, the settings, the catch popup for each fish, the free-coin and
// trial-rod offers, the break, not-connected, rate-us and remove-ads popups, each purchase notice, the
// open-game popup and every toast. Each text drawn reads at 12 pixels or more, shows all its characters, and
// lies inside its own rect and on the screen. (The puzzle's screens draw no text.) With FISHING_LOOK_DIR set
// each popup's frame is kept there as a PNG.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <iterator>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "data/Fish/TypeFish.h"
#include "data/Services/IDataCharacter.h"
#include "data/Services/IDataCoin.h"
#include "data/Services/IDataFish.h"
#include "data/Services/IDataGame.h"
#include "data/Services/IDataRod.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/l10n/Localization.h"
#include "engine/render/Screen.h"
#include "engine/render/TextAnchor.h"
#include "engine/render/TextRasterizer.h"
#include "engine/task/Task.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "framework/Popup/IPopupSerive.h"
#include "framework/Services/ServiceLocator.h"
#include "framework/Toast/IToastService.h"
#include "monetisation/IAP/ShowNotification.h"
#include "monetisation/NativeAds/PopupNative.h"
#include "monetisation/RemoteConfig/RemoteConfig.h"
#include "support/GameScenesFixture.h"
#include "support/LookCamera.h"
#include "support/ScreenRects.h"
#include "ui/CharShop/UiElementPopupChar.h"
#include "ui/FishShop/ElementUiTabPopupFishShop.h"
#include "ui/FishShop/FishShopCoinOfferPopup.h"
#include "ui/FishShop/PopupFishShop.h"
#include "ui/PopupMap/ElementMap.h"
#include "ui/Reward/IRewardFishPopup.h"
#include "ui/RodShop/ElementUiTabPopupRod.h"
#include "ui/Setting/SettingPopup.h"

namespace {

using testing_support::ScreenRect;
constexpr float kDt = 1.0f / 60.0f;
// Waits for the popups' animations and countdowns take longer frames: every frame is drawn.
constexpr float kWaitDt = 0.1f;
constexpr float kMinPixels = 12;

std::string WithoutSpaces(const std::string& text) {
    std::string out;
    for (char c : text)
        if (c != ' ' && c != '\n') out += c;
    return out;
}

std::optional<ScreenRect> Intersect(const ScreenRect& a, const ScreenRect& b) {
    ScreenRect r{std::max(a.x0, b.x0), std::max(a.y0, b.y0), std::min(a.x1, b.x1), std::min(a.y1, b.y1)};
    if (r.x0 >= r.x1 || r.y0 >= r.y1) return std::nullopt;
    return r;
}

class PopupTextLayoutTest : public testing_support::GameScenesFixture,
                            public testing::WithParamInterface<const char*> {
protected:
    PopupTextLayoutTest() : popupNative_(RemoteConfig::enable_popup_native) {
        CreateDisplay(540, 960);
        RemoteConfig::enable_popup_native = true;
    }
    ~PopupTextLayoutTest() override { RemoteConfig::enable_popup_native = popupNative_; }

    std::string Short() const { return std::string(GetParam()) == "English" ? "en" : "vi"; }

    // Every text drawn under `root`: its size on the device, its characters all shown, the box it is drawn
    // in (the rect, clipped by the masks above it) inside its rect and the screen. Each fault is reported
    // once, naming the text and where it was seen.
    // Returns how many texts it checked.
    int CheckTexts(engine::GameObject* root, const std::string& where) {
        EXPECT_NE(root, nullptr) << where;
        if (!root) return 0;
        int checked = 0;
        const float width = engine::Screen::Width(), height = engine::Screen::Height();
        for (engine::Text* text : root->GetComponentsInChildren<engine::Text>()) {
            if (text->text.empty() || !text->IsEnabled() || text->CachedFontSize() == 0) continue;
            std::optional<ScreenRect> rect = testing_support::UiDrawnOnScreen(text->GetGameObject());
            if (!rect) continue;
            // What the masks above it let through; none: scrolled out of sight.
            std::optional<ScreenRect> seen = ScreenRect{0, 0, width, height};
            bool masked = false;
            for (engine::Transform* t = text->GetTransform()->GetParent(); t && seen; t = t->GetParent())
                if (t->GetGameObject()->GetComponent<engine::RectMask2D>())
                    if (std::optional<ScreenRect> mask =
                            testing_support::UiRectOnScreen(t->GetGameObject())) {
                        seen = Intersect(*seen, *mask);
                        masked = true;
                    }
            if (!seen || !Intersect(*seen, *rect)) continue;

            const std::string name = text->GetGameObject()->GetName();
            const std::string what = where + ": \"" + text->text + "\" (" + name + ")";
            const float pixels = testing_support::DrawnPixelSize(*text);
            if (pixels < kMinPixels - 0.01f)
                Report(where, "small", name, what + " is " + std::to_string(pixels) + " px");
            std::string shown;
            for (const std::string& line : text->CachedLines()) shown += (shown.empty() ? "" : " ") + line;
            if (WithoutSpaces(shown) != WithoutSpaces(text->text))
                Report(where, "cut", name, what + " is cut to \"" + shown + "\"");

            // The lines as drawn, placed in the rect by the alignment, in logical units.
            std::string joined;
            for (size_t i = 0; i < text->CachedLines().size(); ++i)
                joined += (i ? "\n" : "") + text->CachedLines()[i];
            const engine::TextBlock block =
                engine::TextRasterizer::Layout(joined, std::max(1, static_cast<int>(std::lround(pixels))),
                                               text->fontStyle, 0, text->lineSpacing);
            const float scale = engine::Screen::PixelScale();
            const float w = static_cast<float>(block.width) / scale,
                        h = static_cast<float>(block.height) / scale;
            const float x0 = rect->x0 + (rect->x1 - rect->x0 - w) * engine::AnchorX(text->alignment);
            const float y0 = rect->y0 + (rect->y1 - rect->y0 - h) * engine::AnchorY(text->alignment);
            const ScreenRect drawn{x0, y0, x0 + w, y0 + h};
            if (!drawn.Inside(rect->x0 - 1, rect->y0 - 1, rect->x1 + 1, rect->y1 + 1))
                Report(where, "overflows", name,
                       what + " drawn at " + drawn.Describe() + " overflows its rect " + rect->Describe());
            // A mask clips what it holds (a scroll list's rows); the rest lies on the screen whole.
            if (!masked && !drawn.Inside(0, 0, width, height))
                Report(where, "off screen", name,
                       what + " drawn at " + drawn.Describe() + " is off the screen");
            ++checked;
        }
        checked_ += checked;
        return checked;
    }
    // Once per popup (the first word of `where`), fault and text.
    void Report(const std::string& where, const std::string& fault, const std::string& name,
                const std::string& detail) {
        const std::string key = where.substr(0, where.find_first_of(" ,")) + " " + fault + " " + name;
        if (reported_.insert(key).second) ADD_FAILURE() << GetParam() << ", " << detail;
    }

    void Shoot(const std::string& name) {
        if (const char* dir = std::getenv("FISHING_LOOK_DIR"); dir && *dir)
            testing_support::SaveToLookDir(*display, "popup-text-" + name + "-" + Short());
    }

    IPopupSerive* Popups() { return ServiceLocator::Get<IPopupSerive>(); }
    engine::GameObject* PopupCanvas() { return engine::GameObject::Find("PopupCanvas"); }

    // Opens the popup of `type`, lets its show animation end and checks it.
    void Open(TypePopup type) {
        engine::Forget(Popups()->ShowAsync(type, nullptr));
        StepSeconds(1.0, kWaitDt);
        EXPECT_GT(CheckTexts(PopupCanvas(), TypePopupName(type)), 0)
            << TypePopupName(type) << " shows no text";
        Shoot(TypePopupName(type));
    }
    // The popups' checks again with each of their scroll lists run from the start to the end.
    void CheckScrolled(const std::string& where) {
        for (engine::ScrollRect* scroll : PopupCanvas()->GetComponentsInChildren<engine::ScrollRect>()) {
            if (!scroll->GetGameObject()->ActiveInHierarchy()) continue;
            for (float at : {1.0f, 0.75f, 0.5f, 0.25f, 0.0f}) {
                scroll->SetNormalizedPosition({1 - at, at});
                StepFrames(2, kDt);
                CheckTexts(PopupCanvas(), where);
            }
            scroll->SetNormalizedPosition({0, 1});
            StepFrames(2, kDt);
        }
    }
    void CloseAll() {
        Popups()->CloseAll();
        StepSeconds(0.6, kWaitDt);
    }
    template <typename T>
    T* OpenTyped(TypePopup type) {
        engine::Task<engine::Ref<T>> show = Popups()->ShowAsync<T>(type, nullptr);
        StepSeconds(1.0, kWaitDt);
        EXPECT_TRUE(show.IsDone()) << TypePopupName(type);
        if (!show.IsDone()) return nullptr;
        return show.Result().Get();
    }

    std::vector<const DataFishConfig*> AllFish() {
        std::vector<const DataFishConfig*> fish;
        auto* dataFish = ServiceLocator::Get<IDataFish>();
        for (int tier = 0; tier <= static_cast<int>(TypeFish::OneHundredThousand); ++tier)
            for (const DataFishConfig* config : dataFish->GetFishConfigList(static_cast<TypeFish>(tier)))
                if (config) fish.push_back(config);
        return fish;
    }

    // Each character of the character shop, and each rod of each tab of the rod shop.
    void CheckShops(const std::string& player) {
        Open(TypePopup::PopupCharShop);
        for (UiElementPopupChar* element : PopupCanvas()->GetComponentsInChildren<UiElementPopupChar>()) {
            element->OnClickBtnChoose();
            StepFrames(3, kDt);
            CheckTexts(PopupCanvas(),
                       "PopupCharShop, " + player + ", on character " + std::to_string(element->id));
        }
        CheckScrolled("PopupCharShop, " + player);
        Shoot("PopupCharShop-" + player);
        CloseAll();
        Open(TypePopup::PopupRodShop);
        std::vector<ElementUiTabPopupRod*> tabs =
            PopupCanvas()->GetComponentsInChildren<ElementUiTabPopupRod>();
        EXPECT_GT(tabs.size(), 1u);
        for (size_t tab = 0; tab < tabs.size(); ++tab) {
            tabs[tab]->OnClickBtnTab();
            StepFrames(3, kDt);
            CheckScrolled("PopupRodShop, " + player + ", tab " + std::to_string(tab));
            Shoot("PopupRodShop-" + player + "-tab" + std::to_string(tab));
        }
        CloseAll();
    }

    bool popupNative_;
    int checked_ = 0;
    std::set<std::string> reported_;
};

TEST_P(PopupTextLayoutTest, EveryPopupTextReadsWholeAtTwelvePixels) {
    ASSERT_TRUE(engine::Localization::SetCurrentLanguage(GetParam()) ||
                engine::Localization::CurrentLanguage() == GetParam());
    world().Scenes().LoadScene("Loading");
    StepSeconds(12.0, kDt);
    ASSERT_EQ(world().Scenes().GetActiveScene()->Name(), "Lobby");
    ASSERT_TRUE(engine::Localization::SetCurrentLanguage(GetParam()) ||
                engine::Localization::CurrentLanguage() == GetParam());
    StepFrames(2, kDt);

    // The open-game popup shows over the lobby; its button counts down, then closes it.
    engine::GameObject* native = engine::GameObject::Find("PopupNative");
    ASSERT_NE(native, nullptr);
    ASSERT_TRUE(native->ActiveInHierarchy());
    StepSeconds(1.0, kWaitDt);
    CheckTexts(native, "PopupNative");
    StepSeconds(4.5, kWaitDt);
    CheckTexts(native, "PopupNative after its countdown");
    Shoot("PopupNative");
    native->GetComponent<PopupNative>()->buttonPlayGame->Press();
    StepSeconds(0.6, kWaitDt);
    ASSERT_FALSE(native->ActiveInHierarchy());

    // A player with fish of every tier in the hold, so that the shop lists rows on each tab.
    const std::vector<const DataFishConfig*> fish = AllFish();
    ASSERT_FALSE(fish.empty());
    auto* dataGame = ServiceLocator::Get<IDataGame>();
    for (const DataFishConfig* config : fish)
        dataGame->AddCaughtFish(config->idFish, config->typeFish, config->pounds, config->UnitPrice, 3);

    Open(TypePopup::PopupMap);
    CheckScrolled("PopupMap");
    // A press on a locked map toasts its level next to it: the first locked card at the top of the list, the
    // last card at its end.
    std::set<int> pressed;
    for (float at : {1.0f, 0.0f}) {
        for (engine::ScrollRect* scroll : PopupCanvas()->GetComponentsInChildren<engine::ScrollRect>())
            scroll->SetVerticalNormalizedPosition(at);
        StepFrames(2, kDt);
        std::vector<ElementMap*> locked;
        for (ElementMap* map : PopupCanvas()->GetComponentsInChildren<ElementMap>())
            if (std::optional<ScreenRect> card = testing_support::UiRectOnScreen(map->GetGameObject());
                !map->hasUnlock && card &&
                card->Inside(0, 0, engine::Screen::Width(), engine::Screen::Height()))
                locked.push_back(map);
        if (locked.empty()) continue;
        ElementMap* map = at > 0.5f ? locked.front() : locked.back();
        if (!pressed.insert(map->id).second) continue;
        map->OnClickBtnMap();
        StepSeconds(0.5, kWaitDt);
        EXPECT_EQ(CheckTexts(engine::GameObject::Find("ToastService"),
                             "Toast next to map " + std::to_string(map->id)),
                  1);
        Shoot("toast-map" + std::to_string(map->id));
        StepSeconds(2.6, kWaitDt);
    }
    EXPECT_FALSE(pressed.empty());
    CloseAll();
    // The shops for a new player, then for one who owns every character (the first at its last level, the
    // others at the second) and every rod, with a fortune in coins.
    CheckShops("new");
    auto* characters = ServiceLocator::Get<IDataCharacter>();
    for (int id = 0; id < characters->GetTotalChar(); ++id) {
        characters->SetHasUnlock(id);
        characters->SetCurrentLevel(id, 2);
    }
    for (int level = 0; level < 100 && !characters->IsMaxLevel(0); ++level)
        characters->UpgradeCurrentLevel(0);
    auto* rods = ServiceLocator::Get<IDataRod>();
    for (int id = 0; id < rods->GetTotalRod(); ++id) rods->SetHasUnlock(id);
    ServiceLocator::Get<IDataCoin>()->AddCoin(987'654'321);
    CheckShops("owned");

    for (TypePopup type : {TypePopup::PopupDailyReward, TypePopup::PopupRemoveAd, TypePopup::PopupRateUs,
                           TypePopup::PopupNoInternet, TypePopup::PopupTakeABreak}) {
        Open(type);
        CloseAll();
    }
    // The settings pause the game until their close button hides them.
    if (auto* settings = OpenTyped<SettingPopup>(TypePopup::PopupSetting)) {
        CheckTexts(PopupCanvas(), "PopupSetting");
        Shoot("PopupSetting");
        settings->OnClose();
        StepSeconds(0.6, kWaitDt);
    }
    CloseAll();
    // The free-coin offer, also once its "no, thanks" shows, and the trial rod, also with its countdown run
    // out.
    Open(TypePopup::PopupRewardCoin);
    StepSeconds(3.0, kWaitDt);
    CheckTexts(PopupCanvas(), "PopupRewardCoin later");
    CloseAll();
    Open(TypePopup::PopupRewardTryRod);
    StepSeconds(6.0, kWaitDt);
    CheckTexts(PopupCanvas(), "PopupRewardTryRod later");
    CloseAll();

    // The fish shop on each tier.
    if (auto* shop = OpenTyped<PopupFishShop>(TypePopup::PopupFishShop)) {
        const size_t tabs =
            shop->GetGameObject()->GetComponentsInChildren<ElementUiTabPopupFishShop>().size();
        EXPECT_GT(tabs, 1u);
        for (size_t tab = 0; tab < tabs; ++tab) {
            shop->SetTab(static_cast<int>(tab));
            StepFrames(3, kDt);
            CheckScrolled("PopupFishShop tab " + std::to_string(tab));
            Shoot("PopupFishShop-tab" + std::to_string(tab));
        }
    }
    CloseAll();

    // The coin offer and the catch popup for each fish.
    if (auto* offer = OpenTyped<FishShopCoinOfferPopup>(TypePopup::PopupFishCoinOffer)) {
        for (bool ad : {true, false})
            for (const DataFishConfig* config : fish) {
                offer->GetInfo(config->idFish);
                offer->CheckShowAdButton(ad);
                offer->Show(true);
                StepFrames(3, kDt);
                CheckTexts(PopupCanvas(), "PopupFishCoinOffer for " + config->fishName);
            }
        Shoot("PopupFishCoinOffer");
    }
    CloseAll();
    if (UiCanvas* popup = OpenTyped<UiCanvas>(TypePopup::PopupGetFish)) {
        auto* reward = dynamic_cast<IRewardFishPopup*>(popup);
        ASSERT_NE(reward, nullptr);
        for (const DataFishConfig* config : fish) {
            reward->GetReward(config->idFish);
            StepFrames(3, kDt);
            CheckTexts(PopupCanvas(), "PopupGetFish for " + config->fishName);
        }
        Shoot("PopupGetFish");
    }
    CloseAll();

    // Each purchase notice.
    const std::function<void(ShowNotification&)> notices[] = {
        [](ShowNotification& n) { n.IAP_Success(); }, [](ShowNotification& n) { n.IAP_Fail(); },
        [](ShowNotification& n) { n.RestoreSuccess(); }, [](ShowNotification& n) { n.RestoreFail(); }};
    for (size_t notice = 0; notice < std::size(notices); ++notice) {
        auto* popup = OpenTyped<ShowNotification>(TypePopup::PopupNotifiacation);
        if (!popup) break;
        notices[notice](*popup);
        popup->Show(true);
        StepSeconds(1.0, kWaitDt);
        EXPECT_GT(CheckTexts(PopupCanvas(), "PopupNotifiacation " + std::to_string(notice)), 0);
        Shoot("PopupNotifiacation-" + std::to_string(notice));
        CloseAll();
    }

    // Every toast the game shows (they fade in on the game's clock).
    ASSERT_FALSE(engine::Time::IsPaused());
    auto* toasts = ServiceLocator::Get<IToastService>();
    for (const char* term : {"Toast/Equipped", "Toast/Level Unlock Map", "Toast/NoFishToSell",
                             "Toast/NotEnoughCoin", "Toast/SellAllFishSuccessed", "Toast/TestReward"}) {
        std::string message = engine::Localization::GetTranslation(term);
        if (const size_t at = message.find("{0}"); at != std::string::npos) message.replace(at, 3, "50");
        toasts->Show(message, 0.5f);
        StepSeconds(0.4, kWaitDt);
        EXPECT_EQ(CheckTexts(engine::GameObject::Find("ToastService"), term), 1) << term << " shows no toast";
        Shoot(std::string("toast-") + (term + 6));
        StepSeconds(0.6, kWaitDt);
    }
    EXPECT_GT(checked_, 100);
}

INSTANTIATE_TEST_SUITE_P(Languages, PopupTextLayoutTest, testing::Values("English", "Vietnamese"),
                         [](const testing::TestParamInfo<const char*>& language) { return language.param; });

}  // namespace
