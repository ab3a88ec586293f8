// glyphcheck STREAMING_ASSETS_DIR: names every character the game's texts use that their fonts
// cannot draw; exit status 1 when there is one.
#include <iostream>

#include "glyph_check.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: glyphcheck STREAMING_ASSETS_DIR\n";
    return 2;
  }
  const auto problems = glyphcheck::checkStreamingAssets(argv[1]);
  for (const auto& problem : problems) std::cerr << "glyphcheck: " << problem << '\n';
  return problems.empty() ? 0 : 1;
}
