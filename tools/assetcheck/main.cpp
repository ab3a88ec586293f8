// assetcheck STREAMING_ASSETS_DIR: names every picture, template and sound the tables name that no
// pack holds; exit status 1 when there is one.
#include <iostream>

#include "asset_check.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: assetcheck STREAMING_ASSETS_DIR\n";
    return 2;
  }
  const auto problems = assetcheck::checkStreamingAssets(argv[1]);
  for (const auto& problem : problems) std::cerr << "assetcheck: " << problem << '\n';
  return problems.empty() ? 0 : 1;
}
