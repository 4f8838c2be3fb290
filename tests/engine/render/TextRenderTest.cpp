/*
 * Rasterises and draws Vietnamese text and checks the pixels that come out. The first two tests
 * call TextRasterizer directly, with Layout breaking the text into lines and Render turning them
 * into pixels whose inked rows are then measured. The other two go through a whole canvas: a label
 * is built, Frame() steps the world and reads the picture back, and the test looks at where the
 * ink fell or compares two labels pixel by pixel. A change to a label shows in the next Frame(),
 * not in one already read.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/render/RenderTestSupport.h"
#include "engine/render/TextRasterizer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"

using namespace engine;
using namespace engine::rendertest;

namespace {

// Rows (top first) of a rasterised text that hold any ink.
struct InkRows {
    // Both stay -1 when no pixel counts as ink, so a blank image can be told from ink in row 0.
    int first = -1, last = -1;
    int pixels = 0;
};

InkRows Ink(const PixelBuffer& p) {
    InkRows ink;
    for (int y = 0; y < p.Height(); ++y)
        for (int x = 0; x < p.Width(); ++x) {
            // Alpha below 64 is the faint edge of a smoothed glyph; counting it would blur where
            // the ink starts and ends.
            if (p.At(x, y).a < 64) continue;
            if (ink.first < 0) ink.first = y;
            ink.last = y;
            ++ink.pixels;
        }
    return ink;
}

InkRows InkOf(const std::string& utf8) {
    // The last argument is the wrap width, and 0 leaves the text on one line.
    TextBlock block = TextRasterizer::Layout(utf8, 64, FontStyle::Normal, 0);
    return Ink(TextRasterizer::Render(block, 64, FontStyle::Normal, HorizontalAlign::Left));
}

TEST(TextRasterizerTest, VietnameseMarksAreDrawnAboveAndBelowTheLetter) {
    ASSERT_TRUE(TextRasterizer::Available());
    InkRows plain = InkOf("e");
    ASSERT_GT(plain.pixels, 0);
    // U+1EC7, and the same letter as e + combining dot below + combining circumflex.
    for (const char* marked : {"\xE1\xBB\x87", "e\xCC\xA3\xCC\x82"}) {
        SCOPED_TRACE(marked);
        InkRows ink = InkOf(marked);
        // Rows count downwards, so a mark above the letter gives a smaller first row and one below
        // a larger last row. The margin of 4 rows keeps a slight shift in rounding from passing as
        // a mark.
        EXPECT_LT(ink.first, plain.first - 4) << "no circumflex above";
        EXPECT_GT(ink.last, plain.last + 4) << "no dot below";
        EXPECT_GT(ink.pixels, plain.pixels);
    }
}

TEST(TextRasterizerTest, LayoutWrapsAVietnameseSentenceAtSpaces) {
    const std::string sentence = "Không đủ xu để mua cần câu này";
    TextBlock one = TextRasterizer::Layout(sentence, 40, FontStyle::Normal, 0);
    ASSERT_EQ(one.lines.size(), 1u);
    // Half the unwrapped width cannot hold the sentence, so at least two lines must come out.
    TextBlock wrapped = TextRasterizer::Layout(sentence, 40, FontStyle::Normal, one.width / 2);
    ASSERT_GE(wrapped.lines.size(), 2u);
    std::string joined;
    for (const auto& line : wrapped.lines) {
        // Each line is laid out again without wrapping, so its own width is measured and not the
        // width it was allowed.
        EXPECT_LE(TextRasterizer::Layout(line, 40, FontStyle::Normal, 0).width, one.width / 2) << line;
        // A break takes the place of one space, so joining with single spaces must rebuild the
        // sentence exactly.
        joined += (joined.empty() ? "" : " ") + line;
    }
    EXPECT_EQ(joined, sentence);  // no character lost or split inside a word
}

class TextRenderTest : public RenderFixture {};

TEST_F(TextRenderTest, AVietnameseLabelInksItsRectOnly) {
    Canvas* canvas = UiBuilder::CreateCanvas("Canvas");
    Text* text = UiBuilder::CreateText("Label", canvas->GetTransform(), "Tiếng Việt: cần câu, cá lớn", 60,
                                       Color::White(), TextAnchor::MiddleCenter, {1000, 200});
    UiBuilder::Place(RectTransform::Of(text->GetGameObject()), {0, 0}, {0.5f, 0.5f}, {540, 960});
    PixelBuffer frame = Frame();

    // The rect spans logical x 40..1040, y 860..1060: device x 20..520, y 430..530.
    int inside = 0, outside = 0;
    for (int y = 0; y < frame.Height(); ++y)
        for (int x = 0; x < frame.Width(); ++x) {
            Rgba8 p = frame.At(x, y);
            // The background is black, sum 0, and the text white, sum 765; below 150 is background
            // or a faint glyph edge.
            if (p.r + p.g + p.b < 150) continue;
            // The screen is drawn at half size, so logical x 40 lands on device x 20 and 1040 on
            // 520. The upper bounds are exclusive.
            bool inRect = x >= 20 && x < 520 && y >= 430 && y < 530;
            (inRect ? inside : outside) += 1;
        }
    EXPECT_GT(inside, 1500);
    EXPECT_EQ(outside, 0);
    EXPECT_EQ(text->CachedLines(), (std::vector<std::string>{"Tiếng Việt: cần câu, cá lớn"}));

    // The label has already been drawn, so this also shows that emptying the string drops the kept
    // layout.
    text->text.clear();
    frame = Frame();
    EXPECT_PIXEL(frame, (Vector2{540, 960}), kBlack);
}

// A label lays itself out once and keeps that layout while nothing it depends on changes: each change of
// its string, size, style, spacing, fit or rect shows what a label made with the new settings shows.
TEST_F(TextRenderTest, AChangedLabelShowsWhatALabelMadeThatWayShows) {
    Canvas* canvas = UiBuilder::CreateCanvas("Canvas");
    auto make = [&](const std::string& name) {
        Text* text = UiBuilder::CreateText(name, canvas->GetTransform(), "Cần câu và cá lớn ở hồ xanh", 60,
                                           Color::White(), TextAnchor::MiddleCenter, {600, 300});
        // These bounds matter to the cases that turn best fit on; the others keep the size of 60
        // or set their own.
        text->resizeTextMinSize = 20;
        text->resizeTextMaxSize = 90;
        return text;
    };
    // One case: the same change is applied to a label already drawn and to one not drawn yet.
    struct Change {
        const char* what;
        std::function<void(Text&)> apply;
    };
    const Change changes[] = {
        {"string", [](Text& t) { t.text = "Một con cá rất lớn đã cắn câu"; }},
        {"font size", [](Text& t) { t.fontSize = 44; }},
        {"style", [](Text& t) { t.fontStyle = FontStyle::Bold; }},
        {"line spacing", [](Text& t) { t.lineSpacing = 1.6f; }},
        {"overflow", [](Text& t) { t.horizontalOverflow = HorizontalWrapMode::Overflow; }},
        {"truncation", [](Text& t) { t.verticalOverflow = VerticalWrapMode::Overflow; }},
        {"best fit", [](Text& t) { t.resizeTextForBestFit = true; }},
        {"narrower rect",
         [](Text& t) {
             RectTransform::Of(t.GetGameObject())->SetSizeDelta({300, 300});
         }},
        {"lower rect",
         [](Text& t) {
             RectTransform::Of(t.GetGameObject())->SetSizeDelta({600, 80});
         }},
        {"best fit in a lower rect",
         [](Text& t) {
             t.resizeTextForBestFit = true;
             RectTransform::Of(t.GetGameObject())->SetSizeDelta({600, 140});
         }},
        {"best fit bounds",
         [](Text& t) {
             t.resizeTextForBestFit = true;
             t.resizeTextMaxSize = 30;
         }},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.what);
        Text* kept = make("Kept");
        // Drawing before the change gives the kept label a layout that could go stale.
        Frame();
        change.apply(*kept);
        Frame();
        Text* fresh = make("Fresh");
        // The fresh label is changed before its first frame, so it has no earlier layout to reuse.
        change.apply(*fresh);
        // Both labels sit in the same place, so one is hidden while the other is captured.
        kept->GetGameObject()->SetActive(false);
        const PixelBuffer freshFrame = Frame();
        kept->GetGameObject()->SetActive(true);
        fresh->GetGameObject()->SetActive(false);
        const PixelBuffer keptFrame = Frame();
        EXPECT_EQ(kept->CachedLines(), fresh->CachedLines());
        EXPECT_EQ(kept->CachedFontSize(), fresh->CachedFontSize());
        EXPECT_TRUE(keptFrame.Width() == freshFrame.Width() &&
                    std::equal(keptFrame.Data(), keptFrame.Data() + keptFrame.Width() * keptFrame.Height(),
                               freshFrame.Data(), [](Rgba8 a, Rgba8 b) { return a == b; }));
        // Both labels go before the next case, or they would show up in its frames.
        Destroy(kept->GetGameObject());
        Destroy(fresh->GetGameObject());
        Frame();
    }
}

}  // namespace
