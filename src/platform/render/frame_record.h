#pragma once
// What a frame would put on the screen, written down in drawing order: the clear colour, then each
// draw's picture, placement, colour and clip as the renderer would receive them. Two frames with
// equal records show the same pixels, so a window whose frame did not change need not be drawn.
// The record holds the pictures it names, so a freed picture's address cannot pass for a new one.
#include <cstddef>
#include <span>
#include <vector>

#include "platform/math.h"
#include "platform/render/sprite.h"

namespace engine {

class FrameRecord {
 public:
  void clear() {
    numbers_.clear();
    pictures_.clear();
  }
  void add(float value) { numbers_.push_back(value); }
  void add(std::span<const float> values) { numbers_.insert(numbers_.end(), values.begin(), values.end()); }
  void add(const Affine2D& m) { add({m.a, m.b, m.c, m.d, m.tx, m.ty}); }
  void add(const Rect& r) { add({r.x, r.y, r.width, r.height}); }
  void add(const Color& c) { add({c.r, c.g, c.b, c.a}); }
  void add(std::initializer_list<float> values) { numbers_.insert(numbers_.end(), values); }
  // The picture drawn, or none for a plain fill.
  void addPicture(const SurfacePtr& pixels) { pictures_.push_back(pixels); }

  bool empty() const { return numbers_.empty() && pictures_.empty(); }
  friend bool operator==(const FrameRecord&, const FrameRecord&) = default;

 private:
  std::vector<float> numbers_;
  std::vector<SurfacePtr> pictures_;
};

}  // namespace engine
