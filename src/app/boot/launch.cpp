/*
 * Gives the scene manager its two packs, then loads the first scene; the assets are set before
 * LoadScene so that the scene's templates can be found.
 */
#include "app/boot/launch.h"

#include <memory>

#include "frame/path_manager.h"
#include "platform/pack/pack_resolver.h"
#include "platform/scene/scene_manager.h"

namespace app {

void launchGame() {
  const std::string folder = kestrel::basic::PathManager::streamingAssetsPath() + "/";
  auto scenes = std::make_shared<engine::PackResolver>(
      std::vector{engine::Pack::open(folder + kScenePack), engine::Pack::open(folder + kSceneFontsPack)});
  engine::SceneManager::setSceneAssets(std::move(scenes));
  engine::SceneManager::LoadScene("launch");
}

}  // namespace app
