/*
 * Lays out and draws UTF-8 text with SDL_ttf. Layout splits the text into paragraphs, wraps them
 * and measures the lines; Render then draws that block into a white buffer whose alpha holds the
 * glyph shapes. Both take fonts from one cache in State, which opens a font at its first use and
 * owns it. Render must get the pixel size and style that Layout was given, or the glyphs will not
 * match the measured widths.
 */
#include "engine/render/TextRasterizer.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/core/Log.h"

namespace engine {

namespace {
struct State {
    bool initTried = false;
    bool initOk = false;
    std::string files[4] = {
        "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
        "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
        "/usr/share/fonts/truetype/dejavu/DejaVuSans-Oblique.ttf",
        "/usr/share/fonts/truetype/dejavu/DejaVuSans-BoldOblique.ttf",
    };
    // Keyed by pixel size and style index. A null entry records a font that failed to open, so it
    // is not tried again until SetFontFile drops it.
    std::map<std::pair<int, int>, TTF_Font*> fonts;
    bool warned[4] = {false, false, false, false};

    // Fonts are closed before TTF_Quit, since they must not be closed once the library is shut
    // down.
    ~State() {
        for (auto& [key, font] : fonts)
            if (font) TTF_CloseFont(font);
        if (initOk) TTF_Quit();
    }
};
State& S() {
    static State state;
    return state;
}

bool Init() {
    State& s = S();
    if (!s.initTried) {
        // Set before the attempt, so a failed start is logged once and not repeated.
        s.initTried = true;
        s.initOk = TTF_Init() == 0;
        if (!s.initOk) Log::Error(std::string("Text: SDL_ttf did not start: ") + TTF_GetError());
    }
    return s.initOk;
}

TTF_Font* FontFor(int pixelSize, FontStyle style) {
    if (!Init()) return nullptr;
    State& s = S();
    // Clamped before the key is made, so all sizes above 1000 share one cached font.
    pixelSize = std::clamp(pixelSize, 1, 1000);
    int index = static_cast<int>(style);
    auto key = std::make_pair(pixelSize, index);
    auto it = s.fonts.find(key);
    if (it != s.fonts.end()) return it->second;
    TTF_Font* font = TTF_OpenFont(s.files[index].c_str(), pixelSize);
    if (!font && !s.warned[index]) {
        s.warned[index] = true;
        Log::Error("Text: cannot open font " + s.files[index] + ": " + TTF_GetError());
    }
    if (font) TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    s.fonts[key] = font;
    return font;
}

int WidthOf(TTF_Font* font, const std::string& text) {
    if (text.empty()) return 0;
    int w = 0, h = 0;
    TTF_SizeUTF8(font, text.c_str(), &w, &h);
    return w;
}

// Steps over one character: past its first byte, then past continuation bytes (10xxxxxx). A
// two-byte character at 0 gives 2. It advances even on malformed text, so loops built on it end.
size_t Utf8Next(const std::string& s, size_t i) {
    ++i;
    while (i < s.size() && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) ++i;
    return i;
}

// Greedy wrap of one paragraph.
void WrapParagraph(TTF_Font* font, const std::string& para, int maxWidth, std::vector<std::string>& out) {
    // A maxWidth of zero or less turns wrapping off. An empty paragraph also leaves here, as an
    // empty line that keeps its place in the block.
    if (maxWidth <= 0 || WidthOf(font, para) <= maxWidth) {
        out.push_back(para);
        return;
    }
    std::string line;
    size_t i = 0;
    while (i < para.size()) {
        size_t j = para.find(' ', i);
        // Two spaces in a row give an empty word, which puts the second space back when it is
        // joined to a line already begun.
        std::string word = para.substr(i, j == std::string::npos ? std::string::npos : j - i);
        i = j == std::string::npos ? para.size() : j + 1;
        std::string candidate = line.empty() ? word : line + " " + word;
        if (WidthOf(font, candidate) <= maxWidth) {
            line = std::move(candidate);
            continue;
        }
        if (!line.empty()) out.push_back(line);
        line.clear();
        // A word too long for a line of its own breaks between characters.
        while (WidthOf(font, word) > maxWidth) {
            size_t cut = 0, next = Utf8Next(word, 0);
            while (next <= word.size() && WidthOf(font, word.substr(0, next)) <= maxWidth) {
                cut = next;
                if (next == word.size()) break;
                next = Utf8Next(word, next);
            }
            // Each pass must shorten the word, or this loop would never end.
            if (cut == 0) cut = Utf8Next(word, 0);  // not even one character fits: take one anyway
            out.push_back(word.substr(0, cut));
            word = word.substr(cut);
        }
        // What is left of a broken word opens the next line, and the words after it may still join
        // it.
        line = word;
    }
    if (!line.empty()) out.push_back(line);
}
}  // namespace

bool TextRasterizer::Available() {
    return FontFor(16, FontStyle::Normal) != nullptr;
}

int TextRasterizer::FontHeight(int pixelSize, FontStyle style) {
    TTF_Font* font = FontFor(pixelSize, style);
    return font ? TTF_FontHeight(font) : 0;
}

TextBlock TextRasterizer::Layout(const std::string& utf8, int pixelSize, FontStyle style, int maxWidth,
                                 float lineSpacing) {
    TextBlock block;
    TTF_Font* font = FontFor(pixelSize, style);
    if (!font) return block;
    size_t start = 0;
    while (true) {
        // Text ending in a newline gets one more empty line, and empty text gives a single empty
        // line with width 0.
        size_t nl = utf8.find('\n', start);
        std::string para = utf8.substr(start, nl == std::string::npos ? std::string::npos : nl - start);
        if (!para.empty() && para.back() == '\r') para.pop_back();
        WrapParagraph(font, para, maxWidth, block.lines);
        if (nl == std::string::npos) break;
        start = nl + 1;
    }
    int fontHeight = TTF_FontHeight(font);
    block.lineHeight = std::max(1, static_cast<int>(std::lround(TTF_FontLineSkip(font) * lineSpacing)));
    for (const auto& line : block.lines) {
        int w = WidthOf(font, line);
        block.lineWidths.push_back(w);
        block.width = std::max(block.width, w);
    }
    int n = static_cast<int>(block.lines.size());
    // Line spacing counts only between lines: three lines at 20 with a font height of 18 give 2 *
    // 20 + 18 = 58.
    block.height = n == 0 ? 0 : (n - 1) * block.lineHeight + fontHeight;
    return block;
}

PixelBuffer TextRasterizer::Render(const TextBlock& block, int pixelSize, FontStyle style,
                                   HorizontalAlign align) {
    TTF_Font* font = FontFor(pixelSize, style);
    if (!font || block.width <= 0 || block.height <= 0) return {};
    PixelBuffer out(block.width, block.height);
    // White even where clear, so filtered sampling shows no dark fringe.
    for (int i = 0; i < block.width * block.height; ++i) out.Data()[i] = {255, 255, 255, 0};
    for (size_t i = 0; i < block.lines.size(); ++i) {
        const std::string& line = block.lines[i];
        // An empty line draws nothing, but its row stays free because y0 comes from the line's
        // index.
        if (line.empty()) continue;
        SDL_Surface* glyphs = TTF_RenderUTF8_Blended(font, line.c_str(), SDL_Color{255, 255, 255, 255});
        if (!glyphs) continue;
        SDL_Surface* rgba = SDL_ConvertSurfaceFormat(glyphs, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(glyphs);
        if (!rgba) continue;
        int x0 = 0;
        // A 60-pixel line in a 100-pixel block starts at 20. A surface wider than the block gives
        // a negative start, and the bounds test below drops the columns outside.
        if (align == HorizontalAlign::Center) x0 = (block.width - rgba->w) / 2;
        if (align == HorizontalAlign::Right) x0 = block.width - rgba->w;
        int y0 = static_cast<int>(i) * block.lineHeight;
        SDL_LockSurface(rgba);
        for (int y = 0; y < rgba->h; ++y) {
            int ty = y0 + y;
            if (ty < 0 || ty >= out.Height()) continue;
            // Rows are found by pitch, as a surface may pad them beyond width * 4 bytes.
            const auto* row = reinterpret_cast<const Rgba8*>(static_cast<const uint8_t*>(rgba->pixels) +
                                                             size_t(y) * rgba->pitch);
            for (int x = 0; x < rgba->w; ++x) {
                int tx = x0 + x;
                if (tx < 0 || tx >= out.Width()) continue;
                Rgba8& dst = out.At(tx, ty);
                // With tight line spacing rows of neighbouring lines overlap; keeping the larger
                // alpha stops a line's clear pixels from erasing the glyphs above it.
                dst = {255, 255, 255, std::max(dst.a, row[x].a)};
            }
        }
        SDL_UnlockSurface(rgba);
        SDL_FreeSurface(rgba);
    }
    return out;
}

void TextRasterizer::SetFontFile(FontStyle style, const std::string& path) {
    State& s = S();
    int index = static_cast<int>(style);
    s.files[index] = path;
    // Lets a failure with the new file be logged again.
    s.warned[index] = false;
    // Drops every cached size of this style, failed ones included, so the next request opens the
    // new file. Font pointers of this style obtained earlier are dead after this.
    for (auto it = s.fonts.begin(); it != s.fonts.end();) {
        if (it->first.second == index) {
            if (it->second) TTF_CloseFont(it->second);
            it = s.fonts.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace engine
