#pragma once
// Anything drawn: interface graphics on a canvas and sprite renderers of world bodies.
#include <string>

#include "platform/math.h"
#include "platform/scene/component.h"

namespace engine {

class RenderContext;

// Sorting layers, drawn in this order.
int sortingLayerIndex(const std::string& name);  // "Default" 0, "UI" 1, "UI_UP" 2; unknown names 0

struct SortingKey {
  std::string layerName = "Default";
  int order = 0;
};

class Renderable : public Component {
 public:
  // Draws with the context's current alpha and clip (set by the draw walk).
  virtual void draw(RenderContext& context) const = 0;
  // World renderers sort by a key of their own; interface graphics by their canvas (null here).
  virtual const SortingKey* ownSorting() const { return nullptr; }

 protected:
  Renderable() = default;
  Renderable(const Renderable&) = default;
};

// Render modes of interface pictures: a small closed set instead of shader programs.
struct Material {
  enum class Mode { Normal, Grey, SectorFill, Dissolve, GrowFill };
  Mode mode = Mode::Normal;
  // "_percent": SectorFill's filled share, clockwise from the top; GrowFill's share of the picture's
  // size, grown out of its pivot (a chart's sector reaching out from the centre)
  float percent = 1;
  double onEnableTime = 0;   // "_OnEnableTime": when Dissolve started, in game time
  friend bool operator==(const Material&, const Material&) = default;
};

// Base of interface graphics (images, texts). Hit by the pointer inside its rectangle.
class Graphic : public Renderable {
 public:
  Color color;
  bool raycastTarget = true;
  Material material;

  // True when the world point lies inside this graphic's rectangle.
  bool contains(Vector2 worldPoint) const;

 protected:
  Graphic() = default;
  Graphic(const Graphic&) = default;
};

}  // namespace engine
