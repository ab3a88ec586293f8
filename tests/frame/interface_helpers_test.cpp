/*
 * Runs interface helpers on live objects under a 1920x1080 root and reads back the placement,
 * active state, toggle state or children they leave. The fixture hands its canvas to UguiRoot
 * before a test body starts, because the stretching and screen-space checks measure against it.
 * Timed hiding and child removal show their result once the test advances the app; the other
 * helpers are checked straight after the call.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "frame/global_coroutine.h"
#include "frame/ui/add_view_bg_cmd.h"
#include "frame/ui/content_loader.h"
#include "frame/ui/extensions.h"
#include "frame/ui/uguiroot.h"
#include "platform/app.h"
#include "platform/scene/stage.h"
#include "platform/ui/image.h"
#include "support/clean_dispatchers.h"

using engine::GameObject;
using kestrel::uguihelp::UguiRoot;
using kestrel::utils::Extensions;

namespace {
// Members are built in the order written and destroyed in reverse: `glb` borrows the scheduler of
// `app`, so it must stay below it, and `root` is created once the stage is installed.
struct InterfaceHelpersTest : ::testing::Test {
  testsupport::CleanDispatchers dispatchers;
  engine::App app;
  engine::Stage& stage = engine::Stage::install(app);
  kestrel::basic::GlobalCoroutine glb{app.scheduler()};
  GameObject* root = GameObject::create("uiroot", nullptr, GameObject::Kind::Interface);

  InterfaceHelpersTest() {
    root->rectTransform()->sizeDelta = {1920, 1080};
    UguiRoot::init(root->AddComponent<engine::Canvas>());
  }
  GameObject* child(const char* name) { return GameObject::create(name, root, GameObject::Kind::Interface); }
};
}  // namespace

TEST_F(InterfaceHelpersTest, ResetMatixStretchesOrCopiesThePlacement) {
  auto* panel = child("panel");
  panel->rectTransform()->sizeDelta = {300, 200};
  panel->transform().setLocalScale({2, 2, 1});
  // Without a second argument the rect is stretched over its parent and its scale goes back to 1,
  // so neither the 300x200 size nor the doubled scale survives.
  UguiRoot::resetMatix(*panel->rectTransform());
  EXPECT_EQ(panel->rectTransform()->size(), (engine::Vector2{1920, 1080}));
  EXPECT_EQ(panel->transform().localScale(), (engine::Vector3{1, 1, 1}));

  auto* asset = child("asset");
  auto* a = asset->rectTransform();
  a->anchorMin = {0, 1};
  a->anchorMax = {0, 1};
  a->sizeDelta = {400, 120};
  a->anchoredPosition = {220, -80};
  asset->transform().setLocalScale({0.5f, 0.5f, 1});
  // With a second rect the placement is copied instead. Pivots are central, so the corners to
  // match are (220-200, -80-60) = (20, -140) and (420, -20).
  UguiRoot::resetMatix(*panel->rectTransform(), *a);
  EXPECT_EQ(panel->rectTransform()->offsetMin(), a->offsetMin());
  EXPECT_EQ(panel->rectTransform()->offsetMax(), a->offsetMax());
  EXPECT_EQ(panel->transform().localScale().x, 0.5f);
  EXPECT_EQ(UguiRoot::rootCanvasRectSize(), (engine::Vector2{1920, 1080}));
}

TEST_F(InterfaceHelpersTest, EnoughSpaceIsJudgedPerAxisAgainstTheMargins) {
  auto* tip = child("tip")->rectTransform();
  tip->sizeDelta = {400, 300};
  struct Case {
    engine::Vector2 position;
    bool x, y;
  };
  // The tip reaches 200 sideways and 150 up or down from its centre, and the root's edges lie at
  // 960 and 540. So x = 740 just fits (740+200+20 = 960) and 741 does not; y = 370 just fits
  // (370+150+20 = 540). On the left, -750-200-20 = -970 is past -960.
  const Case cases[] = {{{0, 0}, true, true},       {{740, 0}, true, true}, {{741, 0}, false, true},
                        {{-750, 0}, false, true},   {{0, 370}, true, true}, {{0, 371}, true, false},
                        {{900, -500}, false, false}};
  for (const auto& c : cases) {
    tip->anchoredPosition = c.position;  // margins of 20 on every side
    const auto space = UguiRoot::isRectHasEnoughSpaceOnScreen(*tip, 20, 20, 20, 20);
    EXPECT_EQ(space.enoughForX, c.x) << c.position.x << "," << c.position.y;
    EXPECT_EQ(space.enoughForY, c.y) << c.position.x << "," << c.position.y;
  }
}

TEST_F(InterfaceHelpersTest, SetActiveAsyncShowsForTheGivenTime) {
  auto* notice = child("notice");
  notice->SetActive(false);
  Extensions::SetActiveAsync(*notice, 2.0f);
  EXPECT_TRUE(notice->activeSelf());
  // The two steps bracket the 2 second limit: still shown at 1.9, hidden by 2.1.
  app.advanceSeconds(1.9);
  EXPECT_TRUE(notice->activeSelf());
  app.advanceSeconds(0.2);
  EXPECT_FALSE(notice->activeSelf());

  auto* gone = child("gone");
  Extensions::SetActiveAsync(*gone, 0.5f);
  // Destroyed while its hide is still pending; the next advance runs past the 0.5 second limit.
  engine::Destroy(gone);
  app.advanceSeconds(1);  // the object went first: nothing to hide, nothing breaks
}

TEST_F(InterfaceHelpersTest, ToggleGroupHelpersReportAndChooseTheToggleThatIsOn) {
  auto* group = child("tabs")->AddComponent<engine::ToggleGroup>();
  // Lets the group stand with no toggle on, the state the listener below would record as "none".
  group->allowSwitchOff = true;
  std::vector<engine::Toggle*> toggles;
  for (const char* n : {"tab_cards", "tab_drugs", "tab_weapons"}) {
    auto* t = GameObject::create(n, &group->gameObject(), GameObject::Kind::Interface)->AddComponent<engine::Toggle>();
    t->group = group;
    toggles.push_back(t);
  }
  app.runFrame();  // the toggles join their group
  std::vector<std::string> seen;
  Extensions::regValueChanged(*group, [&](engine::Toggle* on) { seen.push_back(on ? on->gameObject().name : "none"); });
  Extensions::NotifyToggleOn(*group, 1, true);
  EXPECT_TRUE(toggles[1]->isOn());
  EXPECT_FALSE(toggles[0]->isOn());
  // Stops the test here if nothing was reported, since back() on an empty vector is undefined.
  ASSERT_FALSE(seen.empty());
  // Looks at the last report alone, so the number of reports one switch causes is left open.
  EXPECT_EQ(seen.back(), "tab_drugs");
  seen.clear();
  // False silences the listener, yet the group still switches the previous toggle off.
  Extensions::NotifyToggleOn(*group, 2, false);  // quietly
  EXPECT_TRUE(toggles[2]->isOn());
  EXPECT_FALSE(toggles[1]->isOn());
  EXPECT_TRUE(seen.empty());
  Extensions::NotifyToggleOn(*group, 7, true);  // no such toggle
  EXPECT_TRUE(toggles[2]->isOn());
}

TEST_F(InterfaceHelpersTest, AViewBackgroundCatchesThePointer) {
  auto* view = child("alert");
  kestrel::ui::AddViewBgCmd(*view).execute();
  auto* bg = view->GetComponent<engine::Image>();
  ASSERT_NE(bg, nullptr);
  // Fully transparent, so the view looks unchanged while the image still takes pointer hits.
  EXPECT_EQ(bg->color.a, 0);
  EXPECT_TRUE(bg->raycastTarget);
}

TEST_F(InterfaceHelpersTest, ContentLoaderSharesOneCopyAndUnloadsOnItsEvent) {
  struct Card : engine::Component, kestrel::ui::IContent {
    int loads = 0, unloads = 0;
    void onLoad() override { ++loads; }
    void onUnload() override { ++unloads; }
  };
  auto* asset = child("cardAsset");
  asset->SetActive(false);
  auto* first = child("slotA")->AddComponent<kestrel::ui::ContentLoader>();
  auto* second = child("slotB")->AddComponent<kestrel::ui::ContentLoader>();
  for (auto* loader : {first, second}) {
    loader->asset = asset;
    loader->sharedAssets = true;
    // Names the component wanted on the loaded copy and the event that unloads it.
    loader->regComponent<Card>("ExitBattle");
  }
  auto* card = dynamic_cast<Card*>(first->load());
  ASSERT_NE(card, nullptr);
  EXPECT_EQ(card->gameObject().parent(), &first->gameObject());
  EXPECT_EQ(first->load(), card);   // already here
  EXPECT_EQ(second->load(), card);  // shared: moves over
  EXPECT_EQ(card->gameObject().parent(), &second->gameObject());
  // Three load() calls count as two loads: the first one and the move to the second slot. Asking
  // again in the same slot adds none.
  EXPECT_EQ(card->loads, 2);
  dispatchers.global.DispatchEvent("ExitBattle", kestrel::basic::Args{});
  // Balances the two loads. The count is read after the event only, so it does not tell when each
  // unload came.
  EXPECT_EQ(card->unloads, 2);
  EXPECT_FALSE(second->gameObject().activeSelf());
  // The cache is static and would carry its entries into the next test.
  kestrel::ui::ContentLoader::cacheSharedObjects.clear();
}

TEST_F(InterfaceHelpersTest, SmallUtilities) {
  auto* list = child("list");
  for (const char* n : {"a", "b", "c"}) GameObject::create(n, list);
  list->transform().setLocalRotation(30);
  Extensions::resetMatrix(list->transform());
  EXPECT_EQ(list->transform().localRotation(), 0);
  Extensions::removeAllChildren(*list);
  // Removed children are gone after a frame, so the count waits for one.
  app.runFrame();
  EXPECT_EQ(list->childCount(), 0u);

  auto* first = Extensions::AddComponentOnce<engine::CanvasGroup>(*list);
  EXPECT_EQ(Extensions::AddComponentOnce<engine::CanvasGroup>(*list), first);

  std::set<int> set{3};
  const std::vector<int> more{1, 2, 3};
  Extensions::AddRange(set, &more);
  // A null source adds nothing. The element type is spelled out because nullptr gives the compiler
  // nothing to deduce it from.
  Extensions::AddRange<int>(set, nullptr);
  // The 3 present from the start is not doubled, and the array follows the set's ascending order.
  EXPECT_EQ(Extensions::ToArray(set), (std::vector<int>{1, 2, 3}));
}
