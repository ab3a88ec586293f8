#pragma once
// Scenes: a scene is a template whose root object holds everything of the scene. Loading one
// destroys the objects of the scene before it (at the end of the frame, like any destroy) and builds
// the new one at once as a top-level object named after it. Objects made outside a scene (the
// camera, the engine's own objects) are not touched.
#include <memory>
#include <string>
#include <string_view>

#include "platform/scene/component_registry.h"
#include "platform/scene/game_object.h"

namespace engine {

class SceneManager {
 public:
  // Where scene templates are found.
  static void setSceneAssets(std::shared_ptr<AssetResolver> assets);
  // Builds scene `name` and returns its root. Throws std::logic_error without scene assets, and
  // the template's own errors (naming the template and object path) when it cannot be built; the
  // current scene then stays.
  static GameObject* LoadScene(std::string_view name);
  // The name of the scene loaded last; empty before the first load.
  static const std::string& activeSceneName();
  // Forgets the assets and the current scene without destroying anything.
  static void reset();
};

}  // namespace engine
