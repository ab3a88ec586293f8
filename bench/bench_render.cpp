// Drawing figures: a busy interface frame of 2,000 objects (200 texts) on the software renderer at
// 1920×1080, the draw-order walk alone, and one cached text.
#include <benchmark/benchmark.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "platform/app.h"
#include "platform/render/camera.h"
#include "platform/render/render_context.h"
#include "platform/render/render_service.h"
#include "platform/scene/stage.h"
#include "platform/ui/canvas.h"
#include "platform/ui/draw_order.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace {

using engine::GameObject;

std::shared_ptr<const engine::FontFace> bodyFont() {
  static const auto face = [] {
    std::ifstream in("/usr/share/fonts/truetype/wqy/wqy-microhei.ttc", std::ios::binary);
    auto bytes = std::make_shared<std::vector<std::uint8_t>>(std::istreambuf_iterator<char>(in),
                                                             std::istreambuf_iterator<char>());
    return std::make_shared<const engine::FontFace>(engine::FontFace{"wqy-microhei.ttc", bytes});
  }();
  return face;
}

// A picture with soft edges (so it blends) or fully opaque.
std::shared_ptr<engine::Sprite> sprite(int w, int h, bool soft, float border = 0) {
  engine::SurfacePtr s = engine::makeSurface(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      auto* p = static_cast<std::uint8_t*>(s->pixels) + y * s->pitch + 4 * x;
      const int edge = std::min(std::min(x, w - 1 - x), std::min(y, h - 1 - y));
      p[0] = static_cast<std::uint8_t>(40 + 200 * x / w);
      p[1] = static_cast<std::uint8_t>(60 + 150 * y / h);
      p[2] = 140;
      p[3] = soft && edge < 3 ? static_cast<std::uint8_t>(80 * edge) : 255;
    }
  auto out = std::make_shared<engine::Sprite>();
  out->pixels = s;
  out->rect = {0, 0, static_cast<float>(w), static_cast<float>(h)};
  out->borderLeft = out->borderRight = out->borderTop = out->borderBottom = border;
  return out;
}

GameObject* place(const std::string& name, GameObject* parent, float x, float y, float w, float h) {
  GameObject* o = GameObject::create(name, parent, GameObject::Kind::Interface);
  auto& r = *o->rectTransform();
  r.anchorMin = r.anchorMax = r.pivot = {0, 1};
  r.anchoredPosition = {x, -y};
  r.sizeDelta = {w, h};
  return o;
}

// A headless 1920×1080 stage: a full-screen background and a 20 × 10 grid of cells, each a container
// with a sliced frame, an icon, a text, three badges and three empty holders: 2,001 objects. The
// background, icons and badges are drawn at their own pixel size, as the game's pictures are made;
// the frames stretch.
struct BusyScreen {
  engine::App app;
  engine::Stage& stage = engine::Stage::install(app);
  engine::RenderService& render = stage.addService(std::make_unique<engine::RenderService>(
      stage, std::make_unique<engine::Display>(engine::Display::Options{true, 1920, 1080})));
  std::vector<engine::Text*> texts;

  BusyScreen() {
    GameObject::create("camera")->AddComponent<engine::Camera>();
    GameObject* canvas = GameObject::create("canvas", nullptr, GameObject::Kind::Interface);
    canvas->AddComponent<engine::Canvas>()->screenSpace = true;
    place("background", canvas, 0, 0, 1920, 1080)->AddComponent<engine::Image>()->sprite = sprite(1920, 1080, false);
    const auto frame = sprite(48, 48, true, 12), icon = sprite(48, 48, true), badge = sprite(16, 16, true);
    for (int i = 0; i < 200; ++i) {
      GameObject* cell = place("cell", canvas, 96.0f * (i % 20), 108.0f * (i / 20), 96, 108);
      auto* f = place("frame", cell, 3, 4, 90, 100)->AddComponent<engine::Image>();
      f->sprite = frame;
      f->imageType = engine::Image::Type::Sliced;
      place("icon", cell, 24, 12, 48, 48)->AddComponent<engine::Image>()->sprite = icon;
      auto* t = place("label", cell, 6, 64, 84, 30)->AddComponent<engine::Text>();
      t->font = bodyFont();
      t->fontSize = 20;
      t->alignment = engine::TextAnchor::MiddleCenter;
      t->text = "灵石 +" + std::to_string(i);
      texts.push_back(t);
      for (int b = 0; b < 3; ++b) {
        place("badge", cell, 8.0f + 28 * b, 90, 16, 16)->AddComponent<engine::Image>()->sprite = badge;
        place("holder", cell, 0, 0, 10, 10);
      }
    }
    app.runFrame();  // fit, rasterise the texts, make the textures
  }
};

void BM_CollectDrawOrder(benchmark::State& state) {
  BusyScreen screen;
  std::size_t items = 0;
  for (auto _ : state) items = engine::collectDrawOrder(screen.stage).size();
  state.counters["drawn"] = static_cast<double>(items);
}
BENCHMARK(BM_CollectDrawOrder)->Unit(benchmark::kMicrosecond);

// Collect, draw and present one frame of the busy screen on the software renderer.
void BM_SoftwareFrame1080p(benchmark::State& state) {
  BusyScreen screen;
  for (auto _ : state) screen.render.render();
}
BENCHMARK(BM_SoftwareFrame1080p)->Unit(benchmark::kMillisecond);

// One text whose lines are shaped, rasterised and uploaded already: placing and copying it.
void BM_DrawCachedText(benchmark::State& state) {
  BusyScreen screen;
  engine::Display& display = screen.render.display();
  engine::RenderContext context(display.renderer(), display.surface(), display.textures(),
                                engine::Camera::main()->worldToScreenMatrix(), 0);
  const engine::Text& text = *screen.texts.front();
  for (auto _ : state) {
    text.draw(context);
    SDL_RenderFlush(display.renderer());
  }
}
BENCHMARK(BM_DrawCachedText)->Unit(benchmark::kMicrosecond);

}  // namespace
