/*
 * Checks that a Localize component keeps a text in step with the current language: it writes on
 * enabling and on each change, and stops when disabled or destroyed. The translation comes from
 * the static Localization table, may be filled by LocalizeParams and edited by listeners, and ends
 * in a setter function or a component that implements ILocalizeTarget. The fixture loads a fixed
 * table and sets English before a test, and resets the table afterwards. Many tests compare the
 * number of registered language listeners, because a subscription left behind would outlive its
 * component.
 */
#include "engine/l10n/Localize.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/assets/Template.h"
#include "engine/l10n/ILocalizeTarget.h"
#include "engine/l10n/Localization.h"
#include "engine/l10n/LocalizeParams.h"
#include "support/WorldFixture.h"

namespace {

using engine::GameObject;
using engine::Localization;
using engine::Localize;
using engine::LocalizeParams;
using engine::LogLevel;

// Stands in for the UI text.
class TextStub : public engine::Component, public engine::ILocalizeTarget {
public:
    std::string text;
    int writes = 0;
    // Counts writes that arrive before this component's own Awake; the template test expects none.
    int writesBeforeAwake = 0;

    void SetLocalizedText(const std::string& value) override {
        text = value;
        ++writes;
        if (!awake_) ++writesBeforeAwake;
    }

protected:
    void Awake() override { awake_ = true; }

private:
    bool awake_ = false;
};

// The text's own component: appends a weight to whatever translation is about to be written.
class WeightSuffix : public engine::Component {
public:
    std::string extra = " - 5 Kg";
    // Kept as a member so that the same delegate can be given to AddLocalizeListener and later to
    // RemoveLocalizeListener. It is bound to this component, which lets a call be skipped once the
    // component is destroyed.
    Localize::LocalizeListener listener = Localize::LocalizeListener::Bind(this, &WeightSuffix::OnLocalize);

    // The text is passed by reference, so what is appended here becomes part of what Localize
    // writes.
    void OnLocalize(std::string& translation) { translation += extra; }
};

class LocalizeTest : public testing_support::WorldFixture {
protected:
    LocalizeTest() {
        Localization::Reset();
        Localization::LoadJson(nlohmann::json::parse(R"({
            "languages": ["English", "Vietnamese"],
            "codes": ["en", "vi"],
            "terms": {
                "Toast/NotEnoughCoin": ["Not enough coins", "Không đủ xu"],
                "Fish/Goldfish/Name": ["Goldfish", "Cá vàng"],
                "UI/Level": ["Level {[0]}", "Cấp {[0]}"],
                "UI/Catch": ["You caught {[FISH]}", "Bạn bắt được {[FISH]}"]
            }
        })"));
        // The first load may choose a language from the machine's locale, and this fixture does
        // not clear those variables, so English is set explicitly.
        Localization::SetCurrentLanguage("English");
    }
    ~LocalizeTest() override { Localization::Reset(); }

    struct Label {
        GameObject* object;
        TextStub* text;
        Localize* localize;
    };
    // The text is added before Localize, because on an active object adding Localize already
    // triggers the first write and the target has to be there by then.
    Label MakeLabel(const std::string& term, engine::Transform* parent = nullptr) {
        GameObject* object = GameObject::Create("Label", parent);
        TextStub* text = object->AddComponent<TextStub>();
        return {object, text, object->AddComponent<Localize>(term)};
    }
};

TEST_F(LocalizeTest, WritesOnEnableAndAgainOnEveryLanguageChange) {
    Label label = MakeLabel("Toast/NotEnoughCoin");
    // No frame has been stepped: the write happens while the component is being added.
    EXPECT_EQ(label.text->text, "Not enough coins");

    Localization::SetCurrentLanguage("Vietnamese");
    EXPECT_EQ(label.text->text, "Không đủ xu");
    Localization::SetCurrentLanguageCode("en");
    EXPECT_EQ(label.text->text, "Not enough coins");
    EXPECT_EQ(label.localize->LastTranslation(), "Not enough coins");
}

TEST_F(LocalizeTest, WhileDisabledItIsUnsubscribedAndCatchesUpWhenEnabledAgain) {
    struct Case {
        const char* name;
        std::function<void(Label&, bool)> setEnabled;
    };
    // Switching off the component and deactivating its object must have the same effect, so both
    // go through the same checks.
    const Case cases[] = {
        {"component", [](Label& l, bool on) { l.localize->SetEnabled(on); }},
        {"object", [](Label& l, bool on) { l.object->SetActive(on); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The first case ends in Vietnamese; without this the second would start from the wrong
        // text.
        Localization::SetCurrentLanguage("English");
        // The label of the first case stays alive and subscribed, so counts are compared with this
        // baseline: the second case goes from 1 to 2 and back to 1.
        const size_t listenersBefore = Localization::LanguageChangedListenerCount();
        Label label = MakeLabel("Toast/NotEnoughCoin");
        EXPECT_EQ(Localization::LanguageChangedListenerCount(), listenersBefore + 1);

        c.setEnabled(label, false);
        EXPECT_EQ(Localization::LanguageChangedListenerCount(), listenersBefore);
        const int writes = label.text->writes;
        Localization::SetCurrentLanguage("Vietnamese");
        EXPECT_EQ(label.text->writes, writes);
        EXPECT_EQ(label.text->text, "Not enough coins");

        c.setEnabled(label, true);
        // The change missed while disabled is made up by the write on enabling, with no further
        // language change.
        EXPECT_EQ(label.text->text, "Không đủ xu");
    }
}

TEST_F(LocalizeTest, OnAnInactiveObjectNothingIsWrittenUntilActivation) {
    GameObject* panel = GameObject::Create("Panel");
    // The panel is switched off before the label is created under it, so the label's Localize is
    // not enabled at any point before the activation below.
    panel->SetActive(false);
    Label label = MakeLabel("Toast/NotEnoughCoin", panel->GetTransform());
    Localization::SetCurrentLanguage("Vietnamese");
    EXPECT_EQ(label.text->writes, 0);
    // An explicit Apply is refused as well while the object is inactive, and says so through its
    // result.
    EXPECT_FALSE(label.localize->Apply());

    panel->SetActive(true);
    EXPECT_EQ(label.text->text, "Không đủ xu");
}

TEST_F(LocalizeTest, ADestroyedLocalizeIsNeverCalledAgain) {
    // The setter holds its own share of the counter, so the count can still be read after the
    // component and its setter are gone.
    auto writes = std::make_shared<int>(0);
    GameObject* object = GameObject::Create("Label");
    auto* localize = object->AddComponent<Localize>("Toast/NotEnoughCoin");
    // The object has no text component, so nothing was written before; setting a target writes at
    // once, which makes the count 1.
    localize->SetTarget([writes](const std::string&) { ++*writes; });
    EXPECT_EQ(*writes, 1);
    EXPECT_EQ(Localization::LanguageChangedListenerCount(), 1u);

    engine::Destroy(object);
    // A frame is stepped so that the destruction has taken effect before the listeners are
    // counted.
    StepFrames(1);
    EXPECT_EQ(Localization::LanguageChangedListenerCount(), 0u);
    Localization::SetCurrentLanguage("Vietnamese");
    EXPECT_EQ(*writes, 1);
}

TEST_F(LocalizeTest, AWorldTornDownWithItsScenesLeavesNoListener) {
    MakeLabel("Toast/NotEnoughCoin");
    EXPECT_EQ(Localization::LanguageChangedListenerCount(), 1u);
    // Here the whole world goes away without a Destroy call for the label, and its subscription
    // must end all the same. The language change that follows would reach any listener left
    // behind.
    world_.reset();
    EXPECT_EQ(Localization::LanguageChangedListenerCount(), 0u);
    EXPECT_TRUE(Localization::SetCurrentLanguage("Vietnamese"));
    // Gives the fixture a world again, as it had at the start of the test.
    world_ = std::make_unique<engine::World>();
}

TEST_F(LocalizeTest, AnUnknownTermLeavesTheTextAsSetAndWarnsOnce) {
    GameObject* object = GameObject::Create("Label");
    auto* text = object->AddComponent<TextStub>();
    text->text = "Set by code";
    // GetTranslation would echo an unknown term, but Localize must leave the present text alone.
    // The first enabling and the two switches below make three attempts, and together they may log
    // the term only once.
    object->AddComponent<Localize>("Missing/Term");
    Localization::SetCurrentLanguage("Vietnamese");
    Localization::SetCurrentLanguage("English");

    EXPECT_EQ(text->text, "Set by code");
    EXPECT_EQ(text->writes, 0);
    EXPECT_EQ(log().Count("Missing/Term"), 1);
    EXPECT_TRUE(log().Contains(LogLevel::Warning, "Missing/Term"));
}

TEST_F(LocalizeTest, SetTermTranslatesAtOnceAndAnEmptyTermStops) {
    Label label = MakeLabel("");
    EXPECT_EQ(label.text->writes, 0);

    label.localize->SetTerm("Fish/Goldfish/Name");
    EXPECT_EQ(label.text->text, "Goldfish");

    // Code writes the text directly, then sets the same term: the translation comes back.
    label.text->text = "Goldfish raw";
    // Setting a term equal to the present one is not skipped as "no change"; it writes again and
    // so replaces text set directly.
    label.localize->SetTerm("Fish/Goldfish/Name");
    EXPECT_EQ(label.text->text, "Goldfish");

    label.localize->SetTerm("");
    // Taken after the term was emptied, so the check covers only the language change that follows.
    const int writes = label.text->writes;
    Localization::SetCurrentLanguage("Vietnamese");
    EXPECT_EQ(label.text->writes, writes);
}

TEST_F(LocalizeTest, LocalizeListenersChangeTheTranslationBeforeItIsWritten) {
    Label label = MakeLabel("");
    auto* suffix = label.object->AddComponent<WeightSuffix>();
    label.localize->AddLocalizeListener(suffix->listener);
    label.localize->SetTerm("Fish/Goldfish/Name");
    EXPECT_EQ(label.text->text, "Goldfish - 5 Kg");
    Localization::SetCurrentLanguage("Vietnamese");
    // A new write starts again from the table's text, so the suffix appears once and does not pile
    // up.
    EXPECT_EQ(label.text->text, "Cá vàng - 5 Kg");

    label.localize->RemoveLocalizeListener(suffix->listener);
    Localization::SetCurrentLanguage("English");
    EXPECT_EQ(label.text->text, "Goldfish");
}

TEST_F(LocalizeTest, AListenerWhoseComponentWasDestroyedIsSkipped) {
    Label label = MakeLabel("Fish/Goldfish/Name");
    auto* suffix = label.object->AddComponent<WeightSuffix>();
    const int id = label.localize->AddLocalizeListener(suffix->listener);
    EXPECT_GT(id, 0);
    // The listener was added after the first write, so the text is applied again to bring the
    // suffix in.
    label.localize->Apply();
    EXPECT_EQ(label.text->text, "Goldfish - 5 Kg");

    // The suffix forgets to remove itself.
    engine::Destroy(suffix);
    StepFrames(1);
    Localization::SetCurrentLanguage("Vietnamese");
    // The listener is still registered but its component is gone: it must be passed over without a
    // call into the destroyed object, and the plain translation written.
    EXPECT_EQ(label.text->text, "Cá vàng");
}

TEST_F(LocalizeTest, AnExplicitSetterWinsOverTheTargetComponent) {
    Label label = MakeLabel("Fish/Goldfish/Name");
    std::string written;
    label.localize->SetTarget([&](const std::string& text) { written = text; });
    Localization::SetCurrentLanguage("Vietnamese");
    EXPECT_EQ(written, "Cá vàng");
    // The text component keeps the "Goldfish" from before the setter was given, which shows that
    // only one of the two targets is written.
    EXPECT_EQ(label.text->text, "Goldfish");
}

TEST_F(LocalizeTest, ParametersFillTheTextAndReapplyWhenTheyChange) {
    Label label = MakeLabel("UI/Level");
    // With no parameter component the placeholder stays visible in the text.
    EXPECT_EQ(label.text->text, "Level {[0]}");
    auto* params = label.object->AddComponent<LocalizeParams>();
    // The text is rewritten as part of this call; no Apply or language change is needed.
    params->SetParameterValue("0", "5");
    EXPECT_EQ(label.text->text, "Level 5");
    params->SetParameterValue("0", "6");
    EXPECT_EQ(label.text->text, "Level 6");
    EXPECT_EQ(params->GetParameterValue("0"), "6");
    Localization::SetCurrentLanguage("Vietnamese");
    // The value is kept by the component, so it is filled into the new language's text too.
    EXPECT_EQ(label.text->text, "Cấp 6");

    // A disabled parameter component supplies nothing.
    params->SetEnabled(false);
    EXPECT_EQ(label.text->text, "Cấp {[0]}");
    params->SetEnabled(true);
    EXPECT_EQ(label.text->text, "Cấp 6");
}

TEST_F(LocalizeTest, AParameterFlaggedForTranslationFollowsTheLanguage) {
    Label label = MakeLabel("UI/Catch");
    auto* params = label.object->AddComponent<LocalizeParams>();
    // Translation of the value is on by default. The value is itself a term, looked up in the
    // current language: "You caught {[FISH]}" becomes "You caught Goldfish".
    params->SetParameterValue("FISH", "Fish/Goldfish/Name");
    EXPECT_EQ(label.text->text, "You caught Goldfish");
    Localization::SetCurrentLanguage("Vietnamese");
    EXPECT_EQ(label.text->text, "Bạn bắt được Cá vàng");

    params->SetParameterValue("FISH", "Fish/Goldfish/Name", /*translate=*/false);
    EXPECT_EQ(label.text->text, "Bạn bắt được Fish/Goldfish/Name");
    // A value that is not a term goes in as written, which is why plain numbers such as "5" work
    // without turning translation off.
    params->SetParameterValue("FISH", "Not/A/Term");
    EXPECT_EQ(label.text->text, "Bạn bắt được Not/A/Term");
}

TEST_F(LocalizeTest, InATemplateTheTextIsWrittenOnceTheHierarchyIsAwake) {
    // The parameters are added last, after Localize. Text written while the hierarchy was still
    // being built would lack them, so "Level 3" shows that the finished object was used.
    engine::Template level("Level", [](GameObject& root) {
        root.AddComponent<TextStub>();
        root.AddComponent<Localize>("UI/Level");
        root.AddComponent<LocalizeParams>()->SetParameterValue("0", "3");
    });
    GameObject* copy = level.Instantiate();
    auto* text = copy->GetComponent<TextStub>();
    EXPECT_EQ(text->text, "Level 3");
    // The final text alone would not reveal an early write that was later replaced, so the order
    // against Awake is checked separately.
    EXPECT_EQ(text->writesBeforeAwake, 0);
}

}  // namespace
