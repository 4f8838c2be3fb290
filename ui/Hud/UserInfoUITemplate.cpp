/*
 * Builds the template of the HUD panel for level with experience, stamina and total weight.
 * CreateTemplate hands the Template a lambda that fills in a bare root: the backing panel first,
 * then the three rows over it, and the UserInfoUI component last, once the texts, fills and
 * parameters it refers to exist. No player data is read here; the captions with a parameter start
 * from "1" and "0" until the component's fields are used to change them.
 */
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/l10n/LocalizeParams.h"
#include "engine/render/Palette.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "ui/Hud/HudTemplateParts.h"
#include "ui/Hud/UserInfoUI.h"

namespace {
// The rows share the 330 of height: level from 14 to 122, stamina from 140 to 248, weight from 254
// to 324.
constexpr engine::Vector2 kSize{540, 330};
constexpr float kIconSize = 100;
// The icons start at x 20 and are 100 wide, so they end at 120 and leave a gap of 14. Captions and
// bars 386 wide then end at 520, which leaves the same 20 on the right as on the left.
constexpr float kColumn = 134;  // left edge of the captions and bars
constexpr engine::Vector2 kCaptionSize{386, 54};
constexpr engine::Vector2 kBarSize{386, 50};  // the fill sprites are drawn for its 376 x 40 inside
constexpr int kCaptionFont = 40;
constexpr int kBarFont = 32;
}  // namespace

engine::TemplatePtr UserInfoUI::CreateTemplate() {
    using namespace engine;
    // The lambda captures nothing, so it can run long after this function has returned and build
    // each copy from scratch.
    return std::make_shared<Template>(
        "UserInfoUI",
        [](GameObject& root) {
            RectTransform::Of(&root)->SetSizeDelta(kSize);
            Transform* rootTransform = root.GetTransform();
            const Color caption = Palette::Get("white");

            Image* panel = UiBuilder::CreateImage("Panel", rootTransform, "ui/hud_panel");
            panel->type = Image::Type::Sliced;
            // A backdrop must not take presses meant for what lies behind the HUD.
            panel->raycastTarget = false;
            RectTransform::Of(panel->GetGameObject())->StretchToParent();

            // Level and experience.
            HudTemplateParts::CreateTopLeftImage("IconLevel", rootTransform, "ui/hud/icon_level", {20, 22},
                                                 {kIconSize, kIconSize});
            // Caption from 14 to 68, bar from 72 to 122, and the icon from 22 to 122, so icon and
            // bar end on one line. The stamina row repeats these offsets 126 lower; move both rows
            // together.
            Text* level =
                HudTemplateParts::CreateTopLeftText("LevelTxt", rootTransform, kCaptionFont,
                                                    Palette::Get("gold_light"), {kColumn, 14}, kCaptionSize);
            LocalizeParams* levelParams =
                HudTemplateParts::LocalizedWithParameter(level, "Hud/Level", kParameter, "1");
            Image* xpFill = HudTemplateParts::CreateBar("ProgressLevel", rootTransform, "ui/hud/bar_fill_xp",
                                                        {kColumn, 72}, kBarSize);
            // CreateBar returns the fill image, not the frame, so the text over the bar is made
            // from the fill as well.
            Text* xpText = HudTemplateParts::CreateBarText(xpFill, kBarFont);

            // Stamina.
            HudTemplateParts::CreateTopLeftImage("IconStamina", rootTransform, "ui/hud/icon_stamina",
                                                 {20, 148}, {kIconSize, kIconSize});
            Text* stamina = HudTemplateParts::CreateTopLeftText("StaminaTxt", rootTransform, kCaptionFont,
                                                                caption, {kColumn, 140}, kCaptionSize);
            // No parameter here: the stamina figures go into the text on the bar, and the caption
            // is a plain term.
            HudTemplateParts::Localized(stamina, "Hud/Stamina");
            Image* staminaFill = HudTemplateParts::CreateBar(
                "ProgressStamina", rootTransform, "ui/hud/bar_fill_stamina", {kColumn, 198}, kBarSize);
            Text* staminaText = HudTemplateParts::CreateBarText(staminaFill, kBarFont);

            // Lifetime weight.
            HudTemplateParts::CreateTopLeftImage("IconWeight", rootTransform, "ui/hud/icon_weight", {24, 264},
                                                 {44, 44});
            // Two lines when one cannot hold it at 12 pixels in a 540 x 960 window (the panel is at 0.9).
            Text* weight = HudTemplateParts::CreateTopLeftText("TotalFishWeightInfoTxt", rootTransform, 30,
                                                               caption, {76, 254}, {kSize.x - 92, 70});
            // The box is 540 - 92 = 448 wide, from x 76 to 524, and 70 high, which leaves 35 for
            // each of two lines.
            weight->resizeTextMinSize = 27;
            // The parameter name is the same as in the level caption, but each text has its own
            // LocalizeParams, so setting one leaves the other alone.
            LocalizeParams* weightParams =
                HudTemplateParts::LocalizedWithParameter(weight, "Hud/TotalWeight", kParameter, "0");

            auto* info = root.AddComponent<UserInfoUI>();
            info->levelTxt = level;
            info->progressLevelTxt = xpText;
            info->progressLevelFill = xpFill;
            info->staminaTxt = stamina;
            info->progressStaminaTxt = staminaText;
            info->progressStaminaFill = staminaFill;
            info->totalFishWeightInfoTxt = weight;
            info->localizationLevel = levelParams;
            info->localizationTotalWeight = weightParams;
        },
        Template::Root::Rect);
}
