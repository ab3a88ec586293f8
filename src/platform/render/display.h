#pragma once
// Where frames go: a resizable window with a hardware renderer (vsync), or, headless, a software
// renderer drawing into an RGBA surface in memory. Headless displays never touch the video system,
// so they work on machines without a screen.
#include <SDL.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/render/sprite.h"
#include "platform/render/texture_cache.h"

namespace engine {

class Display {
 public:
  struct Options {
    bool headless = true;
    int width = 1920;  // the window's (or surface's) starting size in pixels
    int height = 1080;
    std::string title = "云峰问道";
    // A window asked larger than the screen it opens on would open cut off (its title bar out of
    // reach): with this it shrinks, keeping its shape, to the screen's usable part.
    bool fitScreen = false;
  };

  // Throws std::runtime_error naming the reason when no window or renderer can be made.
  explicit Display(Options options);
  ~Display();
  Display(const Display&) = delete;
  Display& operator=(const Display&) = delete;

  // The display of the running game, or null when none is open.
  static Display* current();

  bool headless() const { return !window_; }
  SDL_Renderer* renderer() const { return renderer_; }
  TextureCache& textures() { return *textures_; }
  SDL_Window* window() const { return window_; }
  // The surface a headless display draws into; null with a window.
  SDL_Surface* surface() const { return surface_.get(); }

  // The drawing size in pixels (a window's may differ from its size in screen points).
  int width() const;
  int height() const;
  // A window asks for the new size; a headless display makes a new surface (and renderer).
  void resize(int width, int height);

  void setFullscreen(bool fullscreen);
  bool fullscreen() const { return fullscreen_; }

  enum class Mode { Windowed, Borderless, Fullscreen };
  struct Size {
    int width = 0;
    int height = 0;
    friend bool operator==(const Size&, const Size&) = default;
  };
  // Windowed at `size` (a zero side: as it is), borderless over the whole desktop, or full screen
  // in the display's mode nearest `size`. A headless display takes the size as its surface's.
  void setMode(Mode mode, Size size);
  // The sizes the display's modes offer, largest first, each once; headless, a fixed list of the
  // common sizes from 1280x720 up.
  std::vector<Size> offeredSizes() const;
  // The desktop's size (headless: 1920x1080).
  Size desktopSize() const;

  void present();
  // Whether presenting waits for the display's next refresh (a window only; on by default).
  void setVsync(bool on);
  // Whether the window system lost the window's picture (uncovered, resized, restored) since the
  // last call, so that the next frame must be drawn even when it shows the same.
  bool takePictureLost();

 private:
  static int watchWindow(void* display, SDL_Event* event);

  void openHeadless(int width, int height);
  void closeRenderer();

  SDL_Window* window_ = nullptr;
  SurfacePtr surface_;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<TextureCache> textures_;
  bool fullscreen_ = false;
  bool pictureLost_ = false;
  bool vsync_ = true;
};

// An RGBA32 surface of the given size, or a thrown std::runtime_error.
SurfacePtr makeSurface(int width, int height);

}  // namespace engine
