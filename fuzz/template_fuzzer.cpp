// The template builder over any template text, named "fuzz", with the built packs for every other
// name it includes and every asset it names. Whatever is wrong with it must be a TemplateError;
// the tree that was built must go without a trace. The tree is built and awoken, never started:
// the boot's behaviours would start the game.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <string_view>
#include <vector>

#include "app/engine_setup.h"
#include "fuzz_game.h"
#include "platform/log.h"
#include "platform/pack/pack_resolver.h"
#include "platform/scene/template.h"

namespace {

constexpr std::string_view kName = "fuzz";

// The built packs, with the input in front as the template "fuzz".
class FuzzResolver : public engine::PackResolver {
 public:
  FuzzResolver() : PackResolver(builtPacks()) {}

  std::shared_ptr<const nlohmann::json> input;

  bool hasTemplate(std::string_view name) override { return name == kName || PackResolver::hasTemplate(name); }
  std::shared_ptr<const nlohmann::json> templateJson(std::string_view name) override {
    return name == kName ? input : PackResolver::templateJson(name);
  }

 private:
  static std::vector<std::shared_ptr<engine::Pack>> builtPacks() {
    std::vector<std::shared_ptr<engine::Pack>> packs;
    for (const auto& entry : std::filesystem::directory_iterator(fuzzing::dataFolder()))
      if (entry.path().extension() == ".abd") packs.push_back(engine::Pack::open(entry.path().string()));
    return packs;
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  auto& game = fuzzing::FuzzGame::instance();
  static FuzzResolver resolver = [] {
    app::registerComponents();
    return FuzzResolver();
  }();
  auto parsed = nlohmann::json::parse(data, data + size, nullptr, false);
  if (parsed.is_discarded()) return 0;
  resolver.input = std::make_shared<const nlohmann::json>(std::move(parsed));
  engine::Log::Capture quiet;
  const std::size_t rootsBefore = game.stage.roots().size();
  try {
    game.destroyNow(engine::instantiateTemplate(kName, resolver));
  } catch (const engine::TemplateError&) {
    game.stage.flushDestroyed();
  }
  if (game.stage.roots().size() != rootsBefore) fuzzing::fault("the template left objects on the stage");
  return 0;
}
