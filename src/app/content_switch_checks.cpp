#include "app/content_switch_checks.h"

#include <stdexcept>
#include <string>

#include "ai/fork_ai_graph.h"
#include "data/base_data.h"
#include "data/table_compiler_dump.h"
#include "frame/path_manager.h"

namespace app {

namespace {
// The role table of the data folder's table file, read without the boot's loader.
void checkRole(int role) {
  const std::string file = kestrel::basic::PathManager::streamingAssetsPath() + "/data.tbl";
  std::string known;
  try {
    const auto tables = dumpTableFileAt(file);
    const auto rows = tables.find(std::string(TableOf<RoleBaseVo>::name));
    if (rows != tables.end() && rows->is_array()) {
      for (const auto& row : *rows) {
        const int id = row.value("ID", 0);
        if (id == role) return;
        known += (known.empty() ? "" : ", ") + std::to_string(id);
      }
    }
  } catch (const std::exception& e) {
    throw std::invalid_argument("--role " + std::to_string(role) + " cannot be checked: " + e.what());
  }
  throw std::invalid_argument("--role " + std::to_string(role) + ": " + file + " has no such role" +
                              (known.empty() ? std::string(" (it has none)") : " (it has " + known + ")"));
}

void checkGraph(const std::string& name) {
  try {
    forkAI::loadForkAiGraph(name);
  } catch (const std::exception& e) {
    throw std::invalid_argument("--ai-dry-run " + name + ": " + e.what());
  }
}
}  // namespace

void checkSwitchesAgainstContent(const CommandLine& cl) {
  if (cl.role) checkRole(*cl.role);
  if (!cl.aiDryRun.empty()) checkGraph(cl.aiDryRun);
}

}  // namespace app
