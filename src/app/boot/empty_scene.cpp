/*
 * Passes control to the scene "main" once this component starts.
 */
#include "app/boot/empty_scene.h"

#include "platform/scene/scene_manager.h"

void EmptyScene::Start() { engine::SceneManager::LoadScene("main"); }
