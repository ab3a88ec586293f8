/*
 * Builds the engine in the order its parts need one another: component types are registered, the
 * stage is installed, the drawing and input services are added to it, and the main camera is made.
 * The constructor body then adds the layout service and installs the focus ring, the clip resolver
 * and the game's screens. Services are handed to the stage as unique_ptr, and EngineSetup keeps
 * plain references to what it needs later.
 */
#include "app/engine_setup.h"

#include "app/boot/register_boot_components.h"
#include "app/sound_clips.h"
#include "data/lang/register_language_components.h"
#include "platform/anim/media_components.h"
#include "platform/render/display.h"
#include "platform/render/render_components.h"
#include "platform/ui/layout/layout_service.h"
#include "platform/ui/widgets/focus_ring.h"
#include "platform/ui/widgets/register_ui_components.h"
#include "screens/battle/register_hand_components.h"
#include "screens/cards/register_card_components.h"
#include "screens/register_screen_components.h"
#include "screens/screen_parts.h"
#include "uikit/register_uikit_components.h"

namespace app {

namespace {

// Registration sits in the initializer of the first member, so the component types are known
// before the stage, the services or the camera come into being.
engine::Stage& installStage(engine::App& app) {
  registerComponents();
  return engine::Stage::install(app);
}

// The camera stands at z -10, back from the plane z 0. The reference returned is to a component
// that belongs to its game object.
engine::Camera& makeCamera() {
  auto* go = engine::GameObject::create("Main Camera");
  go->transform().setLocalPosition({0, 0, -10});
  auto* camera = go->AddComponent<engine::Camera>();
  camera->backgroundColor = {0.08f, 0.09f, 0.09f, 1};
  return *camera;
}

}  // namespace

// Members are initialised in the order the class declares them (stage, render, input, camera),
// whatever the order written here. The services are built from the stage, so it has to stay
// declared first.
EngineSetup::EngineSetup(engine::App& app, EngineOptions options)
    : stage(installStage(app)),
      render(stage.addService(std::make_unique<engine::RenderService>(
          stage, std::make_unique<engine::Display>(engine::Display::Options{
                     .headless = options.headless, .width = options.width, .height = options.height, .fitScreen = options.fitScreen})))),
      input(stage.addService(std::make_unique<engine::EventSystem>(stage,
                                                                   [](engine::Vector2 screen) {
                                                                     // The main camera is looked up at each conversion
                                                                     // because it is made after this service. Without
                                                                     // one, the screen point passes through unchanged.
                                                                     engine::Camera* main = engine::Camera::main();
                                                                     return main ? main->screenToWorld(screen) : screen;
                                                                   }))),
      camera(makeCamera()) {
  stage.addService(std::make_unique<engine::LayoutService>(stage));
  render.drawFrames = !options.headless;  // headless frames are only looked at as screenshots
  engine::FocusRing::install();
  installClipResolver();
  modules::showGameOnScreens();
}

// A component type that a template may name has to be registered by one of these calls; a new
// group of components gets its call here.
void registerComponents() {
  engine::registerRenderComponents();
  engine::registerUiComponents();
  engine::registerMediaComponents();
  registerBootComponents();
  registerLanguageComponents();
  registerUikitComponents();
  modules::battle::registerCardComponents();
  modules::registerScreenComponents();
  modules::battle::registerHandComponents();
}

}  // namespace app
