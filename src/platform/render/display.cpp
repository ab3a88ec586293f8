/*
 * Opens the output that frames are drawn to and keeps its renderer and texture cache matched to
 * it. Construction takes one of two paths: headless, a software renderer over a surface in memory;
 * otherwise a window with an accelerated renderer, or a software one when that cannot be made.
 * Later calls branch on window_, which stays null for a headless display: resizing there replaces
 * surface, renderer and textures, while a window keeps its renderer and is only asked to change.
 * An event watch notes when the window must be drawn again, and takePictureLost hands that note
 * over and clears it.
 */
#include "platform/render/display.h"

#include <algorithm>
#include <stdexcept>
#include <string_view>
#include <utility>

#include "platform/log.h"

namespace engine {

namespace {
Display* gCurrent = nullptr;

// What a headless display offers: the common sizes a player's screen has.
constexpr Display::Size kHeadlessSizes[] = {{2560, 1440}, {1920, 1080}, {1600, 900}, {1366, 768}, {1280, 720}};
constexpr Display::Size kHeadlessDesktop{1920, 1080};

[[noreturn]] void fail(const std::string& what) {
  throw std::runtime_error("display: " + what + ": " + SDL_GetError());
}

Display::Size fittedToScreen(Display::Size wanted) {
  // The dummy driver's window stands on no screen: its made-up display bounds nothing.
  if (const char* driver = SDL_GetCurrentVideoDriver(); driver && std::string_view(driver) == "dummy") return wanted;
  SDL_Rect usable{};
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.w <= 0 || usable.h <= 0) return wanted;
  // One factor for both sides keeps the shape, and the 1.0 means a window is only ever shrunk. A
  // 2560x1440 request on a usable area of 1280x1000 gives factors 0.5 and 0.69, so the window
  // opens at 1280x720.
  const double scale = std::min({1.0, static_cast<double>(usable.w) / wanted.width,
                                 static_cast<double>(usable.h) / wanted.height});
  return {std::max(64, static_cast<int>(wanted.width * scale)), std::max(64, static_cast<int>(wanted.height * scale))};
}
}  // namespace

SurfacePtr makeSurface(int width, int height) {
  SDL_Surface* s =
      SDL_CreateRGBSurfaceWithFormat(0, std::max(1, width), std::max(1, height), 32, SDL_PIXELFORMAT_RGBA32);
  // The deleter set below travels with the pointer, so whoever holds the surface last frees it.
  if (!s) fail("cannot make a " + std::to_string(width) + "×" + std::to_string(height) + " surface");
  return SurfacePtr(s, SDL_FreeSurface);
}

Display* Display::current() { return gCurrent; }

Display::Display(Options options) {
  gCurrent = this;
  if (options.headless) {
    openHeadless(options.width, options.height);
    return;
  }
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) fail("cannot start the video system");
  const Size wanted{options.width, options.height};
  const Size start = options.fitScreen ? fittedToScreen(wanted) : wanted;
  window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, start.width,
                             start.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window_) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    fail("cannot open a window");
  }
  renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
  if (!renderer_) {
    // Copied before the cleanup calls, since they may replace SDL's error text.
    const std::string reason = SDL_GetError();
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    throw std::runtime_error("display: cannot make a renderer for the window: " + reason);
  }
  textures_ = std::make_unique<TextureCache>(renderer_);
  SDL_AddEventWatch(&Display::watchWindow, this);
}

Display::~Display() {
  // A display opened later may have taken over as the current one; its entry is then left alone.
  if (gCurrent == this) gCurrent = nullptr;
  closeRenderer();
  if (window_) {
    // The watch holds a raw pointer to this display and reads window_, so it goes before the
    // window does, removed with the same function and pointer it was added with.
    SDL_DelEventWatch(&Display::watchWindow, this);
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }
}

void Display::openHeadless(int width, int height) {
  // The renderer draws into this surface's memory. When resizing, closeRenderer must have run
  // first, because this assignment lets go of the old surface.
  surface_ = makeSurface(width, height);
  renderer_ = SDL_CreateSoftwareRenderer(surface_.get());
  if (!renderer_) fail("cannot make a software renderer");
  textures_ = std::make_unique<TextureCache>(renderer_);
}

void Display::closeRenderer() {
  textures_.reset();  // textures go before their renderer
  if (renderer_) SDL_DestroyRenderer(renderer_);
  renderer_ = nullptr;
}

int Display::width() const {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  return w;
}

int Display::height() const {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  return h;
}

void Display::resize(int width, int height) {
  if (window_) {
    SDL_SetWindowSize(window_, width, height);
    return;
  }
  closeRenderer();
  openHeadless(width, height);
}

void Display::setFullscreen(bool fullscreen) {
  // Without a window the test stops at window_, so a headless display only remembers the flag.
  // When SDL refuses, the flag keeps its former value.
  if (window_ && SDL_SetWindowFullscreen(window_, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
    Log::error(std::string("display: cannot switch fullscreen ") + (fullscreen ? "on" : "off") + ": " + SDL_GetError());
    return;
  }
  fullscreen_ = fullscreen;
}

void Display::setMode(Mode mode, Size size) {
  if (!window_) {
    const Size surface = mode == Mode::Borderless ? kHeadlessDesktop : size;
    if (surface.width > 0 && surface.height > 0) resize(surface.width, surface.height);
    fullscreen_ = mode != Mode::Windowed;
    return;
  }
  Uint32 flags = 0;
  if (mode == Mode::Borderless) flags = SDL_WINDOW_FULLSCREEN_DESKTOP;
  if (mode == Mode::Fullscreen && size.width > 0 && size.height > 0) {
    // Zero format and refresh rate leave both to SDL. The mode found is set on the window before
    // the switch below, which uses it for SDL_WINDOW_FULLSCREEN.
    SDL_DisplayMode wanted{0, size.width, size.height, 0, nullptr}, closest{};
    if (SDL_GetClosestDisplayMode(SDL_GetWindowDisplayIndex(window_), &wanted, &closest) &&
        SDL_SetWindowDisplayMode(window_, &closest) == 0)
      flags = SDL_WINDOW_FULLSCREEN;
    else
      Log::error("display: no full-screen mode near " + std::to_string(size.width) + "x" + std::to_string(size.height) +
                 ": " + SDL_GetError());
  }
  // Full screen without a given size, or with no mode that could be set, falls back to covering
  // the desktop.
  if (mode == Mode::Fullscreen && !flags) flags = SDL_WINDOW_FULLSCREEN_DESKTOP;
  if (SDL_SetWindowFullscreen(window_, flags) != 0) {
    Log::error(std::string("display: cannot change the window's mode: ") + SDL_GetError());
    return;
  }
  fullscreen_ = flags != 0;
  // The size is set last, once the window has left full screen, so that it applies to the windowed
  // state.
  if (mode == Mode::Windowed && size.width > 0 && size.height > 0) SDL_SetWindowSize(window_, size.width, size.height);
}

std::vector<Display::Size> Display::offeredSizes() const {
  if (!window_) return {std::begin(kHeadlessSizes), std::end(kHeadlessSizes)};
  std::vector<Size> sizes;
  const int index = SDL_GetWindowDisplayIndex(window_);
  for (int i = 0, n = SDL_GetNumDisplayModes(index); i < n; ++i) {
    SDL_DisplayMode mode{};
    if (SDL_GetDisplayMode(index, i, &mode) != 0) continue;
    const Size size{mode.w, mode.h};
    // A display lists the same size once per refresh rate and format: 1920x1080 at 60 and at 144
    // Hz becomes one entry. If SDL cannot count the modes, n is negative and the list stays empty.
    if (std::find(sizes.begin(), sizes.end(), size) == sizes.end()) sizes.push_back(size);
  }
  std::sort(sizes.begin(), sizes.end(),
            [](Size a, Size b) { return a.width != b.width ? a.width > b.width : a.height > b.height; });
  return sizes;
}

Display::Size Display::desktopSize() const {
  if (!window_) return kHeadlessDesktop;
  SDL_DisplayMode mode{};
  if (SDL_GetDesktopDisplayMode(SDL_GetWindowDisplayIndex(window_), &mode) != 0) return {width(), height()};
  return {mode.w, mode.h};
}

void Display::present() { SDL_RenderPresent(renderer_); }

int Display::watchWindow(void* display, SDL_Event* event) {
  auto& self = *static_cast<Display*>(display);
  if (event->type == SDL_WINDOWEVENT && event->window.windowID == SDL_GetWindowID(self.window_)) {
    switch (event->window.event) {
      case SDL_WINDOWEVENT_EXPOSED:
      case SDL_WINDOWEVENT_SHOWN:
      case SDL_WINDOWEVENT_RESTORED:
      case SDL_WINDOWEVENT_SIZE_CHANGED:
        self.pictureLost_ = true;
        break;
      default:
        break;
    }
  }
  // SDL ignores what an event watch returns, so this does not filter the event.
  return 1;
}

void Display::setVsync(bool on) {
  // vsync_ starts true because the window's renderer is created with SDL_RENDERER_PRESENTVSYNC.
  if (!window_ || on == vsync_) return;
  vsync_ = on;
  if (SDL_RenderSetVSync(renderer_, on ? 1 : 0) != 0)
    Log::error(std::string("display: cannot switch waiting for the display ") + (on ? "on" : "off") + ": " +
               SDL_GetError());
}

bool Display::takePictureLost() { return std::exchange(pictureLost_, false); }

}  // namespace engine
