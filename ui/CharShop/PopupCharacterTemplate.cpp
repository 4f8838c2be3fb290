/*
 * Builds the shop popup's object tree in code: a framed panel with the detail card above and the
 * scrolling list below. The builder makes the frame, the card and the list, adds PopupCharacter to
 * the root, stores the references in it and ends with FinishPopupFrame. The card's helpers each
 * fill in a part of one UiRenderPopupChar, so that component is added before they run. No
 * character data is read here: captions get terms or starting values, character pictures have no
 * sprite yet, and cells are handed over as templates.
 */
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/l10n/Localize.h"
#include "engine/l10n/LocalizeParams.h"
#include "engine/render/Material.h"
#include "engine/render/Palette.h"
#include "engine/render/Sprites.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Outline.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "engine/ui/UiStepAnimation.h"
#include "framework/Popup/PlainPopupTemplate.h"
#include "framework/Popup/PopupFrame.h"
#include "ui/CharShop/PopupCharacter.h"
#include "ui/CharShop/UiElementPopupChar.h"
#include "ui/CharShop/UiElementSkillRenderPopupChar.h"
#include "ui/CharShop/UiListCharPopupChar.h"
#include "ui/CharShop/UiRenderPopupChar.h"
#include "ui/Common/ShopList.h"
#include "ui/Common/ShopPurchase.h"

namespace {
// Down the 1720-high panel, the detail card spans 166 to 166 + 960 = 1126 and leaves 594. The list
// takes 540 and its bottom margin 34, so 20 stay free between the two.
constexpr engine::Vector2 kPanelSize{1000, 1720};
constexpr engine::Vector2 kDetailSize{920, 960};
constexpr float kDetailTop = 166;
constexpr float kPortraitSize = 380;
// 240 * 1.45 = 348, which leaves 16 of the 380-wide backdrop on each side.
constexpr float kPictureScale = 1.45f;  // of the 240-pixel portraits
// The portrait covers 30 to 410, so the text column starts 30 after it; 440 + 450 = 890 leaves the
// same 30 at the card's right edge.
constexpr float kColumnLeft = 440;
constexpr float kColumnWidth = 450;
// The card's rows are 18 apart: the description ends at 428 + 110 = 538, the skills band covers
// 556 to 788 and the buttons 806 to 936, within the card's 960. Changing one height means moving
// the rows below it.
constexpr float kSkillsTop = 556;
constexpr engine::Vector2 kSkillsSize{860, 232};
constexpr float kButtonsTop = 806;
constexpr float kButtonHeight = 130;
constexpr engine::Vector2 kListSize{920, 540};
constexpr float kListBottom = 34;
// Three cells and two gaps fill the list's width exactly: 3 * 296 + 2 * 16 = 920. A wider cell or
// gap needs a wider list or fewer columns.
constexpr engine::Vector2 kCellSize{296, 250};
constexpr engine::Vector2 kCellSpacing{16, 20};

// A caption term carrying `parameter`, which exists from the start so the bare placeholder never shows.
engine::LocalizeParams* Parameterised(engine::Text* text, const std::string& term, const char* parameter,
                                      const char* initial) {
    auto* params = text->GetGameObject()->AddComponent<engine::LocalizeParams>();
    // Must stay ahead of LocalizeText, so that the value is there by the time the term is applied.
    params->SetParameterValue(parameter, initial, false);
    engine::UiBuilder::LocalizeText(text, term);
    return params;
}

// Dark outline that sets the white button labels off from the coloured buttons; the default width
// of 3 gives a distance of {3, -3}.
void Rim(engine::Text* text, float width = 3) {
    auto* rim = text->GetGameObject()->AddComponent<engine::Outline>();
    rim->effectColor = engine::Palette::Get("text_dark");
    rim->effectDistance = {width, -width};
}

// Pins a rect's top-left corner `topLeft` from its parent's top-left corner (y down).
void PlaceTopLeft(engine::RectTransform* rect, engine::Vector2 topLeft) {
    // Anchor and pivot are both the top-left corner, so the rect's size doesn't shift it. UI y
    // grows upwards, hence the sign change: {30, 428} is placed at {30, -428}.
    engine::UiBuilder::Place(rect, {0, 1}, {0, 1}, {topLeft.x, -topLeft.y});
}

// A line of text fitted to its rect: best fit shrinks a long text instead of dropping a line.
engine::Text* CreateLine(const char* name, engine::Transform* parent, int fontSize, engine::Color color,
                         engine::Vector2 topLeft, engine::Vector2 size,
                         engine::TextAnchor alignment = engine::TextAnchor::MiddleLeft) {
    using namespace engine;
    Text* text = UiBuilder::CreateText(name, parent, "", fontSize, color, alignment, size);
    text->resizeTextForBestFit = true;
    // Integer arithmetic, so the multiplication has to come first: 58 * 3 / 5 = 34, while 3 / 5 on
    // its own is 0.
    text->resizeTextMinSize = fontSize * 3 / 5;
    text->resizeTextMaxSize = fontSize;
    PlaceTopLeft(RectTransform::Of(text->GetGameObject()), topLeft);
    return text;
}

// A button of the bar; the bar's layout centres whichever are shown.
engine::Button* CreateBarButton(const char* name, engine::Transform* bar, const std::string& sprite,
                                float width) {
    using namespace engine;
    Button* button = UiBuilder::CreateButton(name, bar, sprite, "", {width, kButtonHeight});
    // Repeats the rect's size for the layout system; keep the two equal, so that the space
    // reserved matches what is drawn.
    auto* layout = button->GetGameObject()->AddComponent<LayoutElement>();
    layout->preferredWidth = width;
    layout->preferredHeight = kButtonHeight;
    return button;
}

// Unlike CreateLine, this places from the parent's centre with y up, so {0, 30} lies above the
// middle. The text starts empty: the caller gives it a term or keeps the pointer for a number set
// later.
engine::Text* CreateButtonLabel(engine::Transform* parent, int fontSize, engine::Vector2 position,
                                engine::Vector2 size) {
    using namespace engine;
    Text* label =
        UiBuilder::CreateText("Text", parent, "", fontSize, Color::White(), TextAnchor::MiddleCenter, size);
    label->fontStyle = FontStyle::Bold;
    label->resizeTextForBestFit = true;
    label->resizeTextMinSize = fontSize * 3 / 5;
    label->resizeTextMaxSize = fontSize;
    UiBuilder::Place(RectTransform::Of(label->GetGameObject()), {0.5f, 0.5f}, {0.5f, 0.5f}, position);
    Rim(label);
    return label;
}

engine::Image* CreateButtonIcon(engine::Transform* parent, const char* sprite, engine::Vector2 size,
                                engine::Vector2 position) {
    using namespace engine;
    Image* icon = UiBuilder::CreateImage("Icon", parent, sprite, size);
    // The icon takes no pointer hits, which leaves the press to the button beneath it.
    icon->raycastTarget = false;
    UiBuilder::Place(RectTransform::Of(icon->GetGameObject()), {0.5f, 0.5f}, {0.5f, 0.5f}, position);
    return icon;
}

// The portrait: the picture, and over it the shade, grey picture and padlock of a locked character.
void CreatePortrait(engine::Transform* detail, UiRenderPopupChar* render) {
    using namespace engine;
    Image* backdrop =
        UiBuilder::CreateImage("Portrait", detail, "ui/charshop/portrait_bg", {kPortraitSize, kPortraitSize});
    backdrop->raycastTarget = false;
    PlaceTopLeft(RectTransform::Of(backdrop->GetGameObject()), {30, 30});
    Transform* portrait = backdrop->GetGameObject()->GetTransform();
    // The sprite depends on the character, so the picture starts with none and a 1 by 1 rect;
    // deltaSize below gives the panel the scale for it. The cast selects the overload that takes a
    // sprite, since CreateImage also accepts sprite names.
    Image* picture = UiBuilder::CreateImage("ImgIcon", portrait, static_cast<const Sprite*>(nullptr), {1, 1});
    picture->raycastTarget = false;
    // Created after the picture so that it draws over it. Shade, grey picture and padlock are its
    // children, in drawing order from back to front, so switching this one object shows or hides
    // the whole locked look.
    RectTransform* lock = UiBuilder::CreateRect("ObjLock", portrait, {kPortraitSize, kPortraitSize});
    Image* shade = UiBuilder::CreateImage("Shade", lock->GetGameObject()->GetTransform(),
                                          "ui/charshop/lock_shade", {kPortraitSize, kPortraitSize});
    shade->raycastTarget = false;
    Image* grey = UiBuilder::CreateImage("ImgIconLock", lock->GetGameObject()->GetTransform(),
                                         static_cast<const Sprite*>(nullptr), {1, 1});
    grey->raycastTarget = false;
    grey->color = {0.55f, 0.57f, 0.62f, 1};
    // Full greyscale removes the portrait's own colours; the tint above then darkens it to a
    // little over half brightness with a slight blue cast.
    grey->material.SetFloat(Material::kGrayscaleAmount, 1);
    Image* padlock =
        UiBuilder::CreateImage("Lock", lock->GetGameObject()->GetTransform(), "ui/icon_lock", {110, 128});
    padlock->raycastTarget = false;
    render->imgIcon = picture;
    render->imgIconLock = grey;
    render->objLock = lock->GetGameObject();
    render->deltaSize = kPictureScale;
}

// The name, level, traction, critical and description lines.
void CreateStats(engine::Transform* detail, UiRenderPopupChar* render) {
    using namespace engine;
    const Color dark = Palette::Get("text_dark");
    Text* name = CreateLine("TextName", detail, 58, dark, {kColumnLeft, 36}, {kColumnWidth, 84});
    name->fontStyle = FontStyle::Bold;
    // No term is given, because the name differs by character; the panel gets the Localize itself
    // and not the Text.
    render->textName = UiBuilder::LocalizeText(name);

    Text* level = CreateLine("TextLevel", detail, 48, Palette::Get("blue_dark"), {kColumnLeft, 130},
                             {kColumnWidth, 64});
    level->fontStyle = FontStyle::Bold;
    render->textLevel = Parameterised(level, "CharShop/Level", UiRenderPopupChar::kLevelParameter, "1");
    Text* traction = CreateLine("TextTraction", detail, 42, dark, {kColumnLeft, 214}, {kColumnWidth, 58});
    render->textTraction =
        Parameterised(traction, "CharShop/Traction", ShopPurchase::kTractionParameter, "0");
    Text* critical = CreateLine("TextCritical", detail, 42, dark, {kColumnLeft, 284}, {kColumnWidth, 58});
    render->textCritical =
        Parameterised(critical, "CharShop/Critical", ShopPurchase::kCriticalParameter, "0");

    // Two lines at most; best fit shrinks a long description to stay within them.
    Text* description = CreateLine("TextDescription", detail, 38, Palette::Get("wood_dark"), {30, 428},
                                   {860, 110}, TextAnchor::UpperLeft);
    // Replaces the 38 * 3 / 5 = 22 that CreateLine has just set, so this must come after that
    // call.
    description->resizeTextMinSize = 26;
    render->textDescription = UiBuilder::LocalizeText(description);
}

// The skills band, its caption and the row the skill cells fill.
void CreateSkills(engine::Transform* detail, UiRenderPopupChar* render) {
    using namespace engine;
    const Color dark = Palette::Get("text_dark");
    Image* band = UiBuilder::CreateImage("Skills", detail, "ui/charshop/skills_band", kSkillsSize);
    band->raycastTarget = false;
    PlaceTopLeft(RectTransform::Of(band->GetGameObject()), {30, kSkillsTop});
    Transform* bandTransform = band->GetGameObject()->GetTransform();
    Text* skillsCaption = CreateLine("Caption", bandTransform, 34, dark, {24, 6}, {400, 44});
    skillsCaption->fontStyle = FontStyle::Bold;
    UiBuilder::LocalizeText(skillsCaption, "CharShop/Skills");
    // Starts at 50, where the caption ends (6 + 44), and reaches 226 of the band's 232.
    RectTransform* skills = UiBuilder::CreateRect("ParentElementSkill", bandTransform, {kSkillsSize.x, 176});
    PlaceTopLeft(skills, {0, 50});
    auto* skillRow = skills->GetGameObject()->AddComponent<HorizontalLayoutGroup>();
    skillRow->spacing = 10;
    // The row neither resizes the cells nor spreads them out: they keep their own size and stay
    // grouped in the middle, 10 apart, however many skills a character has.
    skillRow->childControlWidth = false;
    skillRow->childControlHeight = false;
    skillRow->childForceExpandWidth = false;
    skillRow->childForceExpandHeight = false;
    skillRow->childAlignment = TextAnchor::MiddleCenter;
    // No cell is made here; the panel gets the template and the parent to put the cells under.
    render->prefabElementSkill = UiElementSkillRenderPopupChar::CreateTemplate();
    render->parentElementSkill = skills->GetGameObject()->GetTransform();
}

// The bar of equip, in-use, upgrade and unlock buttons; its layout centres whichever are shown.
void CreateButtonBar(engine::Transform* detail, UiRenderPopupChar* render) {
    using namespace engine;
    // The bar has room for two buttons but not three: the widest pair takes 400 + 40 + 440 = 840
    // of 860, while the three narrowest need 360 + 360 + 400 + 2 * 40 = 1200. Whatever switches
    // the buttons has to keep to two at a time.
    RectTransform* bar = UiBuilder::CreateRect("Buttons", detail, {860, kButtonHeight});
    PlaceTopLeft(bar, {30, kButtonsTop});
    auto* barLayout = bar->GetGameObject()->AddComponent<HorizontalLayoutGroup>();
    barLayout->spacing = 40;
    barLayout->childControlWidth = false;
    barLayout->childControlHeight = false;
    barLayout->childForceExpandWidth = false;
    barLayout->childForceExpandHeight = false;
    barLayout->childAlignment = TextAnchor::MiddleCenter;
    Transform* barTransform = bar->GetGameObject()->GetTransform();

    Button* equip = CreateBarButton("BtnEquip", barTransform, "ui/button_green", 360);
    UiBuilder::LocalizeText(CreateButtonLabel(equip->GetGameObject()->GetTransform(), 52, {0, 6}, {320, 72}),
                            "CharShop/Equip");
    render->btnEquip = equip;

    Button* cancel = CreateBarButton("BtnCancel", barTransform, "ui/button_blue", 360);
    UiBuilder::LocalizeText(CreateButtonLabel(cancel->GetGameObject()->GetTransform(), 52, {0, 6}, {320, 72}),
                            "CharShop/InUse");
    render->btnCancel = cancel;

    // Upgrade: the caption above, the coin and price below.
    Button* upgrade = CreateBarButton("BtnUpgrade", barTransform, "ui/rodshop_button_gold", 400);
    Transform* upgradeTransform = upgrade->GetGameObject()->GetTransform();
    UiBuilder::LocalizeText(CreateButtonLabel(upgradeTransform, 40, {0, 30}, {360, 50}), "CharShop/Upgrade");
    CreateButtonIcon(upgradeTransform, "ui/coin", {52, 52}, {-84, -22});
    render->textGoldUpgrade = CreateButtonLabel(upgradeTransform, 44, {36, -20}, {160, 54});
    // The coin ends at -84 + 26 = -58 and the price rect starts at 36 - 80 = -44. Left alignment
    // keeps the first digit 14 from the coin whatever the price's length.
    render->textGoldUpgrade->alignment = TextAnchor::MiddleLeft;
    render->btnUpgrade = upgrade;

    // Unlock: one face for a coin price, one for the rewarded-ad progress.
    Button* unlock = CreateBarButton("BtnUnlock", barTransform, "ui/rodshop_button_gold", 440);
    Transform* unlockTransform = unlock->GetGameObject()->GetTransform();
    // Both faces fill the same button and start active, and the ad face, created later, covers the
    // coin face. The panel gets both objects so that it can show just one; a press reaches the
    // same btnUnlock either way.
    RectTransform* coinFace = UiBuilder::CreateRect("ObjCoinUnlock", unlockTransform, {440, kButtonHeight});
    CreateButtonIcon(coinFace->GetGameObject()->GetTransform(), "ui/coin", {76, 76}, {-120, 6});
    render->textGoldUnlock =
        CreateButtonLabel(coinFace->GetGameObject()->GetTransform(), 54, {40, 6}, {260, 72});
    RectTransform* rewardFace =
        UiBuilder::CreateRect("ObjRewardUnlock", unlockTransform, {440, kButtonHeight});
    // Covers the gold button completely while the ad face is shown, so the button's own sprite
    // never has to change.
    Image* purple = UiBuilder::CreateImage("Face", rewardFace->GetGameObject()->GetTransform(),
                                           "ui/rodshop_button_purple", {440, kButtonHeight});
    purple->raycastTarget = false;
    CreateButtonIcon(rewardFace->GetGameObject()->GetTransform(), "ui/rodshop_ad", {80, 66}, {-154, 6});
    Text* progress = CreateButtonLabel(rewardFace->GetGameObject()->GetTransform(), 50, {44, 6}, {250, 72});
    render->textRewardUnlock =
        Parameterised(progress, "CharShop/UnlockReward", ShopPurchase::kRewardParameter, "0/0");
    render->objCoinUnlock = coinFace->GetGameObject();
    render->objRewardUnlock = rewardFace->GetGameObject();
    render->btnUnlock = unlock;
}

// The picture, name, stats, description, skills and buttons of the chosen character.
UiRenderPopupChar* CreateDetail(engine::Transform* panel) {
    using namespace engine;
    Image* card = UiBuilder::CreateImage("UiRenderPopupChar", panel, "ui/daily_cell", kDetailSize);
    card->type = Image::Type::Sliced;
    PlaceTopLeft(RectTransform::Of(card->GetGameObject()), {(kPanelSize.x - kDetailSize.x) / 2, kDetailTop});
    Transform* detail = card->GetGameObject()->GetTransform();
    // Sits on the card itself and is added before the parts, since each helper below writes its
    // references into it.
    auto* render = card->GetGameObject()->AddComponent<UiRenderPopupChar>();
    CreatePortrait(detail, render);
    CreateStats(detail, render);
    CreateSkills(detail, render);
    CreateButtonBar(detail, render);
    return render;
}

// Every character, three to a row, in a vertical scroll view.
UiListCharPopupChar* CreateList(engine::Transform* panel) {
    using namespace engine;
    const ShopListParts parts =
        BuildShopList(panel, ShopListLook::Column("UiListCharPopupChar", kListSize, kListBottom));
    RectTransform* content = parts.content;
    auto* grid = content->GetGameObject()->AddComponent<GridLayoutGroup>();
    grid->cellSize = kCellSize;
    grid->spacing = kCellSpacing;
    grid->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    grid->constraintCount = 3;
    grid->padding = {0, 0, 6, 14};  // room for the cards' shadows
    auto* fitter = content->GetGameObject()->AddComponent<ContentSizeFitter>();
    // The content grows with its rows, which gives the scroll view something to travel over: seven
    // characters make three rows, 6 + 3 * 250 + 2 * 20 + 14 = 810 high against a list of 540.
    fitter->verticalFit = ContentSizeFitter::FitMode::PreferredSize;

    AddShopScroll(parts, false);

    auto* cells = parts.list->AddComponent<UiListCharPopupChar>();
    cells->prefabElements = UiElementPopupChar::CreateTemplate();
    cells->content = content->GetGameObject()->GetTransform();
    return cells;
}

}  // namespace

engine::TemplatePtr PopupCharacter::CreateTemplate() {
    using namespace engine;
    return std::make_shared<Template>("PopupCharShop", [](GameObject& root) {
        const PopupFrame frame =
            BuildPopupFrame(root, {.panelSize = kPanelSize,
                                   .titleTerm = PlainPopupTitleTerm(TypePopup::PopupCharShop),
                                   .titleSize = {700, 110},
                                   .titleTop = 40});
        Transform* panelTransform = frame.panel;

        // Built before PopupCharacter is added, because the popup needs the components these calls
        // return.
        UiRenderPopupChar* detail = CreateDetail(panelTransform);
        UiListCharPopupChar* list = CreateList(panelTransform);

        auto* popup = root.AddComponent<PopupCharacter>();
        popup->btnClose = frame.close;
        popup->uiListCharPopupChar = list;
        popup->uiRenderPopupChar = detail;
        // Comes last, when the popup already has its close button, list and panel.
        FinishPopupFrame(*popup, root, frame);
    });
}
