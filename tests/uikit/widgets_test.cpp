// The toolkit's widgets as templates make them: states that switch together, masks that disable,
// star rows, countdowns, delayed showing and destroying, commands, and what a bad field says.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/widgets/canvas_sorting_order.h"
#include "platform/ui/widgets/delay_active.h"
#include "platform/ui/widgets/gray_effect.h"
#include "platform/ui/widgets/register_ui_components.h"
#include "platform/ui/widgets/star_group.h"
#include "platform/ui/widgets/ui_cd_label.h"
#include "platform/ui/widgets/ui_cd_sprite.h"
#include "platform/ui/widgets/ui_enable.h"
#include "platform/ui/widgets/ui_shader_time_start.h"
#include "platform/ui/widgets/ui_state.h"
#include "uikit/toolkit_commands.h"
#include "uikit_fixture.h"

namespace {

using engine::GameObject;
using nlohmann::json;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

class WidgetsTest : public uikit_test::UikitTest {
 protected:
  // The base constructor has already registered the render, media and uikit components, so build
  // can mix those with the widgets.
  WidgetsTest() { engine::registerToolkitWidgets(); }

  // A template "w" with the given root components and children named a, b, c, d, e.
  GameObject* build(json components, int children = 5) {
    // Starts as an explicit array so that a count of 0 still gives an empty list. Child i is named
    // 'a' + i, so 2 children are a and b.
    json kids = json::array();
    for (int i = 0; i < children; ++i) kids.push_back({{"name", std::string(1, static_cast<char>('a' + i))}});
    assets.templates["w"] = {{"rect", "center"}, {"components", std::move(components)}, {"children", kids}};
    return engine::instantiateTemplate("w", assets);
  }
  // One character per child in order: its name when active, "-" when not. With b hidden, five
  // children read "a-cde". It uses activeSelf, so a switched-off root does not change the result.
  static std::string shown(const GameObject& go) {
    std::string out;
    for (const auto& child : go.children()) out += child->activeSelf() ? child->name : "-";
    return out;
  }
};

TEST_F(WidgetsTest, StatesOfOneObjectSwitchTogether) {
  GameObject* go = build(json::parse(R"([
      {"type": "UIState", "stateName": "normal", "showItems": ["a"], "hideItems": ["b"],
       "moveItems": ["c"], "movePos": [[40, -20]]},
      {"type": "UIState", "stateName": "levelup", "showItems": ["b", "d"], "hideItems": ["a"]}])"));
  auto states = go->GetComponents<engine::UIState>();
  struct Step {
    const char* name;
    bool revert;
    const char* expected;
  };
  // The steps build on each other, starting from "abcde". "normal" hides b, "levelup" then shows b
  // and hides a, and "other" matches no state and changes nothing. A revert swaps the two lists:
  // "normal" reverted hides a and shows b, then "levelup" reverted hides b and d and shows a,
  // leaving "a-c-e".
  const Step steps[] = {
      {"normal", false, "a-cde"}, {"levelup", false, "-bcde"}, {"normal", false, "a-cde"},
      {"other", false, "a-cde"},  {"normal", true, "-bcde"},  {"levelup", true, "a-c-e"},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(std::string(s.name) + (s.revert ? " reverted" : ""));
    states[1]->ChangeToState(s.name, s.revert);  // any of them sends to all
    EXPECT_EQ(shown(*go), s.expected);
  }
  EXPECT_EQ(go->Find("c")->rectTransform()->anchoredPosition.x, 40.0f);
  EXPECT_EQ(states[0]->lastState, "other") << "a revert is no new state";
  // Setting the last state through one component must reach its sibling on the same object, just
  // as ChangeToState does.
  states[0]->SetLastState("x");
  EXPECT_EQ(states[1]->lastState, "x");
}

// Hiding a by hand between two identical calls tells the cases apart: if the second call is
// skipped a stays hidden, and if it is applied again a comes back.
TEST_F(WidgetsTest, AStateThatIgnoresTheSameNameAppliesItOnce) {
  for (bool ignore : {true, false}) {
    SCOPED_TRACE(ignore);
    GameObject* go = build({{{"type", "UIState"}, {"stateName", "on"}, {"showItems", {"a"}}, {"ignorSameState", ignore}}});
    auto* state = go->GetComponent<engine::UIState>();
    state->ChangeToState("on");
    go->Find("a")->SetActive(false);  // something else hid it meanwhile
    state->ChangeToState("on");
    EXPECT_EQ(go->Find("a")->activeSelf(), !ignore);
  }
}

// The mask follows changes of the value, not calls. After the mask is hidden by hand, a second
// false leaves it hidden, and only going through true and back to false shows it again.
TEST_F(WidgetsTest, AMaskCoversTheControlExactlyWhileItIsOff) {
  GameObject* go = build({{{"type", "UIEnable"}, {"maskItem", "a"}}}, 1);
  auto* enable = go->GetComponent<engine::UIEnable>();
  GameObject* mask = go->Find("a");
  EXPECT_FALSE(mask->activeSelf()) << "hidden when created";
  enable->setValue(false);
  EXPECT_TRUE(mask->activeSelf());
  mask->SetActive(false);
  enable->setValue(false);  // the same value: nothing
  EXPECT_FALSE(mask->activeSelf());
  enable->setValue(true);
  enable->setValue(false);
  EXPECT_TRUE(mask->activeSelf());
}

TEST_F(WidgetsTest, AStarRowShowsTheFirstLevelChildren) {
  GameObject* go = build({{{"type", "StarGroup"}, {"lvl", 3}}});
  EXPECT_EQ(shown(*go), "abc--");
  auto* stars = go->GetComponent<engine::StarGroup>();
  // The level counts children from the front: 0 hides all five, and 9 is more than there are and
  // simply shows them all. Ending on 1 checks that a lower level hides stars again.
  for (auto [lvl, expected] : std::vector<std::pair<int, const char*>>{{0, "-----"}, {5, "abcde"}, {9, "abcde"}, {1, "a----"}}) {
    stars->setLvl(lvl);
    EXPECT_EQ(shown(*go), expected) << lvl;
  }
}

TEST_F(WidgetsTest, ACountdownTextShowsWholeSecondsAndEmptiesAtTheEnd) {
  GameObject* go = build({{{"type", "Text"}}, {{"type", "UICdLabel"}}}, 0);
  auto* cd = go->GetComponent<engine::UICdLabel>();
  auto* text = go->GetComponent<engine::Text>();
  std::vector<std::string> calls;
  cd->OnCdLabelStart = [&] { calls.push_back("start"); };
  cd->OnCdLabelStop = [&] { calls.push_back("stop"); };
  cd->init(1);
  // Part seconds round up: 2.5 left reads "3", 1.9 reads "2" and 0.9 reads "1". The last step
  // passes the end, which empties the text.
  cd->startCD(2.5f);
  EXPECT_EQ(text->text, "3");
  EXPECT_FALSE(cd->isReady());
  app.advanceSeconds(0.6);
  EXPECT_EQ(text->text, "2");
  app.advanceSeconds(1.0);
  EXPECT_EQ(text->text, "1");
  app.advanceSeconds(1.0);
  EXPECT_EQ(text->text, "");
  EXPECT_FALSE(go->activeSelf()) << "the text hides at the end";
  EXPECT_TRUE(cd->isReady());
  EXPECT_THAT(calls, ElementsAre("start", "stop"));
}

TEST_F(WidgetsTest, CountdownsWithChargesAreReadyWhileAChargeIsLeft) {
  GameObject* go = build({{{"type", "Image"}}, {{"type", "UICdSprite"}, {"maxCount", 2}, {"showInCding", "a"},
                                                {"hideInCding", "b"}}}, 2);
  auto* cd = go->GetComponent<engine::UICdSprite>();
  // Hidden by hand so that the next check can prove the first start did not show it. Only b reacts
  // to that start, by hiding.
  go->Find("a")->SetActive(false);
  cd->startCD(1, 2);
  EXPECT_TRUE(cd->isReady());
  EXPECT_EQ(shown(*go), "--") << "one charge left: the running mark waits";
  // Takes the second of the two charges, so the widget is no longer ready and a appears.
  cd->startCD(1, 2);
  EXPECT_FALSE(cd->isReady());
  EXPECT_EQ(shown(*go), "a-") << "no charge left";
  app.advanceSeconds(0.5);
  // The fill is time left over total: 0.5 of 2 seconds gives 0.25. The tolerance allows for time
  // moving in whole frames.
  EXPECT_NEAR(go->GetComponent<engine::Image>()->fillAmount, 0.25f, 0.02f);
  app.advanceSeconds(0.6);
  // After 1.1 seconds one charge is back and the other is still out, so the object stays on, a
  // hides and b returns.
  EXPECT_EQ(cd->charges.leftCount, 1);
  EXPECT_EQ(go->GetComponent<engine::Image>()->fillAmount, 0.0f);
  EXPECT_TRUE(go->activeSelf()) << "a charge is still out";
  EXPECT_EQ(shown(*go), "-b");
}

TEST_F(WidgetsTest, ASingleCountdownFillTurnsItsObjectOffWhenDone) {
  GameObject* go = build({{{"type", "Image"}}, {{"type", "UICdSprite"}, {"fillRevers", true}, {"showInCding", "a"}}}, 1);
  auto* cd = go->GetComponent<engine::UICdSprite>();
  // Switched off first to show that startCD itself turns the object on.
  go->SetActive(false);
  cd->startCD(1, 1);
  EXPECT_TRUE(go->activeSelf());
  EXPECT_EQ(shown(*go), "a");
  app.advanceSeconds(0.25);
  // With 0.75 of 1 second left, the reversed fill is 1 - 0.75 = 0.25.
  EXPECT_NEAR(go->GetComponent<engine::Image>()->fillAmount, 0.25f, 0.02f) << "reversed: grows";
  app.advanceSeconds(1);
  EXPECT_FALSE(go->activeSelf());
  EXPECT_TRUE(cd->isReady());
}

TEST_F(WidgetsTest, DelayedObjectsShowAfterTheirTimeOnStartOrOnEveryEnabling) {
  for (bool onlyOnStart : {true, false}) {
    SCOPED_TRACE(onlyOnStart);
    GameObject* go = build({{{"type", "DelayActive"}, {"delayActives", {"a"}}, {"delayDisActives", {"b"}},
                             {"time", 1}, {"onlyOnStart", onlyOnStart}}}, 2);
    // One frame lets the component start: a is hidden at once to wait for its time, while b stays
    // visible until the same time is up.
    app.runFrame();
    EXPECT_EQ(shown(*go), "-b");
    app.advanceSeconds(1.05);
    EXPECT_EQ(shown(*go), "a-");
    go->SetActive(false);
    go->SetActive(true);
    app.runFrame();
    // With onlyOnStart the second enabling changes nothing. Without it a is hidden again for
    // another second, but b is not brought back, hence "--".
    EXPECT_EQ(shown(*go), onlyOnStart ? "a-" : "--");
    app.advanceSeconds(1.05);
    EXPECT_EQ(shown(*go), "a-");
  }
}

TEST_F(WidgetsTest, TimersDestroyRestartTheDissolveAndSortOnTheirOwnLayer) {
  GameObject* go = build({{{"type", "DelayDestory"}, {"time", 0.5}}}, 0);
  // The Ref turns false once the object is destroyed, whereas the plain pointer go would dangle.
  // The checks at 0.4 and 0.6 seconds lie on either side of the 0.5 second limit.
  engine::Ref<GameObject> doomed = go;
  app.advanceSeconds(0.4);
  EXPECT_TRUE(doomed);
  app.advanceSeconds(0.2);
  EXPECT_FALSE(doomed);

  GameObject* face = build({{{"type", "Image"}}, {{"type", "UIShaderTimeStart"}}}, 0);
  // Moves the clock on from the creation time, so the equality below can only hold if enabling
  // again stored a new time.
  app.advanceSeconds(1);
  face->SetActive(false);
  face->SetActive(true);
  EXPECT_EQ(face->GetComponent<engine::Image>()->material.onEnableTime, engine::Time::time());

  GameObject* popup = build({{{"type", "CanvasSortingOrder"}, {"sortingLayerName", "UI_UP"}, {"sortingOrder", 999}}}, 0);
  app.runFrame();
  // The template lists no Canvas, so finding one shows that the sorting component provided it. The
  // assertion stops the test before a null canvas is used.
  auto* canvas = popup->GetComponent<engine::Canvas>();
  ASSERT_NE(canvas, nullptr);
  EXPECT_TRUE(canvas->overrideSorting);
  EXPECT_EQ(canvas->sortingLayerName, "UI_UP");
  EXPECT_EQ(canvas->sortingOrder, 999);
}

TEST_F(WidgetsTest, AGreyedPictureGetsItsOwnLookBackWhenTheEffectGoes) {
  GameObject* go = build({{{"type", "Image"}, {"color", "#ff000080"}}, {{"type", "GrayEffect"}}}, 0);
  auto* image = go->GetComponent<engine::Image>();
  // While grey, the red tint gives way to a green channel of 1, but the alpha 0x80 / 255, about
  // 0.5, is kept. Disabling the effect brings the green channel back to 0.
  EXPECT_EQ(image->material.mode, engine::Material::Mode::Grey);
  EXPECT_EQ(image->color.g, 1.0f);
  EXPECT_NEAR(image->color.a, 0.5f, 0.01f);
  go->GetComponent<engine::GrayEffect>()->setEnabled(false);
  EXPECT_EQ(image->material.mode, engine::Material::Mode::Normal);
  EXPECT_EQ(image->color.g, 0.0f);
}

TEST_F(WidgetsTest, AGroupCommandRunsItsCommandsInOrder) {
  // Both x and z act on t: x hides it and z, which leaves isTrue out, shows it. t therefore ends
  // up active only if z runs after x.
  assets.templates["cmds"] = json::parse(R"({"rect": "center", "components": [{"type": "McGroupCmd", "cmds": ["x", "y", "z"]}],
    "children": [{"name": "x", "components": [{"type": "SetActiveCmd", "item": "t", "isTrue": false}]},
                 {"name": "y", "components": [{"type": "McActiveCmd", "item": "u", "active": true}]},
                 {"name": "z", "components": [{"type": "SetActiveCmd", "item": "t"}]},
                 {"name": "t", "active": false}, {"name": "u", "active": false}]})");
  GameObject* go = engine::instantiateTemplate("cmds", assets);
  // Copied before anything is executed, so both trees start with t and u hidden and each must show
  // its own.
  GameObject* copy = engine::Instantiate(*go);
  for (GameObject* tree : {go, copy}) {
    tree->GetComponent<McGroupCmd>()->execute();
    EXPECT_TRUE(tree->Find("t")->activeSelf()) << "hidden by the first command, shown by the last";
    EXPECT_TRUE(tree->Find("u")->activeSelf());
  }
  // The command list of the copy has to point at the copy's children; a pointer kept from the
  // source tree would have go as its parent.
  EXPECT_EQ(copy->GetComponent<McGroupCmd>()->cmds[0]->gameObject().parent(), copy) << "a copy runs its own commands";
}

TEST_F(WidgetsTest, BadWidgetFieldsAreNamed) {
  struct Bad {
    json component;
    const char* problem;
  };
  // Each row pairs one faulty component with a fragment its error must contain. The tree has the
  // single child a, so 'nowhere' fails as a path, while 'a' is found but carries no command.
  const std::vector<Bad> bad = {
      {{{"type", "UIState"}, {"moveItems", {"a"}}}, "needs one position per object of moveItems"},
      {{{"type", "UIState"}, {"moveItems", {"a"}}, {"movePos", {{1, 2, 3}}}}, "expected a list of [x, y]"},
      {{{"type", "StarGroup"}, {"lvl", -1}}, "field 'lvl': cannot be negative"},
      {{{"type", "UICdSprite"}, {"total", 0}}, "field 'total': must be above 0"},
      {{{"type", "UICdLabel"}, {"maxCount", -2}}, "field 'maxCount': cannot be negative"},
      {{{"type", "DelayActive"}, {"delayActives", {"nowhere"}}}, "no object at path 'nowhere'"},
      {{{"type", "McGroupCmd"}, {"cmds", {"a"}}}, "no such component on 'a'"},
      {{{"type", "PlayUIEffect"}}, "an effect needs a template name"},
  };
  for (const Bad& b : bad) {
    try {
      build({b.component}, 1);
      // Reached only when build did not throw, which means the bad field was accepted.
      ADD_FAILURE() << "loaded " << b.component.dump();
    } catch (const engine::TemplateError& e) {
      EXPECT_THAT(e.what(), HasSubstr(b.problem));
      EXPECT_THAT(e.what(), HasSubstr("w"));
    }
  }
}

}  // namespace
