// The widgets that reach into modules and packs: interface effects from the battle pack, the back
// stack of screens, and sprites by name.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame/module_enum.h"
#include "frame/ui/uguiroot.h"
#include "platform/log.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "support/clean_dispatchers.h"
#include "uikit/change_sprite_by_name.h"
#include "uikit/pane_navigator.h"
#include "uikit/play_ui_effect.h"
#include "uikit_fixture.h"

namespace {

using engine::GameObject;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

class PlayUIEffectTest : public uikit_test::BattlePackTest {
 protected:
  // Names the canvas as the place for effects without a root of their own. The member `canvas` is
  // already set, since its initializer runs before the constructor body.
  PlayUIEffectTest() { kestrel::uguihelp::UguiRoot::init(canvas->AddComponent<engine::Canvas>()); }
  // The root is shared beyond this fixture, so it is cleared here; otherwise the next test could
  // meet a pointer to this test's canvas.
  ~PlayUIEffectTest() override { kestrel::uguihelp::UguiRoot::init(nullptr); }

  // Each call makes a player object of its own and only fills in its fields; nothing appears until
  // the test calls execute.
  PlayUIEffect& effect(const char* name, float destroyTime, GameObject* root = nullptr) {
    auto* e = GameObject::create("player", nullptr, GameObject::Kind::Interface)->AddComponent<PlayUIEffect>();
    e->effectName = name;
    e->destroyTime = destroyTime;
    e->root = root;
    return *e;
  }

  GameObject* canvas = GameObject::create("uiroot", nullptr, GameObject::Kind::Interface);
};

TEST_F(PlayUIEffectTest, EffectsAppearUnderTheirRootAndGoAfterTheirTime) {
  effect("eff_trail", 0).execute();
  EXPECT_EQ(canvas->childCount(), 0u) << "no pack loaded: nothing, silently";

  loadBattlePack();
  GameObject* slot = GameObject::create("slot", canvas, GameObject::Kind::Interface);
  effect("eff_trail", 0.5f, slot).execute();
  effect("eff_trail", 0).execute();
  ASSERT_EQ(slot->childCount(), 1u);
  ASSERT_EQ(canvas->childCount(), 2u) << "the root canvas by default";
  // These references turn empty when their object is destroyed, where a plain pointer would
  // dangle. The slot is the canvas's child 0, so the effect under the canvas is child 1.
  const engine::Ref<GameObject> timed = slot->child(0);
  const engine::Ref<GameObject> kept = canvas->child(1);
  // 0.6 s is past the first effect's 0.5 s. A destroyTime of 0 means no time limit, so the second
  // effect stays.
  app.advanceSeconds(0.6);
  EXPECT_FALSE(timed);
  EXPECT_TRUE(kept);
}

TEST_F(PlayUIEffectTest, AnEffectThatCannotBeMadeIsNamed) {
  loadBattlePack();
  engine::Log::Capture log;
  effect("eff_lost", 0).execute();
  effect("eff_broken", 0).execute();
  // Both messages are indexed below, so a wrong count has to stop the test here.
  ASSERT_EQ(log.errors().size(), 2u);
  EXPECT_THAT(log.errors()[0], HasSubstr("interface effect 'eff_lost' of battle.abd could not be made"));
  EXPECT_THAT(log.errors()[1], HasSubstr("'eff_broken'"));
  app.runFrame();  // a tree that failed half-built goes at the end of the frame
  EXPECT_EQ(canvas->childCount(), 0u);
}

class ModuleWidgetsTest : public uikit_test::UikitTest {
 protected:
  ModuleWidgetsTest() {
    for (const char* name : {kestrel::ui::ModuleEvent::SHOW_MAIN_VIEW, kestrel::ui::ModuleEvent::HIDE_MAIN_VIEW})
      dispatchers.global.AddEventListener(name, kestrel::basic::Listener::of(this, &ModuleWidgetsTest::note));
  }
  // Writes a request as its kind and the module number, such as "hide 1". Any event that is not a
  // show counts as a hide, which holds because only these two are listened for.
  void note(kestrel::basic::EventData& e) {
    requests.push_back((e.eventType == kestrel::ui::ModuleEvent::SHOW_MAIN_VIEW ? "show " : "hide ") +
                       std::to_string(e.intVal));
  }

  testsupport::CleanDispatchers dispatchers;
  std::vector<std::string> requests;
};

TEST_F(ModuleWidgetsTest, TheBackStackHidesWhatItCoversAndShowsItAgainOnTheWayBack) {
  auto* nav = GameObject::create("nav")->AddComponent<PaneNavigator>();
  // The first insert covers nothing and sends nothing. Inserting 2 hides 1; inserting 3 hides 2
  // and drops it from the stack, leaving 1 and 3. The first way back hides 3 and shows 1, the
  // second hides 1 and empties the stack.
  nav->insert(1);
  nav->insert(2);
  nav->insert(3, {2});  // 2 cannot be come back to
  EXPECT_EQ(nav->stack, (std::vector<int>{1, 3}));
  nav->showBack();
  nav->showBack();
  nav->showBack();  // nothing left: nothing happens
  EXPECT_THAT(requests, ElementsAre("hide 1", "hide 2", "hide 3", "show 1", "hide 1"));
  EXPECT_TRUE(nav->stack.empty());
}

TEST_F(ModuleWidgetsTest, ASpriteByNameTurnsTheImageOffWithoutAName) {
  GameObject* go = GameObject::create("icon", nullptr, GameObject::Kind::Interface);
  auto* image = go->AddComponent<engine::Image>();
  auto* change = go->AddComponent<ChangeSpriteByName>();
  change->setSprite("");
  EXPECT_FALSE(image->enabled());
  engine::Log::Capture log;
  // The image is switched on although the sprite can't be found, so it ends up enabled with no
  // picture and one logged error.
  change->setSprite("icon_gold");  // the interface pack is not loaded
  EXPECT_TRUE(image->enabled());
  EXPECT_EQ(image->sprite, nullptr);
  EXPECT_EQ(log.errors().size(), 1u);
}

}  // namespace
