#pragma once
// A bar with a number: "value/max" in its text and value / max in its fill, set at once or counted
// up (or down) over a time in whole steps.
#include "platform/scene/game_object.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

class TweenBar : public engine::Cloneable<TweenBar> {
 public:
  engine::Ref<engine::Image> fillBar;
  engine::Ref<engine::Text> text;

  // Shows value "/" max and fills value / max (empty for a max of 0 or less).
  void setData(int value, int max);
  // Shows `from` now, then the integer part of the value passed so far on every frame, and
  // exactly `to` once `time` seconds have passed (at once for a time of 0 or less).
  void setDataTween(int from, int max, int to, float time);

  void remapReferences(const engine::CloneMap& copies) override {
    copies.remap(fillBar);
    copies.remap(text);
  }

 protected:
  void Update() override;

 private:
  struct Tween {
    int from = 0, max = 0, to = 0;
    float time = 0;
    double elapsed = 0;
  };
  Tween tween_;
  bool tweening_ = false;
};
