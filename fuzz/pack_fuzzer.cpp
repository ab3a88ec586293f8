// The pack opener over any bytes, then every asset its table of contents lists: a damaged pack must
// end in a PackError, never a crash or a read outside the file.
#include <cstddef>
#include <cstdint>

#include "fuzz_game.h"
#include "platform/pack/pack.h"

namespace {

using engine::AssetKind;

void readEveryAsset(engine::Pack& pack) {
  const auto each = [&pack](AssetKind kind, auto read) {
    for (const std::string& name : pack.names(kind)) {
      try {
        read(name);
      } catch (const engine::PackError&) {
      }
    }
  };
  each(AssetKind::Sprite, [&](const std::string& name) { pack.sprite(name); });
  each(AssetKind::Font, [&](const std::string& name) { pack.font(name); });
  each(AssetKind::Template, [&](const std::string& name) { pack.templateJson(name); });
  each(AssetKind::Text, [&](const std::string& name) { pack.text(name); });
  each(AssetKind::Audio, [&](const std::string& name) { pack.readBytes(name, AssetKind::Audio); });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto file = fuzzing::scratchFile("fuzz.abd", data, size);
  try {
    readEveryAsset(*engine::Pack::open(file.string()));
  } catch (const engine::PackError&) {
  }
  return 0;
}
