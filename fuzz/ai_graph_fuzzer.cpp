// A monster's AI graph file over any text: loaded by name as a fight loads it, then walked in dry-run
// mode with every battle command. A bad graph must be one error naming the file; a walk of a
// graph that loaded may log errors, never crash or hang.
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>

#include "battle/ai/fork_ai_monster.h"
#include "frame/path_manager.h"
#include "fuzz_game.h"
#include "platform/log.h"

namespace {

constexpr int kWalks = 8;

void walkInDryRun(fuzzing::FuzzGame& game) {
  auto* body = engine::GameObject::create("fuzzMonster");
  auto* runner = body->AddComponent<forkAI::battle::ForkAiMonster>();
  forkAI::BaseForkAi::skipGameLogic = true;
  try {
    runner->init(nullptr, "fuzz");
    for (int walk = 0; walk < kWalks; ++walk) {
      runner->executeCurrent();
      game.app.runFrame();
    }
  } catch (const std::runtime_error& e) {
    if (std::string(e.what()).find("fuzz.json") == std::string::npos)
      fuzzing::fault(std::string("a graph error that names no file: ") + e.what());
  }
  game.destroyNow(body);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  auto& game = fuzzing::FuzzGame::instance();
  game.loadGameTables();  // skill nodes name skills of the tables
  kestrel::basic::PathManager::setStreamingAssetsPath(fuzzing::scratchFolder().string());
  fuzzing::scratchFile("ai/fuzz.json", data, size);
  engine::Log::Capture quiet;
  walkInDryRun(game);
  return 0;
}
