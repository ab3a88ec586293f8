#pragma once
// Whether a stored run can be continued. It is continued only when it reads back and makes sense
// against the tables: a known role, HP above 0 and at most a maximum above 0, a deck that is not
// empty, only known cards, money and personality within their bounds, and, when its map is stored,
// a chapter with map records, nodes of known kinds and a current node on the map. Anything else
// would go on as a broken hero or as a run that can never end.
#include <optional>
#include <string>

namespace modules::topinfo {
class TopInfoModel;
}
namespace modules::levels {
class LevelsModel;
}

namespace modules::passport {

// The first problem of the run `run` on the map `map` (`mapStored`: the map was stored, not made
// fresh), naming the key it is stored under; none when the run can be continued.
std::optional<std::string> runProblem(const topinfo::TopInfoModel& run, const levels::LevelsModel& map, bool mapStored);

// Reads the stored run and its map and returns the first problem: a text that cannot be read, or
// what runProblem finds. None when no run is stored or the stored one can be continued.
std::optional<std::string> storedRunProblem();

}  // namespace modules::passport
