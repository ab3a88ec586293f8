#pragma once
// A headless stage drawn by the render service: a camera at the origin and a root interface canvas,
// fitted to a 1920×1080 display unless told otherwise. Interface objects are placed by their
// top-left corner on the canvas, y downwards, so at 1920×1080 canvas units are screen pixels.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/app.h"
#include "platform/render/camera.h"
#include "platform/render/render_service.h"
#include "platform/render/sprite.h"
#include "platform/scene/game_object.h"
#include "platform/scene/stage.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"

namespace rendertest {

struct Rgba {
  std::uint8_t r = 0, g = 0, b = 0, a = 255;
  friend bool operator==(Rgba, Rgba) = default;
  friend std::ostream& operator<<(std::ostream& os, Rgba c) {
    return os << "(" << int(c.r) << "," << int(c.g) << "," << int(c.b) << "," << int(c.a) << ")";
  }
};

inline constexpr Rgba kBlack{0, 0, 0, 255};
inline constexpr Rgba kRed{255, 0, 0, 255};
inline constexpr Rgba kGreen{0, 255, 0, 255};
inline constexpr Rgba kBlue{0, 0, 255, 255};
inline constexpr Rgba kWhite{255, 255, 255, 255};

inline Rgba pixelAt(const SDL_Surface& s, int x, int y) {
  EXPECT_EQ(s.format->format, static_cast<Uint32>(SDL_PIXELFORMAT_RGBA32));
  const auto* p = static_cast<const std::uint8_t*>(s.pixels) + static_cast<std::ptrdiff_t>(y) * s.pitch + 4 * x;
  return {p[0], p[1], p[2], p[3]};
}

// A sprite of w × h pixels coloured by `paint(x, y)`, x and y from the top-left.
inline std::shared_ptr<engine::Sprite> paintedSprite(int w, int h, const std::function<Rgba(int, int)>& paint) {
  engine::SurfacePtr surface = engine::makeSurface(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const Rgba c = paint(x, y);
      auto* p = static_cast<std::uint8_t*>(surface->pixels) + static_cast<std::ptrdiff_t>(y) * surface->pitch + 4 * x;
      p[0] = c.r, p[1] = c.g, p[2] = c.b, p[3] = c.a;
    }
  auto sprite = std::make_shared<engine::Sprite>();
  sprite->name = "painted";
  sprite->pixels = surface;
  sprite->rect = {0, 0, static_cast<float>(w), static_cast<float>(h)};
  return sprite;
}

// The local rectangle of an interface object on the canvas: top-left corner and size, y downwards.
struct Box {
  float x, y, width, height;
};

inline void placeOnCanvas(engine::GameObject& object, Box box) {
  engine::RectTransform& r = *object.rectTransform();
  r.anchorMin = r.anchorMax = r.pivot = {0, 1};
  r.anchoredPosition = {box.x, -box.y};
  r.sizeDelta = {box.width, box.height};
}

struct RenderFixture : ::testing::Test {
  explicit RenderFixture(int width = 1920, int height = 1080) {
    auto display = std::make_unique<engine::Display>(engine::Display::Options{true, width, height});
    render = &stage.addService(std::make_unique<engine::RenderService>(stage, std::move(display)));
    camera = engine::GameObject::create("camera")->AddComponent<engine::Camera>();
    canvas = engine::GameObject::create("canvas", nullptr, engine::GameObject::Kind::Interface);
    canvas->AddComponent<engine::Canvas>()->screenSpace = true;
    app.runFrame();  // fits the view to the screen
  }

  engine::GameObject* uiObject(const std::string& name, Box box, engine::GameObject* parent = nullptr) {
    auto* object = engine::GameObject::create(name, parent ? parent : canvas, engine::GameObject::Kind::Interface);
    placeOnCanvas(*object, box);
    return object;
  }

  engine::Image* addImage(const std::string& name, Box box, engine::Color color, engine::GameObject* parent = nullptr) {
    auto* image = uiObject(name, box, parent)->AddComponent<engine::Image>();
    image->color = color;
    return image;
  }

  // Runs one frame and returns what the display shows.
  const SDL_Surface& frame() {
    app.runFrame();
    return *render->display().surface();
  }

  engine::App app;
  engine::Stage& stage = engine::Stage::install(app);
  engine::RenderService* render = nullptr;
  engine::Camera* camera = nullptr;
  engine::GameObject* canvas = nullptr;
};

}  // namespace rendertest
