/*
 * Opens the .abd packs of a folder, instantiates their templates one at a time and hands each
 * built tree to a callback. A failure to list the folder or open a pack ends the run with one
 * problem, while a template that fails is noted and the loop goes on. The engine set-up comes
 * after the packs are open and before the first template is built.
 */
#include "templatecheck/built_templates.h"

#include <filesystem>
#include <map>
#include <memory>

#include "app/engine_setup.h"
#include "platform/app.h"
#include "platform/pack/pack_resolver.h"
#include "platform/scene/stage.h"
#include "platform/scene/template.h"

namespace templatecheck {

void forEachBuiltTemplate(const std::string& dir, const std::function<void(const BuiltTemplate&)>& visit,
                          std::vector<std::string>& problems) {
  // Keyed by file name, so packs are visited in sorted order whatever order the directory lists
  // them in.
  std::map<std::string, std::shared_ptr<engine::Pack>> packs;
  try {
    for (const auto& entry : std::filesystem::directory_iterator(dir))
      if (entry.path().extension() == ".abd")
        packs[entry.path().filename().string()] = engine::Pack::open(entry.path().string());
  } catch (const std::exception& e) {
    problems.emplace_back(e.what());
    return;
  }
  engine::App app;
  engine::Stage::install(app);
  app::registerComponents();
  engine::GameObject* holder = engine::GameObject::create("holder", nullptr, engine::GameObject::Kind::World);
  holder->SetActive(false);
  for (const auto& [file, pack] : packs) {
    std::vector<std::shared_ptr<engine::Pack>> chain{pack};
    for (const auto& [other, otherPack] : packs)
      if (other != file) chain.push_back(otherPack);
    engine::PackResolver assets(chain);
    for (const std::string& name : pack->names(engine::AssetKind::Template)) {
      if (name == engine::kStylesTemplate) continue;
      try {
        engine::GameObject* root = engine::instantiateTemplate(name, assets, holder);
        // The BuiltTemplate refers to the loop's strings and to a tree destroyed right after the
        // call, so a visitor must copy what it wants to keep.
        visit({file, name, *root});
        engine::Destroy(root);
      } catch (const std::exception& e) {
        problems.push_back(file + ": " + e.what());
      }
      // Outside the try block, so a frame also runs after a template that failed.
      app.runFrame();
    }
  }
}

}  // namespace templatecheck
