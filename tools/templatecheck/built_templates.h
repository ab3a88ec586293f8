#pragma once
// Every template of the built packs, instantiated headless as the game builds it, for the checks
// that look at the trees a template makes rather than at its JSON.
#include <functional>
#include <string>
#include <vector>

#include "platform/scene/game_object.h"

namespace templatecheck {

struct BuiltTemplate {
  const std::string& pack;  // file name, "uires.abd"
  const std::string& name;
  engine::GameObject& root;
};

// Builds each template of each pack in `dir` (the pack itself first in the resolver chain, then the
// others) under an inactive holder, so that no component wakes, and shows it to `visit`. A template
// that does not build is the problem "<pack>: <error>". Runs its own App: call it where none runs.
void forEachBuiltTemplate(const std::string& dir, const std::function<void(const BuiltTemplate&)>& visit,
                          std::vector<std::string>& problems);

}  // namespace templatecheck
