#pragma once
// Text shaping, measuring, wrapping and rasterising with SDL_ttf and the DejaVu Sans family (which covers
// Vietnamese). Sizes are in device pixels. Output is white with coverage in alpha, so a draw can tint it.
// Main thread only; fonts open on first use and stay open.
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/PixelBuffer.h"

namespace engine {

enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };
enum class HorizontalAlign { Left, Center, Right };

struct TextBlock {
    std::vector<std::string> lines;
    std::vector<int> lineWidths;
    int width = 0;       // widest line
    int height = 0;      // lines x line height
    int lineHeight = 0;  // spacing from one baseline to the next
};

class TextRasterizer {
public:
    // False when the font files cannot be opened (an error is logged once); measuring then returns zero.
    static bool Available();
    // Splits at '\n' and, when maxWidth > 0, wraps at spaces (a word wider than the line breaks between
    // characters).
    static TextBlock Layout(const std::string& utf8, int pixelSize, FontStyle style, int maxWidth,
                            float lineSpacing = 1.0f);
    static PixelBuffer Render(const TextBlock& block, int pixelSize, FontStyle style, HorizontalAlign align);
    // Height of one line (ascent + descent) at this size.
    static int FontHeight(int pixelSize, FontStyle style);

    // Font files by style; defaults are the DejaVu Sans files of fonts-dejavu-core.
    static void SetFontFile(FontStyle style, const std::string& path);
};

}  // namespace engine
