/*
 * Checks how text is wrapped, measured, aligned, shrunk and drawn, by comparing what the text
 * component reports with widths and line heights taken straight from SDL_ttf and with the pixels
 * of a rendered frame. The rendering tests build a text with addText, set the properties under
 * test, then either query it or draw a frame and take the bounding box of its ink. Each looped
 * case destroys its text before the next one, as they share one canvas and leftover ink would
 * spoil the bounds. The fonts come from fixed system paths, so the expected line breaks depend on
 * those fonts being installed.
 */
#include "platform/ui/text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/log.h"
#include "platform/render/font_cache.h"
#include "render/render_fixture.h"

using engine::Text;
using engine::TextAnchor;
using rendertest::Box;
using rendertest::pixelAt;

namespace {

std::shared_ptr<const engine::FontFace> fontFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  // A path that cannot be opened gives an empty vector here, not an error; a missing font
  // therefore only shows up where the face is first used.
  auto bytes =
      std::make_shared<std::vector<std::uint8_t>>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  // Without a slash rfind gives npos, and npos + 1 wraps to 0, so the whole path becomes the name.
  return std::make_shared<engine::FontFace>(engine::FontFace{path.substr(path.rfind('/') + 1), bytes});
}

const std::shared_ptr<const engine::FontFace>& bodyFont() {
  static const auto face = fontFile("/usr/share/fonts/truetype/wqy/wqy-microhei.ttc");
  return face;
}

const std::shared_ptr<const engine::FontFace>& latinFont() {
  static const auto face = fontFile("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");
  return face;
}

constexpr int kSize = 20;

// Width of s on a single line in the body font at kSize. It is the yardstick for wrapping, so it
// only suits texts left at that size.
int measured(const std::string& s) {
  int w = 0, h = 0;
  TTF_SizeUTF8(engine::FontCache::instance().open(*bodyFont(), kSize), s.c_str(), &w, &h);
  return w;
}

// Bounding box of the pixels that differ from the background, [x0, x1) × [y0, y1).
struct Bounds {
  // The start values are inverted so that the first ink pixel replaces all four through min and
  // max. x1 stays at -1 only when no ink was found, which is what empty() tests.
  int x0 = 1 << 30, y0 = 1 << 30, x1 = -1, y1 = -1;
  bool empty() const { return x1 < 0; }
};

// The right and lower edges are exclusive: a single pixel at (5, 7) gives [5, 6) × [7, 8). The
// comparison covers alpha too, so the background must be opaque black.
Bounds inkBounds(const SDL_Surface& s) {
  Bounds b;
  for (int y = 0; y < s.h; ++y)
    for (int x = 0; x < s.w; ++x)
      if (pixelAt(s, x, y) != rendertest::kBlack) {
        b.x0 = std::min(b.x0, x), b.y0 = std::min(b.y0, y);
        b.x1 = std::max(b.x1, x + 1), b.y1 = std::max(b.y1, y + 1);
      }
  return b;
}

class TextRender : public rendertest::RenderFixture {
 protected:
  // The damaged font test looks for "canvas/title" in the log, so the object's name matters.
  Text* addText(const std::string& content, Box box, int fontSize = kSize) {
    auto* text = uiObject("title", box)->AddComponent<Text>();
    text->font = bodyFont();
    text->fontSize = static_cast<float>(fontSize);
    text->text = content;
    return text;
  }
};

TEST_F(TextRender, WrapsChineseAnywhereButNeverBeforeClosingOrAfterOpeningPunctuation) {
  struct Case {
    std::string text;
    std::string widthOf;  // the wrapping width is this string's width
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      // "道" moves down with its comma rather than let a line start with "，".
      {"云峰问道，问道云峰。", "云峰问道", {"云峰问", "道，问道", "云峰。"}},
      // "「" moves down with what it opens.
      {"他说「问道」吧", "他说「", {"他说", "「问", "道」吧"}},
      // Latin words stay whole, Chinese breaks next to them.
      {"云峰弟子 Lin Feng 今日修得 Sword Qi 三重。",
       "云峰弟子 Lin Fe",
       {"云峰弟子 Lin", "Feng 今日修得", "Sword Qi 三", "重。"}},
      {"Seek the peak", "Seek the pe", {"Seek the", "peak"}},
      // A word wider than the line is cut where it overflows.
      {"Cloudpeak", "Cloud", {"Cloud", "peak"}},
      {"云峰\n问道", "云峰问道", {"云峰", "问道"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // Measuring a string instead of fixing a pixel count ties the wrapping width to the font's own
    // advances.
    const int width = measured(c.widthOf);
    Text* text = addText(c.text, {100, 100, static_cast<float>(width), 400});
    const std::vector<std::string> lines = text->lines();
    EXPECT_EQ(lines, c.lines);
    int widest = 0;
    for (const std::string& line : lines) {
      EXPECT_LE(measured(line), width) << line;
      for (const char* closing : {"，", "。", "」"}) EXPECT_FALSE(line.starts_with(closing)) << line;
      EXPECT_FALSE(line.ends_with("「")) << line;
    }
    // The preferred width ignores wrapping: it is the widest paragraph between explicit newlines.
    // The "\n" added to the text flushes the last paragraph, so "云峰\n问道" measures both halves.
    std::string paragraph;
    for (const char ch : c.text + "\n") {
      if (ch != '\n') {
        paragraph += ch;
        continue;
      }
      widest = std::max(widest, measured(paragraph));
      paragraph.clear();
    }
    const int lineSkip = TTF_FontLineSkip(engine::FontCache::instance().open(*bodyFont(), kSize));
    EXPECT_FLOAT_EQ(text->preferredWidth(), static_cast<float>(widest));
    // The height, unlike the width, counts wrapped lines: three lines take 3 line skips, and 4.5
    // once the spacing is 1.5.
    EXPECT_FLOAT_EQ(text->preferredHeight(), static_cast<float>(lines.size() * lineSkip));
    text->lineSpacing = 1.5f;
    EXPECT_FLOAT_EQ(text->preferredHeight(), static_cast<float>(lines.size() * lineSkip) * 1.5f);
    // With horizontal overflow only explicit newlines break, so "云峰\n问道" still has two lines and
    // the long sentences have one.
    text->horizontalOverflow = engine::HorizontalWrapMode::Overflow;
    EXPECT_EQ(text->lines().size(), static_cast<std::size_t>(std::count(c.text.begin(), c.text.end(), '\n') + 1));
    engine::Destroy(&text->gameObject());
    app.runFrame();
  }
}

TEST_F(TextRender, DrawsTintedInsideItsRectangleWhereItsAlignmentPutsIt) {
  struct Case {
    TextAnchor alignment;
    int column, row;  // 0 left / upper, 1 centre / middle, 2 right / lower
  };
  const Case cases[] = {{TextAnchor::UpperLeft, 0, 0},
                        {TextAnchor::MiddleCenter, 1, 1},
                        {TextAnchor::LowerRight, 2, 2},
                        {TextAnchor::UpperRight, 2, 0},
                        {TextAnchor::LowerLeft, 0, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.alignment));
    Text* text = addText("云峰问道", {100, 100, 400, 200}, 40);
    text->alignment = c.alignment;
    text->color = {1, 0, 0, 1};
    const SDL_Surface& s = frame();
    const Bounds b = inkBounds(s);
    ASSERT_FALSE(b.empty());
    EXPECT_GE(b.x0, 100);
    EXPECT_LE(b.x1, 500);
    EXPECT_GE(b.y0, 100);
    EXPECT_LE(b.y1, 300);
    // How far the ink sits from where the alignment puts it: its near side, or its centre.
    auto offAlignment = [](int place, int lo, int hi, int inkLo, int inkHi) {
      // The sums are compared before halving: ink from 250 to 352 in a box from 100 to 500 is |602
      // − 600| / 2 = 1 off centre. For the sides a negative result would pass unnoticed, which is
      // why the ink is first checked to lie inside the box.
      return place == 0 ? inkLo - lo : place == 2 ? hi - inkHi : std::abs(inkLo + inkHi - (lo + hi)) / 2;
    };
    const int slack = 12;  // glyph side bearings and the font's space above and below the ink
    EXPECT_LE(offAlignment(c.column, 100, 500, b.x0, b.x1), c.column == 1 ? 2 : slack);
    EXPECT_LE(offAlignment(c.row, 100, 300, b.y0, b.y1), c.row == 1 ? 6 : slack);
    int strongest = 0;
    for (int y = b.y0; y < b.y1; ++y)
      for (int x = b.x0; x < b.x1; ++x) {
        const rendertest::Rgba p = pixelAt(s, x, y);
        // A pure red tint leaves no green or blue even on the half-covered edges of a glyph,
        // because those blend with black.
        EXPECT_EQ(p.g + p.b, 0) << "untinted at " << x << "," << y;
        strongest = std::max(strongest, int(p.r));
      }
    // At least one pixel must be almost fully covered, or a faint, barely drawn text would pass.
    EXPECT_GE(strongest, 250);
    // No frame is run here, so the next case's frame must already be drawn without this text.
    engine::Destroy(&text->gameObject());
  }
}

TEST_F(TextRender, LinesBeyondTheRectangleAreCutUnlessVerticalOverflowIsAllowed) {
  const int lineSkip = TTF_FontLineSkip(engine::FontCache::instance().open(*bodyFont(), kSize));
  // The same glyph is used on every line, so the lower edge of the ink moves by exactly one line
  // skip per line.
  Text* text = addText("一", {100, 100, 200, lineSkip * 2.5f});
  const int oneLine = inkBounds(frame()).y1;
  text->text = "一\n一\n一";  // three lines in the height of two and a half
  // The third line would end at 3 line skips, past the 2.5 available, so the last ink belongs to
  // the second line.
  const int truncated = inkBounds(frame()).y1;
  text->verticalOverflow = engine::VerticalWrapMode::Overflow;
  const int overflowing = inkBounds(frame()).y1;
  EXPECT_EQ(truncated, oneLine + lineSkip);
  EXPECT_EQ(overflowing, oneLine + 2 * lineSkip);
}

TEST_F(TextRender, BestFitShrinksToTheLargestSizeAtWhichEveryLineFitsAndNoWordIsCut) {
  const std::string sentence = "Deal 6 damage, once more for each attack card played before it this turn.";
  struct Case {
    const char* what;
    std::string text;
    Box box;
    bool bestFit;
    // Separate flags, since a text can shrink to the minimum size and still not fit.
    bool shrinks, fits;
  };
  for (const Case& c : {
           Case{"fits as it is", "Deal 6 damage.", {0, 0, 300, 60}, true, false, true},
           Case{"a long text in a small box", sentence, {0, 0, 200, 90}, true, true, true},
           Case{"a word wider than the box", "Throat-Sealing", {0, 0, 90, 200}, true, true, true},
           Case{"too much even at the floor", sentence + " " + sentence, {0, 0, 120, 40}, true, true, false},
           Case{"without best fit", sentence, {0, 0, 200, 90}, false, false, false},
       }) {
    Text* text = addText(c.text, c.box, 30);
    text->bestFit = c.bestFit;
    text->minFontSize = 12;
    EXPECT_EQ(text->shownFontSize() < 30, c.shrinks) << c.what << ": " << text->shownFontSize();
    EXPECT_GE(text->shownFontSize(), 12) << c.what;
    EXPECT_EQ(text->fitsRect(), c.fits) << c.what;
    if (c.fits && c.shrinks) {
      // the largest size that fits: one pixel more would not
      const float shown = text->shownFontSize();
      // Best fit has to be off for this probe, or the text would shrink again and fit.
      text->fontSize = shown + 1;
      text->bestFit = false;
      EXPECT_FALSE(text->fitsRect()) << c.what << " at " << shown + 1;
    }
    engine::Destroy(&text->gameObject());
  }
}

// "云" occurs twice in the first text but is expected once, in order of first appearance; the
// newline is not reported although it has no glyph to draw.
TEST(MissingGlyphs, NamesEachCharacterTheFontLacksOnce) {
  struct Case {
    std::shared_ptr<const engine::FontFace> face;
    std::string text;
    std::u32string missing;
  };
  const Case cases[] = {{latinFont(), "Ab 云峰é云\n", U"云峰"}, {bodyFont(), "云峰问道 Ab，。", U""}};
  for (const Case& c : cases) EXPECT_EQ(engine::missingGlyphs(*c.face, c.text), c.missing) << c.text;
}

TEST_F(TextRender, ADamagedFontIsReportedOnceWithTheObjectAndFontNames) {
  // The capture has to exist before the first frame, where the font is first opened.
  engine::Log::Capture log;
  Text* text = addText("云峰", {100, 100, 200, 50});
  const std::string garbage = "this is not a font";
  text->font = std::make_shared<engine::FontFace>(
      engine::FontFace{"broken.ttf", std::make_shared<std::vector<std::uint8_t>>(garbage.begin(), garbage.end())});
  EXPECT_TRUE(inkBounds(frame()).empty());
  // A second frame and a width query use the broken font again; the log must still hold a single
  // error.
  app.runFrame();
  EXPECT_EQ(text->preferredWidth(), 0);
  ASSERT_EQ(log.errors().size(), 1u);
  EXPECT_NE(log.errors()[0].find("canvas/title"), std::string::npos) << log.errors()[0];
  EXPECT_NE(log.errors()[0].find("broken.ttf"), std::string::npos) << log.errors()[0];
  // Asked directly, the glyph check throws instead of logging.
  EXPECT_THROW(engine::missingGlyphs(*text->font, "云"), std::runtime_error);
}

}  // namespace
