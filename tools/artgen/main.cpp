// Draws the game's interface art from code, so that no picture is committed: each recipe paints one
// sprite with cairo and writes art/<name>.png (plus art/<name>.json when it has nine-slice borders).
// usage: artgen OUT_PACK_DIR RECIPE...   (no recipes: every recipe)
#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "recipes.h"

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: artgen OUT_PACK_DIR [RECIPE...]\n");
    return 2;
  }
  const std::filesystem::path art = std::filesystem::path(argv[1]) / "art";
  std::filesystem::create_directories(art);
  std::vector<std::string> wanted(argv + 2, argv + argc);
  int made = 0;
  for (const auto& r : artgen::recipes()) {
    if (!wanted.empty() && std::find(wanted.begin(), wanted.end(), r.name) == wanted.end()) continue;
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, r.width, r.height);
    cairo_t* cr = cairo_create(surface);
    r.paint(cr, r.width, r.height);
    cairo_destroy(cr);
    const auto png = art / (r.name + ".png");
    const cairo_status_t status = cairo_surface_write_to_png(surface, png.c_str());
    cairo_surface_destroy(surface);
    if (status != CAIRO_STATUS_SUCCESS) {
      std::fprintf(stderr, "artgen: cannot write %s: %s\n", png.c_str(), cairo_status_to_string(status));
      return 1;
    }
    if (r.border > 0) {
      std::ofstream(art / (r.name + ".json"))
          << "{\"border\": [" << r.border << ", " << r.border << ", " << r.border << ", " << r.border << "]}\n";
    }
    ++made;
  }
  if (!wanted.empty() && made != static_cast<int>(wanted.size())) {
    std::fprintf(stderr, "artgen: unknown recipe among the ones asked for\n");
    return 1;
  }
  return 0;
}
