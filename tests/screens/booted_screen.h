#pragma once
// A run's screen or dialog on the screen stand: the game booted headless with its start menu put
// away, and an empty full-screen "host" under the interface root to build dialogs in.
#include <gtest/gtest.h>

#include <string>

#include "app/boot/launch.h"
#include "app/boot_fixture.h"
#include "frame/commands.h"
#include "platform/scene/stage.h"
#include "platform/scene/template.h"
#include "run/start_menu_module.h"
#include "support/screen_stand.h"

namespace screentest {

class BootedScreen : public ::testing::Test {
 protected:
  explicit BootedScreen(std::string root = "gameroot/uiroot/host") : stand(game.app, game.engine.render, std::move(root)) {
    app::launchGame();
    EXPECT_TRUE(game.runUntil([] { return ModulesManager::startMenu && ModulesManager::startMenu->getPanel(); }));
    kestrel::ui::HideViewCmd(ModuleEnum::START_MENU).execute();
    game.app.runFrames(2);
    host = engine::GameObject::create("host", engine::Stage::current().Find("gameroot/uiroot"),
                                      engine::GameObject::Kind::Interface);
    host->rectTransform()->stretch();
  }
  // The interface template `name` built under the host.
  engine::GameObject* fromTemplate(const char* name) {
    engine::PackResolver resolver = ModulesManager::uiResolver();
    return engine::instantiateTemplate(name, resolver, host);
  }

  boottest::BootedGame game;
  testsupport::ScreenStand stand;
  engine::GameObject* host = nullptr;
};

}  // namespace screentest
