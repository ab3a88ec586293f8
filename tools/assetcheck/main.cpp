// assetcheck STREAMING_ASSETS_DIR: names every picture, template and sound the tables name that no
// pack holds; exit status 1 when there is one.
#include "asset_check.h"
#include "streaming_assets_check_main.h"

int main(int argc, char** argv) {
  return runStreamingAssetsCheck(argc, argv, "assetcheck", assetcheck::checkStreamingAssets);
}
