#pragma once
// The game's frame, headless: app, stage, scheduler behaviour, interface root, clean dispatchers and
// an in-memory preference store. Tests step frames and game time on it.
#include "frame/global_coroutine.h"
#include "frame/ui/uguiroot.h"
#include "platform/app.h"
#include "platform/player_prefs.h"
#include "platform/scene/stage.h"
#include "platform/ui/canvas.h"
#include "support/clean_dispatchers.h"

namespace testsupport {

class TestGame {
 public:
  TestGame() {
    engine::PlayerPrefs::open(":memory:");
    uiRoot->rectTransform()->sizeDelta = {1920, 1080};
    kestrel::uguihelp::UguiRoot::init(uiRoot->AddComponent<engine::Canvas>());
  }
  ~TestGame() { engine::PlayerPrefs::close(); }
  TestGame(const TestGame&) = delete;
  TestGame& operator=(const TestGame&) = delete;

  CleanDispatchers dispatchers;
  engine::App app;
  engine::Stage& stage = engine::Stage::install(app);
  kestrel::basic::GlobalCoroutine glb{app.scheduler()};
  engine::GameObject* uiRoot = engine::GameObject::create("uiroot", nullptr, engine::GameObject::Kind::Interface);
};

}  // namespace testsupport
