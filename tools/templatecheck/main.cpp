// templatecheck STREAMING_ASSETS_DIR: builds every template of the packs headless and names each
// template that does not build and each child a view binds that its template lacks; exit status 1
// when there is one.
#include "streaming_assets_check_main.h"
#include "templatecheck/template_check.h"

namespace {
std::vector<std::string> check(const std::string& dir) { return templatecheck::checkStreamingAssets(dir); }
}  // namespace

int main(int argc, char** argv) { return runStreamingAssetsCheck(argc, argv, "templatecheck", check); }
