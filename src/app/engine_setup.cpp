#include "app/engine_setup.h"

#include "frame/ui/uguiroot.h"
#include "platform/anim/media_components.h"
#include "platform/render/display.h"
#include "platform/render/render_components.h"
#include "platform/ui/canvas.h"
#include "platform/ui/layout/layout_service.h"
#include "platform/ui/widgets/register_ui_components.h"

namespace app {

namespace {

engine::Stage& installStage(engine::App& app) {
  registerComponents();
  return engine::Stage::install(app);
}

engine::Camera& makeCamera() {
  auto* go = engine::GameObject::create("Main Camera");
  go->transform().setLocalPosition({0, 0, -10});
  auto* camera = go->AddComponent<engine::Camera>();
  camera->backgroundColor = {0.08f, 0.09f, 0.09f, 1};
  return *camera;
}

engine::GameObject& makeInterfaceRoot() {
  auto* go = engine::GameObject::create("uiroot", nullptr, engine::GameObject::Kind::Interface);
  go->rectTransform()->sizeDelta = {1920, 1080};
  go->transform().setLocalScale({0.01f, 0.01f, 1});
  kestrel::uguihelp::UguiRoot::init(go->AddComponent<engine::Canvas>());
  return *go;
}

}  // namespace

EngineSetup::EngineSetup(engine::App& app, EngineOptions options)
    : stage(installStage(app)),
      render(stage.addService(std::make_unique<engine::RenderService>(
          stage, std::make_unique<engine::Display>(engine::Display::Options{
                     .headless = options.headless, .width = options.width, .height = options.height})))),
      input(stage.addService(std::make_unique<engine::EventSystem>(stage,
                                                                   [](engine::Vector2 screen) {
                                                                     engine::Camera* main = engine::Camera::main();
                                                                     return main ? main->screenToWorld(screen) : screen;
                                                                   }))),
      camera(makeCamera()),
      uiRoot(makeInterfaceRoot()) {
  stage.addService(std::make_unique<engine::LayoutService>(stage));
  render.setInterfaceRoot(uiRoot.rectTransform());
}

void registerComponents() {
  engine::registerRenderComponents();
  engine::registerUiComponents();
  engine::registerMediaComponents();
}

}  // namespace app
