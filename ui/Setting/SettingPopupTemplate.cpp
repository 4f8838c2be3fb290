/*
 * Builds the settings popup in code. CreateTemplate returns a template whose callback fills the
 * given root: first the shared frame, then three switch rows and the restore button on its panel,
 * and last the SettingPopup component that ties the buttons together. Each row carries its own
 * SettingButtonGroup, so the popup itself knows nothing of the switches.
 */
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/l10n/Localize.h"
#include "engine/render/Palette.h"
#include "engine/render/Sprites.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "framework/Popup/PlainPopupTemplate.h"
#include "framework/Popup/PopupFrame.h"
#include "ui/Setting/SettingButtonGroup.h"
#include "ui/Setting/SettingPopup.h"

namespace {
constexpr engine::Vector2 kPanelSize{880, 1000};
constexpr engine::Vector2 kTrackSize{200, 96};
constexpr float kKnobSize = 84;
// The knob reaches 52 + 42 = 94 of the track's half width of 100, leaving a gap of 6 at the end,
// the same as above and below it: (96 - 84) / 2. Change the track, knob and travel together.
constexpr float kKnobTravel = 52;  // from the track's centre to either end
constexpr float kRowHeight = 170;
// Measured to the middle of the first row. Rows 0 to 2 are centred at 260, 430 and 600, so the
// last ends at 685, above the restore button, which starts at 780. A fourth row would end at 855
// and overlap it.
constexpr float kFirstRowY = 260;  // below the panel's top edge

// A row: the setting's name on the left, its switch on the right. Knob right and "ON" showing when on,
// knob left and "OFF" showing when off.
void CreateSwitchRow(engine::Transform* panel, SettingType type, const char* name,
                     const std::string& labelTerm, int row) {
    using namespace engine;
    RectTransform* line = UiBuilder::CreateRect(name, panel, {720, kRowHeight});
    // Anchored to the panel's top edge with y pointing up, hence the minus: row 2 sits at -(260 +
    // 2 * 170) = -600.
    UiBuilder::Place(line, {0.5f, 1}, {0.5f, 0.5f}, {0, -(kFirstRowY + row * kRowHeight)});
    Transform* lineTransform = line->GetGameObject()->GetTransform();

    Text* label = UiBuilder::CreateText("Label", lineTransform, "", 56, Palette::Get("text_dark"),
                                        TextAnchor::MiddleLeft, {460, kRowHeight});
    label->fontStyle = FontStyle::Bold;
    UiBuilder::Place(RectTransform::Of(label->GetGameObject()), {0, 0.5f}, {0, 0.5f}, {0, 0});
    UiBuilder::LocalizeText(label, labelTerm);

    Button* track = UiBuilder::CreateButton("Switch", lineTransform, "ui/switch_on", "", kTrackSize);
    UiBuilder::Place(RectTransform::Of(track->GetGameObject()), {1, 0.5f}, {1, 0.5f}, {0, 0});
    Transform* trackTransform = track->GetGameObject()->GetTransform();

    Text* on = UiBuilder::CreateText("OnIcon", trackTransform, "ON", 30, Color::White(),
                                     TextAnchor::MiddleCenter, {100, 80});
    on->fontStyle = FontStyle::Bold;
    // Each word sits opposite the knob's resting place for its state: "ON" spans -90 to 10, and
    // the knob at 52 spans 10 to 94.
    UiBuilder::Place(RectTransform::Of(on->GetGameObject()), {0.5f, 0.5f}, {0.5f, 0.5f}, {-40, 0});
    UiBuilder::LocalizeText(on, "Setting/On");
    Text* off = UiBuilder::CreateText("OffIcon", trackTransform, "OFF", 30, Palette::Get("text_dark"),
                                      TextAnchor::MiddleCenter, {100, 80});
    off->fontStyle = FontStyle::Bold;
    UiBuilder::Place(RectTransform::Of(off->GetGameObject()), {0.5f, 0.5f}, {0.5f, 0.5f}, {38, 0});
    UiBuilder::LocalizeText(off, "Setting/Off");

    Image* knob = UiBuilder::CreateImage("Handle", trackTransform, "ui/switch_knob", {kKnobSize, kKnobSize});
    // The knob takes no pointer hits, so a press on it still counts for the track button.
    knob->raycastTarget = false;

    // The fields are filled only after AddComponent returns, so Awake must not rely on them;
    // SettingButtonGroup first reads them in Start.
    auto* group = line->GetGameObject()->AddComponent<SettingButtonGroup>();
    group->settingType = type;
    // The order matters: UpdateState picks entry 0 when isMute is false and entry 1 when it is
    // true.
    group->config[0] = {Sprites::Get("ui/switch_on"), kKnobTravel};
    group->config[1] = {Sprites::Get("ui/switch_off"), -kKnobTravel};
    group->button = track;
    group->buttonBG = track->GetComponent<Image>();
    group->buttonHandle = RectTransform::Of(knob->GetGameObject());
    group->onIcon = on->GetGameObject();
    group->offIcon = off->GetGameObject();
}

}  // namespace

engine::TemplatePtr SettingPopup::CreateTemplate() {
    using namespace engine;
    return std::make_shared<Template>("PopupSetting", [](GameObject& root) {
        const PopupFrame frame =
            BuildPopupFrame(root, {.panelSize = kPanelSize,
                                   .titleTerm = PlainPopupTitleTerm(TypePopup::PopupSetting),
                                   .titleSize = {640, 120},
                                   .titleTop = 60});
        Transform* panelTransform = frame.panel;

        CreateSwitchRow(panelTransform, SettingType::Music, "Music", "Setting/Music", 0);
        CreateSwitchRow(panelTransform, SettingType::Sound, "Sound", "Setting/Sound", 1);
        CreateSwitchRow(panelTransform, SettingType::Vibration, "Vibration", "Setting/Vibration", 2);

        Button* restore = UiBuilder::CreateButton("BtnRestore", panelTransform, "ui/button_blue",
                                                  "Restore Purchases", {600, 130}, 46);
        UiBuilder::Place(RectTransform::Of(restore->GetGameObject()), {0.5f, 0}, {0.5f, 0}, {0, 90});
        // The label is looked up among the button's children, because CreateButton hands back only
        // the button.
        if (Text* label = restore->GetComponentInChildren<Text>())
            UiBuilder::LocalizeText(label, "Setting/Restore");

        // Both buttons are assigned before SettingPopup's Start, which skips an empty reference
        // and would leave that button without its handler. FinishPopupFrame comes last and
        // receives the popup with its buttons already set.
        auto* popup = root.AddComponent<SettingPopup>();
        popup->closeBtn = frame.close;
        popup->restoreBtn = restore;
        FinishPopupFrame(*popup, root, frame);
    });
}
