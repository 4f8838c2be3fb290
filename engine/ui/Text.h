#pragma once
// A UTF-8 label in its rect. fontSize is in canvas units; the text is rasterised at the size it is seen
// at on the device, so it stays sharp at any canvas scale. Wraps at the rect's width (horizontalOverflow
// Wrap), drops lines that do not fit its height (verticalOverflow Truncate), and with
// resizeTextForBestFit takes the largest size in [resizeTextMinSize, resizeTextMaxSize] that fits.
#include <optional>
#include <string>
#include <vector>

#include "engine/render/Rect.h"
#include "engine/render/TextAnchor.h"
#include "engine/render/TextRasterizer.h"
#include "engine/ui/Graphic.h"

namespace engine {

enum class HorizontalWrapMode { Wrap, Overflow };
enum class VerticalWrapMode { Truncate, Overflow };

class Text : public Graphic {
public:
    std::string text;
    int fontSize = 40;
    FontStyle fontStyle = FontStyle::Normal;
    TextAnchor alignment = TextAnchor::UpperLeft;
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
    float lineSpacing = 1;
    bool resizeTextForBestFit = false;
    int resizeTextMinSize = 10;
    int resizeTextMaxSize = 40;

    Text() { raycastTarget = false; }

    // Size the text wants, in canvas units: unwrapped width; height when wrapped at the rect's width.
    float PreferredWidth() const;
    float PreferredHeight() const;
    // The font size the last draw used (differs from fontSize under best fit).
    int CachedFontSize() const { return cachedSize_; }
    // The lines the last draw showed.
    const std::vector<std::string>& CachedLines() const { return cachedLines_; }

protected:
    void DrawContent(const UiDrawArgs& args, Vector2 offset, const Color* effectColor) override;

private:
    HorizontalAlign Align() const;
    // Lays the text out in `r` (canvas units) at `ppu` device pixels per unit: the size, the lines shown.
    void LayOut(const Rect& r, float ppu);

    // What a draw lays out from; a draw with the same inputs as the last one reuses its result.
    struct LayoutKey {
        std::string text;
        int fontSize = 0;
        FontStyle fontStyle = FontStyle::Normal;
        HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
        VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
        float lineSpacing = 0;
        bool resizeTextForBestFit = false;
        int resizeTextMinSize = 0, resizeTextMaxSize = 0;
        float ppu = 0, width = 0, height = 0;  // device pixels per unit, the rect's size in units
        bool operator==(const LayoutKey&) const = default;
    };
    // A measure of PreferredWidth or PreferredHeight.
    struct MeasureKey {
        std::string text;
        int fontSize = 0;
        FontStyle fontStyle = FontStyle::Normal;
        int wrap = 0;
        float lineSpacing = 0;
        bool operator==(const MeasureKey&) const = default;
    };

    int cachedSize_ = 0;
    std::vector<std::string> cachedLines_;
    std::optional<LayoutKey> layoutKey_;
    int layoutPixelSize_ = 0;
    std::string layoutJoined_;  // the shown lines, as the texture is made from them
    mutable std::optional<MeasureKey> widthKey_, heightKey_;
    mutable float width_ = 0, height_ = 0;
};

}  // namespace engine
