// The table file loader over any bytes: a damaged data.tbl must end in one error, never a crash,
// a hang or a read outside the file.
#include <cstddef>
#include <cstdint>
#include <exception>
#include <vector>

#include "data/base_data.h"
#include "fuzz_game.h"
#include "platform/log.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  auto& game = fuzzing::FuzzGame::instance();
  engine::Log::Capture quiet;
  try {
    // Twenty tables, one frame each, and one more after the first load.
    game.finish(BaseData::initFromBytes(std::vector<std::uint8_t>(data, data + size), "data.tbl"), 30);
  } catch (const std::exception&) {
  }
  return 0;
}
