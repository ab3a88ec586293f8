#pragma once
// A row of marks (stars, pips) of which the first `lvl` children show and the rest hide.
#include "platform/scene/component.h"

namespace engine {

class StarGroup : public Cloneable<StarGroup> {
 public:
  int lvl() const { return lvl_; }
  void setLvl(int lvl);
  // For templates: the level shown once the widget is created.
  void setInitialLvl(int lvl) { lvl_ = lvl; }

 protected:
  void Awake() override { setLvl(lvl_); }

 private:
  int lvl_ = 0;
};

}  // namespace engine
