/*
 * Holds one process-wide record of scene assets, name and root, and replaces the root each time a
 * template is loaded.
 */
#include "platform/scene/scene_manager.h"

#include <stdexcept>

#include "platform/scene/template.h"

namespace engine {

namespace {
struct SceneState {
  std::shared_ptr<AssetResolver> assets;
  std::string name;
  Ref<GameObject> root;
};

SceneState& state() {
  static SceneState scenes;
  return scenes;
}
}  // namespace

void SceneManager::setSceneAssets(std::shared_ptr<AssetResolver> assets) { state().assets = std::move(assets); }

GameObject* SceneManager::LoadScene(std::string_view name) {
  SceneState& scenes = state();
  if (!scenes.assets) throw std::logic_error("cannot load scene '" + std::string(name) + "': no scene assets are set");
  // Built before the old root is queued, so an error here leaves the record and the old scene as
  // they were.
  GameObject* root = instantiateTemplate(name, *scenes.assets);
  root->name = std::string(name);
  // Null if the old root was already destroyed.
  if (GameObject* previous = scenes.root.get()) Destroy(previous);
  scenes.root = root;
  scenes.name = std::string(name);
  return root;
}

const std::string& SceneManager::activeSceneName() { return state().name; }

void SceneManager::reset() { state() = SceneState{}; }

}  // namespace engine
