/*
 * Checks the popup table, the plain popup templates made for its kinds, and the frame with
 * backdrop, panel, title and close button that popups are built on. The table tests parse JSON or
 * load the shipped asset and need no world. The template tests register a plain template for each
 * address still free, let the service preload them, then open, press and close popups while frames
 * run. The frame tests build one directly on a root object and measure its parts after layout.
 * Assets, templates, localization and the service locator are process-wide, so tests reset the
 * ones they rely on.
 */
#include "framework/Popup/PlainPopupTemplate.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/assets/Assets.h"
#include "engine/assets/Templates.h"
#include "engine/l10n/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "framework/Popup/DataPopup.h"
#include "framework/Popup/PopupFrame.h"
#include "framework/Popup/PopupManager.h"
#include "framework/Services/ServiceLocator.h"
#include "support/LookCamera.h"
#include "support/WorldFixture.h"

using engine::GameObject;

namespace {

constexpr float kDt = 1.0f / 64.0f;

std::shared_ptr<DataPopup> ShippedTable() {
    // Resetting first keeps asset state from earlier tests out of this load.
    engine::Assets::Reset();
    return engine::Assets::LoadAssetNow<DataPopup>(DataPopup::kAddress);
}

TEST(PopupTable, TheShippedTableGivesEveryKindItsOwnAddress) {
    std::shared_ptr<DataPopup> table = ShippedTable();
    ASSERT_NE(table, nullptr);
    std::set<std::string> addresses;
    for (TypePopup type : EnumValues<TypePopup>::Values) {
        const std::string* address = table->TryGetAddress(type);
        ASSERT_NE(address, nullptr) << TypePopupName(type);
        // The set merges equal addresses, so two kinds sharing one would leave it an entry short
        // of the number of kinds.
        addresses.insert(*address);
    }
    EXPECT_EQ(addresses.size(), EnumValues<TypePopup>::Values.size());
    // The table has no rows beyond one for each kind, since its row count must equal the number of
    // distinct addresses.
    EXPECT_EQ(table->popupAddresses.size(), addresses.size());
}

TEST(PopupTable, ReadingKeepsTheOrderSkipsUnknownKindsAndReplacesRepeatedOnes) {
    auto log = std::make_shared<engine::CaptureSink>();
    engine::Log::AddSink(log);
    DataPopup table;
    FromJson(nlohmann::json::parse(R"({"popupAddresses": [
        {"key": "PopupMap", "value": "m1"},
        {"key": "PopupSetting", "value": "s"},
        {"key": "PopupNope", "value": "x"},
        {"key": "PopupMap", "value": "m2"}]})"),
             table);
    // Taken out before the first ASSERT, which returns on failure and would otherwise leave the
    // sink attached for later tests.
    engine::Log::RemoveSink(log);
    ASSERT_EQ(table.popupAddresses.size(), 2u);
    // A repeated kind keeps its first place and takes the last value. PopupMap stays at index 0
    // with m2 in place of m1, and four rows shrink to two.
    EXPECT_EQ(table.popupAddresses[0], std::make_pair(TypePopup::PopupMap, std::string("m2")));
    EXPECT_EQ(table.popupAddresses[1], std::make_pair(TypePopup::PopupSetting, std::string("s")));
    EXPECT_TRUE(log->Contains(engine::LogLevel::Warning, "Unknown popup kind 'PopupNope'"));
    EXPECT_TRUE(log->Contains(engine::LogLevel::Warning, "'PopupMap' listed again"));
}

TEST(PopupTable, AMalformedTableThrows) {
    // In order: a root that is not an object, rows given as an object and not an array, a row
    // without a value, a value that is a number, and a row that is a bare string.
    for (const char* text : {
             R"([])",
             R"({"popupAddresses": {"PopupMap": "m"}})",
             R"({"popupAddresses": [{"key": "PopupMap"}]})",
             R"({"popupAddresses": [{"key": "PopupMap", "value": 3}]})",
             R"({"popupAddresses": ["PopupMap"]})",
         }) {
        DataPopup table;
        EXPECT_THROW(FromJson(nlohmann::json::parse(text), table), std::runtime_error) << text;
    }
}

TEST(PopupTable, EveryKindHasATitleInEachLanguage) {
    engine::Localization::Reset();
    ASSERT_TRUE(engine::Localization::LoadFile(std::filesystem::path(FISHING_SOURCE_DIR) / "content" /
                                               "l10n" / "popups.json"));
    for (const char* language : {"English", "Vietnamese"}) {
        ASSERT_TRUE(engine::Localization::SetCurrentLanguage(language));
        for (TypePopup type : EnumValues<TypePopup>::Values) {
            std::string title;
            // A missing term is reported with its kind and language and the loop goes on, so one
            // run lists every gap.
            EXPECT_TRUE(engine::Localization::TryGetTranslation(PlainPopupTitleTerm(type), title))
                << TypePopupName(type) << " " << language;
        }
    }
    // The loaded terms and the chosen language are global, so they are cleared for the tests that
    // follow.
    engine::Localization::Reset();
}

class PopupPlainTemplateTest : public testing_support::WorldFixture {
protected:
    PopupPlainTemplateTest() {
        ServiceLocator::ClearAll();
        engine::Templates::Clear();
        engine::Localization::Reset();
        table = ShippedTable();
    }
    ~PopupPlainTemplateTest() override {
        // Popups and the service go before the registries they were built from are emptied.
        world_.reset();
        engine::Templates::Clear();
        engine::Localization::Reset();
        ServiceLocator::ClearAll();
    }

    // The service on a popup canvas, its whole table preloaded.
    void Build() {
        // The templates have to be in place before the service wakes, because its preload stops at
        // the first load that fails.
        RegisterPlainPopupTemplates(*table);
        engine::Canvas* canvas = engine::UiBuilder::CreateCanvas("PopupCanvas", 10);
        root = engine::UiBuilder::CreateRect("PopupRoot", canvas->GetTransform());
        root->StretchToParent();
        // Keeps the service asleep until the function returns, so it wakes with its table, root
        // and canvas already set.
        engine::World::ConstructionScope scope(world());
        manager = canvas->GetGameObject()->AddComponent<PopupManager>();
        manager->dataPopup = table;
        manager->popupRoot = root;
        manager->canvas = canvas;
    }
    // Steps no frames, so the template must be loaded by then: callers run the preload to its end
    // first.
    UiCanvas* Open(TypePopup type) {
        engine::Task<engine::Ref<UiCanvas>> task = manager->ShowAsync<UiCanvas>(type);
        EXPECT_TRUE(task.IsDone());
        return task.IsDone() ? task.Result().Get() : nullptr;
    }
    // The path goes through child names, as in Panel/Title. Callers use the result unchecked, so
    // it must name a part that exists.
    static engine::Transform* Part(UiCanvas* popup, const char* path) {
        return popup->GetTransform()->Find(path);
    }

    std::shared_ptr<DataPopup> table;
    PopupManager* manager = nullptr;
    engine::RectTransform* root = nullptr;
};

TEST_F(PopupPlainTemplateTest, RegistersOnlyTheAddressesWithoutATemplate) {
    const std::string& first = table->popupAddresses.front().second;
    auto own = std::make_shared<engine::Template>("Own", [](GameObject&) {});
    engine::Templates::Register(first, own);
    // The count is of templates newly registered: one address was taken beforehand, so it is one
    // less than the rows in the table.
    EXPECT_EQ(RegisterPlainPopupTemplates(*table), static_cast<int>(table->popupAddresses.size()) - 1);
    EXPECT_EQ(engine::Templates::Find(first), own);
    // On a second run every address has a template, so nothing is added and nothing is replaced.
    EXPECT_EQ(RegisterPlainPopupTemplates(*table), 0);
}

TEST_F(PopupPlainTemplateTest, OpensAnimatedWithItsTitleAndItsCloseButtonHidesIt) {
    ASSERT_TRUE(engine::Localization::LoadFile(std::filesystem::path(FISHING_SOURCE_DIR) / "content" /
                                               "l10n" / "popups.json"));
    engine::Localization::SetCurrentLanguage("English");
    Build();
    StepFrames(20, kDt);  // preload

    UiCanvas* popup = Open(TypePopup::PopupSetting);
    ASSERT_NE(popup, nullptr);
    int shown = 0;
    // Added after the popup was opened but before its animation has ended, which is early enough
    // for it to run once the popup is fully shown.
    popup->AddActionWhenShow([&] { ++shown; });
    auto* title = Part(popup, "Panel/Title")->GetGameObject()->GetComponent<engine::Text>();
    EXPECT_EQ(title->text, "Settings");
    auto* group = popup->GetGameObject()->GetComponent<engine::CanvasGroup>();
    StepFrames(1, kDt);
    // One frame is 1/64 s into the animation, so both the fade and the scaling are still on their
    // way to 1.
    EXPECT_LT(group->alpha, 1);
    EXPECT_LT(Part(popup, "Panel")->LocalScale().x, 1);
    StepSeconds(0.5, kDt);
    EXPECT_FLOAT_EQ(group->alpha, 1);
    EXPECT_FLOAT_EQ(Part(popup, "Panel")->LocalScale().x, 1);
    EXPECT_EQ(shown, 1);

    Part(popup, "Panel/BtnClose")->GetGameObject()->GetComponent<engine::Button>()->Press();
    // The stack entry goes with the press, while the object stays active until the fade ends. Code
    // that asks for open popups therefore does not wait for the animation.
    EXPECT_FALSE(manager->HasPopupShow());  // closed at once
    StepFrames(1, kDt);
    EXPECT_TRUE(popup->GetGameObject()->ActiveSelf());  // still fading out
    StepSeconds(0.5, kDt);
    EXPECT_FALSE(popup->GetGameObject()->ActiveSelf());
    EXPECT_FLOAT_EQ(group->alpha, 0);

    engine::Localization::SetCurrentLanguage("Vietnamese");
    EXPECT_EQ(Open(TypePopup::PopupSetting), popup);
    // The title pointer is still good because the same instance was opened again, and its text now
    // follows the new language.
    EXPECT_EQ(title->text, "Cài đặt");
}

TEST_F(PopupPlainTemplateTest, ALaterPopupDrawsOnTopAndClosingItLeavesTheFirstOpen) {
    Build();
    StepFrames(20, kDt);
    UiCanvas* settings = Open(TypePopup::PopupSetting);
    UiCanvas* map = Open(TypePopup::PopupMap);
    ASSERT_TRUE(settings && map);
    // Later siblings draw over earlier ones, so the last index is the top.
    EXPECT_EQ(map->GetTransform()->GetSiblingIndex(), root->ChildCount() - 1);
    Part(map, "Panel/BtnClose")->GetGameObject()->GetComponent<engine::Button>()->Press();
    StepSeconds(0.5, kDt);
    ASSERT_EQ(manager->Stack().size(), 1u);
    EXPECT_EQ(manager->Stack().front().Get(), settings);
    EXPECT_TRUE(settings->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(map->GetGameObject()->ActiveSelf());

    // Reopening the first brings it back on top.
    EXPECT_EQ(Open(TypePopup::PopupMap), map);
    // Hidden and shown directly, without a request to the service: it is Show itself that moves
    // the popup to the top.
    settings->Show(false);
    settings->Show(true);
    EXPECT_EQ(settings->GetTransform()->GetSiblingIndex(), root->ChildCount() - 1);
}

}  // namespace

namespace {

TEST_F(PopupPlainTemplateTest, LooksWholeInBothLanguages) {
    ASSERT_TRUE(engine::Localization::LoadFile(std::filesystem::path(FISHING_SOURCE_DIR) / "content" /
                                               "l10n" / "popups.json"));
    testing_support::LookCamera camera(world());
    auto* popup =
        CreatePlainPopupTemplate(TypePopup::PopupSetting)->Instantiate<UiCanvas>(camera.PopupRoot());
    // No service is involved here, so the test makes the calls a request would make, Init before
    // Show.
    popup->Init(nullptr, nullptr);
    popup->Show(true);
    for (const char* language : {"English", "Vietnamese"}) {
        SCOPED_TRACE(language);
        engine::Localization::SetCurrentLanguage(language);
        // Long enough for the show animation to end and the text to change language before the
        // picture is taken.
        StepSeconds(0.5, kDt);
        // The language picks the file name, plain-en or plain-vi, so the second picture does not
        // overwrite the first.
        camera.Shoot(std::string("plain-") + (std::string(language) == "English" ? "en" : "vi"));
        testing_support::LookCamera::ExpectTextsFit(popup->GetGameObject());
    }
}

}  // namespace

namespace {

class PopupFrameTest : public testing_support::WorldFixture {};

TEST_F(PopupFrameTest, ARectRootStretchesItsBackdropAPlainRootGetsOneLargerThanAnyScreen) {
    engine::Canvas* canvas = engine::UiBuilder::CreateCanvas("PopupCanvas", 10);
    for (const bool rectRoot : {true, false}) {
        SCOPED_TRACE(rectRoot ? "rect root" : "plain root");
        GameObject* root =
            rectRoot ? GameObject::CreateWith<engine::RectTransform>("Popup", canvas->GetTransform())
                     : GameObject::Create("Popup", canvas->GetTransform());
        const PopupFrame frame =
            BuildPopupFrame(*root, {.panelSize = {600, 400}, .titleTerm = "Popup/Title/X"});
        // Sizes are read after a frame, once the layout has been worked out.
        StepFrames(1);
        auto* dim = engine::RectTransform::Of(root->GetTransform()->Find("Dim"));
        ASSERT_NE(dim, nullptr);
        // A root with a rectangle gives the backdrop something to stretch to, so it matches the
        // canvas. A plain root has no size, so the backdrop gets a fixed one, taller than 3000
        // units.
        if (rectRoot)
            EXPECT_EQ(dim->Size(), engine::RectTransform::Of(canvas->GetGameObject())->Size());
        else
            EXPECT_GT(dim->Size().y, 3000);
        EXPECT_EQ(engine::RectTransform::Of(frame.panel)->Size(), (engine::Vector2{600, 400}));
        ASSERT_NE(frame.title, nullptr);
        ASSERT_NE(frame.close, nullptr);
        EXPECT_EQ(frame.close->GetGameObject()->GetName(), "BtnClose");
        // The group sits on the root itself, so its alpha fades the backdrop and the panel
        // together.
        EXPECT_EQ(frame.group, root->GetComponent<engine::CanvasGroup>());
    }
}

TEST_F(PopupFrameTest, TitleAndCloseButtonAreLeftOutWhenNotAskedFor) {
    GameObject* root = GameObject::CreateWith<engine::RectTransform>("Popup");
    const PopupFrame frame = BuildPopupFrame(*root, {.closeName = ""});
    EXPECT_EQ(frame.title, nullptr);
    EXPECT_EQ(frame.close, nullptr);
    // An empty panel shows that the parts were never created, not just hidden or missing from the
    // returned frame.
    EXPECT_EQ(frame.panel->ChildCount(), 0);
}

}  // namespace
