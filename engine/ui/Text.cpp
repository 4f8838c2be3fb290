/*
 * Lays text out in device pixels, then draws it as one texture placed by the alignment.
 * DrawContent calls LayOut only when its inputs differ from layoutKey_, and LayOut leaves behind
 * the lines, pixel size and joined string that the draw uses. The preferred sizes have caches of
 * their own and measure at fontSize in canvas units, so best fit and device scale do not affect
 * them. A new input to a layout must also go into its key, or stale results stay in use.
 */
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>

#include "engine/render/RenderContext.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {
// Rounds to whole pixels, at least 1: a size of 40 at 1.5 pixels per unit gives 60.
int Px(float v) {
    return std::max(1, static_cast<int>(std::lround(v)));
}
}  // namespace

HorizontalAlign Text::Align() const {
    float x = AnchorX(alignment);
    return x < 0.25f ? HorizontalAlign::Left : (x > 0.75f ? HorizontalAlign::Right : HorizontalAlign::Center);
}

float Text::PreferredWidth() const {
    if (text.empty()) return 0;
    MeasureKey key{text, fontSize, fontStyle, 0, lineSpacing};
    if (widthKey_ != key) {
        width_ = static_cast<float>(TextRasterizer::Layout(text, fontSize, fontStyle, 0, lineSpacing).width);
        widthKey_ = std::move(key);
    }
    return width_;
}

float Text::PreferredHeight() const {
    if (text.empty()) return 0;
    RectTransform* rt = GetRectTransform();
    // 0 stands for no wrapping, so a rect narrower than one unit is raised to 1 to stay wrapped.
    int wrap =
        (horizontalOverflow == HorizontalWrapMode::Wrap && rt) ? std::max(1, int(rt->GetRect().width)) : 0;
    MeasureKey key{text, fontSize, fontStyle, wrap, lineSpacing};
    if (heightKey_ != key) {
        height_ =
            static_cast<float>(TextRasterizer::Layout(text, fontSize, fontStyle, wrap, lineSpacing).height);
        heightKey_ = std::move(key);
    }
    return height_;
}

void Text::DrawContent(const UiDrawArgs& args, Vector2 offset, const Color* effectColor) {
    RectTransform* rt = GetRectTransform();
    if (!rt || text.empty()) return;
    Color c = FinalColor(args, effectColor);
    if (c.a <= 0) return;
    Rect r = rt->GetRect();
    float ppu = args.devicePixelsPerUnit;  // device pixels per canvas unit
    if (ppu <= 0) return;
    LayoutKey key{text,
                  fontSize,
                  fontStyle,
                  horizontalOverflow,
                  verticalOverflow,
                  lineSpacing,
                  resizeTextForBestFit,
                  resizeTextMinSize,
                  resizeTextMaxSize,
                  ppu,
                  r.width,
                  r.height};
    // Colour, offset and alignment are not part of the key because they are applied below, so an
    // effect copy of the text reuses the same layout.
    if (layoutKey_ != key) {
        layoutKey_ = std::move(key);
        LayOut(r, ppu);
    }
    if (cachedLines_.empty()) return;
    // The line breaks are already in layoutJoined_, hence a wrap of 0.
    const TextTexture& t =
        args.context.Text(layoutJoined_, layoutPixelSize_, fontStyle, 0, Align(), lineSpacing);
    if (t.width <= 0) return;
    float w = t.width / ppu, h = t.height / ppu;
    // The anchor shares out the free space: text 120 wide in a rect of 200 with an anchor of 0.5
    // starts 40 in.
    float x = r.x + (r.width - w) * AnchorX(alignment);
    float y = r.y + (r.height - h) * AnchorY(alignment);
    // Snap to device pixels so glyphs are not resampled between texels.
    Vector2 devicePos = args.toDevice.Apply({x + offset.x, y + h + offset.y});
    // A corner that lands on 10.3 rounds to 10, and the shift of -0.3 is applied after toDevice,
    // so it is in device pixels.
    Vector2 snapped{std::round(devicePos.x), std::round(devicePos.y)};
    Affine2D toDevice = Affine2D::Translate(snapped - devicePos) * args.toDevice;
    args.context.DrawRect(t.texture, {x + offset.x, y + offset.y, w, h}, toDevice, c);
}

void Text::LayOut(const Rect& r, float ppu) {
    bool wrap = horizontalOverflow == HorizontalWrapMode::Wrap;
    // Rounded down so that a full line is not wider than the rect.
    int wrapPx = wrap ? std::max(1, static_cast<int>(std::floor(r.width * ppu))) : 0;
    float heightPx = r.height * ppu;

    int size = fontSize;
    TextBlock block;
    if (resizeTextForBestFit) {
        // Largest size that fits the rect; sizes are searched in canvas units.
        int lo = std::max(1, resizeTextMinSize), hi = std::max(lo, resizeTextMaxSize);
        // The smallest size is laid out up front, so there is a result to show even when no size
        // fits.
        size = lo;
        block = TextRasterizer::Layout(text, Px(lo * ppu), fontStyle, wrapPx, lineSpacing);
        // A binary search, which relies on text that fits at one size also fitting at smaller
        // ones. From 10 to 40 it tries 25 first, then 33 if that fits or 17 if not.
        while (lo <= hi) {
            int mid = (lo + hi) / 2;
            TextBlock b = TextRasterizer::Layout(text, Px(mid * ppu), fontStyle, wrapPx, lineSpacing);
            bool fits = b.height <= heightPx + 0.5f && (wrap || b.width <= r.width * ppu + 0.5f);
            if (wrap && fits) {
                // A wrapped word wider than the line does not fit either.
                for (int w : b.lineWidths) fits = fits && w <= wrapPx;
            }
            if (fits) {
                size = mid;
                block = std::move(b);
                lo = mid + 1;
            } else {
                hi = mid - 1;
            }
        }
    } else {
        block = TextRasterizer::Layout(text, Px(size * ppu), fontStyle, wrapPx, lineSpacing);
    }
    int pixelSize = Px(size * ppu);
    std::vector<std::string> lines = block.lines;
    if (verticalOverflow == VerticalWrapMode::Truncate && block.lineHeight > 0 &&
        block.height > heightPx + 0.5f) {
        // The height of a single line, which can differ from the line step. With 3 lines, a step
        // of 20 and a block of 64 it is 24, so a rect 50 high keeps 1 + 26 / 20 = 2 lines.
        int fontHeight = block.height - (static_cast<int>(block.lines.size()) - 1) * block.lineHeight;
        int fit =
            heightPx < fontHeight ? 0 : 1 + static_cast<int>((heightPx - fontHeight) / block.lineHeight);
        // Can leave no lines at all, in which case DrawContent draws nothing.
        lines.resize(static_cast<size_t>(std::clamp(fit, 0, static_cast<int>(lines.size()))));
    }
    cachedSize_ = size;
    cachedLines_ = std::move(lines);
    layoutPixelSize_ = pixelSize;
    layoutJoined_.clear();
    for (size_t i = 0; i < cachedLines_.size(); ++i) layoutJoined_ += (i ? "\n" : "") + cachedLines_[i];
}

}  // namespace engine
