#pragma once
#include <cairo.h>

#include <functional>
#include <string>
#include <vector>

namespace artgen {

struct Recipe {
  std::string name;
  int width, height;
  int border;  // nine-slice border in pixels on every side; 0: a plain picture
  std::function<void(cairo_t*, int w, int h)> paint;
};

const std::vector<Recipe>& recipes();

}  // namespace artgen
