// glyphcheck STREAMING_ASSETS_DIR: names every character the game's texts use that their fonts
// cannot draw; exit status 1 when there is one.
#include "glyph_check.h"
#include "streaming_assets_check_main.h"

int main(int argc, char** argv) {
  return runStreamingAssetsCheck(argc, argv, "glyphcheck", glyphcheck::checkStreamingAssets);
}
