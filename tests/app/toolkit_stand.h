#pragma once
// The interface toolkit on hand-made screens in the game's engine, pressed through the pointer on
// the screen stand: a 1920 x 1080 headless screen with a screen-space canvas "uiroot".
#include <gtest/gtest.h>

#include "app/engine_setup.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "support/screen_stand.h"

namespace toolkit_test {

class ToolkitStand : public ::testing::Test {
 protected:
  ToolkitStand() {
    app::registerComponents();
    uiroot->AddComponent<engine::Canvas>()->screenSpace = true;
  }

  // An interface object with a picture that takes the pointer, `centre` away from its parent's centre.
  static engine::GameObject* box(const char* name, engine::GameObject* parent, engine::Vector2 centre,
                                 engine::Vector2 size) {
    auto* go = engine::GameObject::create(name, parent, engine::GameObject::Kind::Interface);
    go->rectTransform()->anchoredPosition = centre;
    go->rectTransform()->sizeDelta = size;
    go->AddComponent<engine::Image>();
    return go;
  }

  engine::App app;
  app::EngineSetup engine{app, {.headless = true, .width = 1920, .height = 1080}};
  engine::GameObject* uiroot = engine::GameObject::create("uiroot", nullptr, engine::GameObject::Kind::Interface);
  testsupport::ScreenStand stand{app, engine.render, "uiroot"};
};

}  // namespace toolkit_test
