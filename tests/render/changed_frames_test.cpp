// The render service draws a frame only when it would show something else than the frame on the
// screen: each kind of change draws once, a frame that shows the same draws nothing.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/text.h"
#include "render_fixture.h"

namespace {

using rendertest::Box;
using rendertest::kRed;
using rendertest::kGreen;
using rendertest::pixelAt;

// The constructor runs one frame, so the red tile is already on the screen before a test starts
// counting.
struct ChangedFrames : rendertest::RenderFixture {
  ChangedFrames() {
    image = addImage("tile", {100, 100, 200, 100}, {1, 0, 0, 1});
    // A plain white sprite lets the image's own colour come through unchanged, so a pixel of the
    // tile reads as exactly red or green.
    image->sprite = rendertest::paintedSprite(4, 4, [](int, int) { return rendertest::kWhite; });
    app.runFrame();
  }
  // Frames drawn by the next frame.
  std::int64_t drawnBy(const std::function<void()>& change) {
    // Reads the counter before the change, so the result is only what this one frame added: 0 or
    // 1.
    const std::int64_t before = render->framesDrawn();
    change();
    app.runFrame();
    return render->framesDrawn() - before;
  }
  engine::Text* addLine(const std::string& words) {
    auto* text = uiObject("line", {0, 0, 400, 60})->AddComponent<engine::Text>();
    const char* path = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    std::ifstream file(path, std::ios::binary);
    auto bytes = std::make_shared<std::vector<std::uint8_t>>(std::istreambuf_iterator<char>(file),
                                                             std::istreambuf_iterator<char>());
    // The font shares ownership of the bytes, which therefore outlive this function.
    text->font = std::make_shared<engine::FontFace>(engine::FontFace{"DejaVuSans.ttf", bytes});
    text->fontSize = 30;
    text->text = words;
    return text;
  }
  engine::Image* image = nullptr;
  engine::Text* line = nullptr;
};

TEST_F(ChangedFrames, EachChangeDrawsOneFrameAndAStillFrameNone) {
  struct Case {
    std::string what;
    std::function<void()> change;
  };
  // The order matters, because all cases act on one fixture: the object is hidden before it is
  // shown again, and "other words" needs the line that the case before it stored. The lambdas
  // capture by reference, so that pointer is read only when the case runs.
  const Case cases[] = {
      {"nothing", [] {}},
      {"a colour", [&] { image->color = {0, 1, 0, 1}; }},
      {"a place", [&] { image->gameObject().rectTransform()->anchoredPosition = {300, -100}; }},
      {"a size", [&] { image->gameObject().rectTransform()->sizeDelta = {50, 50}; }},
      {"a new picture", [&] { image->sprite = rendertest::paintedSprite(4, 4, [](int, int) { return kGreen; }); }},
      {"the camera's background", [&] { camera->backgroundColor = {0, 0, 1, 1}; }},
      {"a hidden object", [&] { image->gameObject().SetActive(false); }},
      {"a shown object", [&] { image->gameObject().SetActive(true); }},
      {"a line of text", [&] { line = addLine("still"); }},
      {"other words", [&] { line->text = "moved"; }},
      {"the display's size", [&] { render->display().resize(1280, 720); }},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(drawnBy(c.change), c.what == "nothing" ? 0 : 1) << c.what;
    // A second frame without a change must add nothing; a change that stayed marked as pending
    // would be counted here.
    EXPECT_EQ(drawnBy([] {}), 0) << "the frame after " << c.what;
  }
}

TEST_F(ChangedFrames, AnUndrawnFrameLeavesTheLastPictureOnTheScreen) {
  // Nothing changed since the constructor's frame, so this one is skipped and the surface must
  // still hold the red tile.
  app.runFrame();
  EXPECT_FALSE(render->drewFrame());
  EXPECT_EQ(pixelAt(*render->display().surface(), 150, 150), kRed);
  image->color = {0, 1, 0, 1};
  app.runFrame();
  EXPECT_TRUE(render->drewFrame());
  EXPECT_EQ(pixelAt(*render->display().surface(), 150, 150), kGreen);
}

}  // namespace
