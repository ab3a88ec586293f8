#include "platform/ui/canvas.h"

#include <algorithm>

namespace engine {

namespace {
// Every enabled canvas; a canvas leaves before it is destroyed. screenSpace may be set after the
// canvas was enabled, so it is read when asked.
std::vector<Canvas*>& enabledCanvases() {
  static std::vector<Canvas*> canvases;
  return canvases;
}
}  // namespace

std::vector<Canvas*> Canvas::enabledScreenCanvases() {
  std::vector<Canvas*> screen;
  for (Canvas* canvas : enabledCanvases())
    if (canvas->screenSpace) screen.push_back(canvas);
  return screen;
}

void Canvas::OnEnable() { enabledCanvases().push_back(this); }

void Canvas::OnDisable() { std::erase(enabledCanvases(), this); }

}  // namespace engine
