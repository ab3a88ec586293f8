// Widgets pressed through the pointer: the growing button, the pointer relay, the dialog buttons,
// a disabling mask and the module button.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "frame/module_enum.h"
#include "platform/ui/widgets/scaled_button.h"
#include "platform/ui/widgets/ui_enable.h"
#include "platform/ui/widgets/ui_event_listener.h"
#include "support/clean_dispatchers.h"
#include "toolkit_stand.h"
#include "uikit/comm_button_ui.h"
#include "uikit/ui_module_button.h"

namespace {

using engine::GameObject;
using engine::Vector2;
using ::testing::ElementsAre;

// Builds small interface trees under uiroot, moves and clicks a simulated pointer over them, and
// checks what the widgets did. Handlers append to calls in the order they run, and the tests
// compare the whole sequence, so a missing, extra or misplaced call fails. Boxes in one test are
// placed apart unless covering is the point, because a click lands on whatever lies on top at that
// spot.
class WidgetPointerTest : public toolkit_test::ToolkitStand {
 protected:
  float scaleOf(const char* path) const { return stand.find(path).transform().localScale().x; }
  std::vector<std::string> calls;
};

TEST_F(WidgetPointerTest, AScaledButtonGrowsUnderThePointerAndReturnsWhenReleasedOutside) {
  // Centred boxes: this one covers x from -100 to 100 and "away" covers 550 to 650, so a drag to
  // "away" ends well outside the button.
  box("button", uiroot, {0, 0}, {200, 100})->AddComponent<engine::ScaledButton>();
  box("away", uiroot, {600, 0}, {100, 100});
  stand.pointAt("button");
  // Time has to run before the scale is read, as the check is for the settled size.
  stand.seconds(0.5);
  EXPECT_NEAR(scaleOf("button"), 1.1f, 0.002f);
  // The click leaves the pointer on the button, so the grown size must outlast the release.
  stand.click("button");
  stand.seconds(0.5);
  EXPECT_NEAR(scaleOf("button"), 1.1f, 0.002f) << "released over it";

  // Pressed, then dragged off and let go elsewhere: back to its own size.
  stand.drag("button", "away");
  stand.seconds(0.5);
  EXPECT_NEAR(scaleOf("button"), 1.0f, 0.002f);
  // The press flag must be cleared too, even though the release happened over another object.
  EXPECT_FALSE(stand.find("button").GetComponent<engine::ScaledButton>()->hited);
}

TEST_F(WidgetPointerTest, TheRelayReportsPressHoverAndClickAndBindsActions) {
  GameObject* target = box("target", uiroot, {0, 0}, {200, 100});
  box("away", uiroot, {600, 0}, {100, 100});
  auto& relay = engine::UIEventListener::Get(*target);
  EXPECT_EQ(&engine::UIEventListener::Get(*target), &relay) << "one relay per object";
  relay.onHover = [&](GameObject& go, bool on) { calls.push_back(go.name + (on ? " over" : " out")); };
  relay.onPress = [&](GameObject&, bool down) { calls.push_back(down ? "down" : "up"); };
  relay.onClick = [&](GameObject&) { calls.push_back("click"); };
  // The pointer has to reach the target first, which is why "target over" comes before "down";
  // "up" precedes "click".
  stand.click("target");
  stand.pointAt("away");
  EXPECT_THAT(calls, ElementsAre("target over", "down", "up", "click", "target out"));

  // The target's handlers still write to calls, but the pointer stays off x -100..100 from here
  // on, so they add nothing.
  calls.clear();
  GameObject* ok = box("ok", uiroot, {-400, 0}, {100, 100});
  GameObject* cancel = box("cancel", uiroot, {-400, 200}, {100, 100});
  // One handler body serves both buttons and tells them apart by the bound value.
  // std::any_cast<bool> throws unless the value is held as exactly a bool.
  for (auto [button, value] : {std::pair{ok, true}, std::pair{cancel, false}})
    engine::UIEventListener::bindDataClickAction(button, value, [&](const std::any& v) {
      calls.push_back(std::any_cast<bool>(v) ? "yes" : "no");
    });
  // Binding to a null object must be harmless and leave no trace in calls.
  engine::UIEventListener::bindVoidClickAction(nullptr, [&] { calls.push_back("never"); });
  // Clicked in the reverse of the binding order, so a mix-up of the two values would show.
  stand.click("cancel");
  stand.click("ok");
  EXPECT_THAT(calls, ElementsAre("no", "yes"));
}

TEST_F(WidgetPointerTest, DialogButtonsCloseTheViewAndConfirmWhereTheyExist) {
  GameObject* dialog = box("dialog", uiroot, {0, 0}, {800, 600});
  box("btn_exit", dialog, {300, 200}, {100, 100});
  box("btn_confirm", dialog, {0, -200}, {200, 100});
  // regButtons receives just the dialog and the confirm action, so both buttons are already in
  // place beneath the dialog when it is called.
  auto* buttons = dialog->AddComponent<CommButtonUI>();
  buttons->regButtons(dialog, [&] { calls.push_back("confirmed"); });
  stand.click("dialog/btn_confirm");
  EXPECT_THAT(calls, ElementsAre("confirmed"));
  // Exit comes last because it deactivates the dialog and its buttons with it.
  stand.click("dialog/btn_exit");
  EXPECT_FALSE(dialog->activeSelf());

  // A dialog without the buttons binds nothing and fails nothing.
  GameObject* bare = box("bare", uiroot, {0, 0}, {100, 100});
  bare->AddComponent<CommButtonUI>()->regButtons(bare, [] {});
  stand.click("bare");
  EXPECT_TRUE(bare->activeSelf());
}

TEST_F(WidgetPointerTest, AControlTurnedOffByItsMaskTakesNoClick) {
  GameObject* control = box("control", uiroot, {0, 0}, {200, 100});
  engine::UIEventListener::bindVoidClickAction(control, [&] { calls.push_back("used"); });
  // The mask lies over the control, not inside it, where a click would still reach the control.
  GameObject* mask = box("mask", uiroot, {0, 0}, {220, 120});
  auto* enable = control->AddComponent<engine::UIEnable>();
  enable->maskItem = mask;
  // Turning it off twice must equal turning it off once: the single setValue(true) below undoes
  // both.
  enable->setValue(false);
  enable->setValue(false);
  EXPECT_TRUE(stand.isVisible("mask"));
  stand.click("control");
  EXPECT_TRUE(calls.empty()) << "the mask took the click";
  enable->setValue(true);
  stand.click("control");
  EXPECT_THAT(calls, ElementsAre("used"));
}

TEST_F(WidgetPointerTest, AModuleButtonShowsOrHidesItsModule) {
  testsupport::CleanDispatchers dispatchers;
  std::vector<std::string> requests;
  auto note = [&](kestrel::basic::EventData& e) {
    requests.push_back(e.eventType + " " + std::to_string(e.intVal) + " " + e.strVal);
  };
  // Listener::of wants an object and a member function, so the lambda is wrapped in one. The
  // recorder must stay alive while events are sent.
  struct Recorder {
    std::function<void(kestrel::basic::EventData&)> f;
    void on(kestrel::basic::EventData& e) { f(e); }
  } recorder{note};
  for (const char* name : {kestrel::ui::ModuleEvent::SHOW_MAIN_VIEW, kestrel::ui::ModuleEvent::HIDE_MAIN_VIEW})
    dispatchers.global.AddEventListener(name, kestrel::basic::Listener::of(&recorder, &Recorder::on));
  auto* open = box("open", uiroot, {-300, 0}, {200, 100})->AddComponent<UIModuleButton>();
  open->moduleID = 7;
  open->tabName = "cards";
  auto* close = box("close", uiroot, {300, 0}, {200, 100})->AddComponent<UIModuleButton>();
  close->moduleID = 7;
  // With clickMode untouched the other button asks to show; 1 makes this one ask to hide. It has
  // no tabName, so its note ends in the space after "7".
  close->clickMode = 1;
  stand.click("open");
  stand.click("close");
  EXPECT_THAT(requests, ElementsAre(std::string(kestrel::ui::ModuleEvent::SHOW_MAIN_VIEW) + " 7 cards",
                                    std::string(kestrel::ui::ModuleEvent::HIDE_MAIN_VIEW) + " 7 "));
}

}  // namespace
