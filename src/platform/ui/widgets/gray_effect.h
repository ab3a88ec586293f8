#pragma once
// Draws its object's graphic in grey levels, at full colour (white tint), while it is enabled; the
// engine's grey material stands in for a vertex-colour effect. Turned off, the graphic's own
// material and colour come back.
#include "platform/scene/component.h"
#include "platform/ui/renderable.h"

namespace engine {

class GrayEffect : public Cloneable<GrayEffect> {
 protected:
  void OnEnable() override {
    Graphic* graphic = GetComponent<Graphic>();
    if (!graphic) return;
    saved_ = {graphic->material.mode, graphic->color};
    graphic->material.mode = Material::Mode::Grey;
    graphic->color = Color{1, 1, 1, graphic->color.a};
  }
  void OnDisable() override {
    Graphic* graphic = GetComponent<Graphic>();
    if (!graphic) return;
    graphic->material.mode = saved_.mode;
    graphic->color = saved_.color;
  }

 private:
  struct Saved {
    Material::Mode mode = Material::Mode::Normal;
    Color color;
  };
  Saved saved_;
};

}  // namespace engine
