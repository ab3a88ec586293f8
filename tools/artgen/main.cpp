// Draws the game's art from code, so that no picture is committed: each recipe paints one
// sprite with cairo and writes art/<name>.png (plus art/<name>.json when it has nine-slice borders).
// usage: artgen OUT_PACK_DIR RECIPE[/KEY=VALUE...][:ASSET]...
// ASSET names the sprite when it differs from the recipe, so that a language pack can hold its own
// drawing under the name the base pack uses and one family recipe can draw many pictures.
#include <cairo.h>
#include <fontconfig/fontconfig.h>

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
  // There is no "every recipe" form: a family recipe draws nothing sensible without its parameters.
  if (argc < 3) {
    std::fprintf(stderr, "usage: artgen OUT_PACK_DIR RECIPE[/KEY=VALUE...][:ASSET]...\n");
    return 2;
  }
  const std::filesystem::path art = std::filesystem::path(argv[1]) / "art";
  std::filesystem::create_directories(art);
  std::vector<std::pair<std::string, artgen::Params>> wanted;  // recipe, what to draw
  try {
    for (int i = 2; i < argc; ++i) wanted.push_back(artgen::parseEntry(argv[i]));
  } catch (const std::exception& e) {
    std::fprintf(stderr, "artgen: %s\n", e.what());
    return 1;
  }
  int made = 0;
  for (const auto& [recipe, params] : wanted) {
    const std::string& asset = params.asset;
    const auto found = std::find_if(artgen::recipes().begin(), artgen::recipes().end(),
                                    [&](const artgen::Recipe& r) { return r.name == recipe; });
    if (found == artgen::recipes().end()) {
      std::fprintf(stderr, "artgen: unknown recipe '%s'\n", recipe.c_str());
      return 1;
    }
    const artgen::Recipe& r = *found;
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, r.width, r.height);
    cairo_t* cr = cairo_create(surface);
    try {
      r.paint(cr, r.width, r.height, params);
    } catch (const std::exception& e) {
      std::fprintf(stderr, "artgen: %s\n", e.what());
      cairo_destroy(cr);
      cairo_surface_destroy(surface);
      return 1;
    }
    cairo_destroy(cr);
    const auto png = art / (asset + ".png");
    const cairo_status_t status = cairo_surface_write_to_png(surface, png.c_str());
    cairo_surface_destroy(surface);
    if (status != CAIRO_STATUS_SUCCESS) {
      std::fprintf(stderr, "artgen: cannot write %s: %s\n", png.c_str(), cairo_status_to_string(status));
      return 1;
    }
    if (!r.sidecar.empty()) {
      std::ofstream(art / (asset + ".json")) << r.sidecar;
    } else if (r.border > 0) {
      std::ofstream(art / (asset + ".json"))
          << "{\"border\": [" << r.border << ", " << r.border << ", " << r.border << ", " << r.border << "]}\n";
    }
    ++made;
  }
  // The seals set text through cairo's font layer: release its caches and fontconfig's, so that the
  // tool ends with nothing left allocated.
  cairo_debug_reset_static_data();
  FcFini();
  return made == static_cast<int>(wanted.size()) ? 0 : 1;
}
