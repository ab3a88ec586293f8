#include "app/content_switch_checks.h"

#include <set>
#include <stdexcept>
#include <string>

#include "ai/fork_ai_graph.h"
#include "data/base_data.h"
#include "data/table_compiler_dump.h"
#include "frame/path_manager.h"

namespace app {

namespace {
// That the table of Vo in the data folder's table file has a row with this ID, read without the
// boot's loader; `what` names the row in the message ("role", "battle map group").
template <class Vo>
void checkRow(const std::string& flag, int id, const std::string& what) {
  const std::string file = kestrel::basic::PathManager::streamingAssetsPath() + "/data.tbl";
  const std::string named = flag + " " + std::to_string(id);
  std::set<int> known;
  try {
    const auto tables = dumpTableFileAt(file);
    const auto rows = tables.find(std::string(TableOf<Vo>::name));
    if (rows != tables.end() && rows->is_array()) {
      for (const auto& row : *rows) {
        const int rowID = row.value("ID", 0);
        if (rowID == id) return;
        known.insert(rowID);
      }
    }
  } catch (const std::exception& e) {
    throw std::invalid_argument(named + " cannot be checked: " + e.what());
  }
  std::string list;
  for (const int k : known) list += (list.empty() ? "" : ", ") + std::to_string(k);
  throw std::invalid_argument(named + ": " + file + " has no such " + what +
                              (list.empty() ? std::string(" (it has none)") : " (it has " + list + ")"));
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
  if (cl.role) checkRow<RoleBaseVo>("--role", *cl.role, "role");
  if (cl.fightGroup) checkRow<BattleMapBaseVo>("--fight", *cl.fightGroup, "battle map group");
  if (!cl.aiDryRun.empty()) checkGraph(cl.aiDryRun);
}

}  // namespace app
