/*
 * Runs the rest screen's choice between two services. setUp must come first: it creates the
 * service views on their child objects, then connects the buttons and the Back key. Show follows
 * at an opening: it resets both services to hidden, refreshes the heal text and may go straight to
 * the upgrade. The view accessors look their component up at each call and keep no pointer.
 */
#include "screens/rest/rest_panel_view.h"

#include <any>
#include <stdexcept>
#include <string>

#include "data/multi_language_extensions.h"
#include "frame/commands.h"
#include "frame/module_enum.h"
#include "platform/ui/text.h"
#include "platform/ui/widgets/button.h"
#include "screens/battle/view_from_template.h"
#include "screens/rest/add_hp_view.h"
#include "screens/rest/card_intensify_view.h"
#include "screens/rest/rest_keys.h"

namespace modules::rest {

namespace {

bool opensUpgradeAlone(const kestrel::basic::Args& args) {
  // The pointer form of any_cast gives null for another type instead of throwing, so only an
  // argument stored as std::string can match.
  const auto* mode = args.empty() ? nullptr : std::any_cast<std::string>(&args.front());
  return mode && *mode == RestLogic::kIntensify;
}

// The line with "{0}" standing for the number.
std::string withNumber(std::string line, int number) {
  // Only the first "{0}" is replaced, 3 being its length: "+{0} HP" with 30 becomes "+30 HP". A
  // line without it comes back unchanged.
  if (const auto at = line.find("{0}"); at != std::string::npos) line.replace(at, 3, std::to_string(number));
  return line;
}

}  // namespace

engine::GameObject& RestPanelView::child(Child path) const { return battle::requiredChild(gameObject(), path); }

AddHpView& RestPanelView::addHpView() const { return *child("AddHpView").GetComponent<AddHpView>(); }

CardIntensifyView& RestPanelView::intensifyView() const {
  return *child("IntensifyView").GetComponent<CardIntensifyView>();
}

void RestPanelView::setUp() {
  RestPanel& site = *panel();
  // The accessors dereference these components untested, so both must exist before a button or
  // Show reaches them.
  site.createView<AddHpView>(child("AddHpView"))->bindChildren();
  site.createView<CardIntensifyView>(child("IntensifyView"))->bindChildren();
  const std::pair<Child, void (*)(RestPanelView&)> buttons[] = {
      {Child("btn_hp"), [](RestPanelView& view) { view.addHpView().Show({}); }},
      {Child("btn_card"), [](RestPanelView& view) { view.intensifyView().open(false); }}};
  for (const auto& [path, press] : buttons) {
    auto* button = child(path).GetComponent<engine::Button>();
    if (!button) throw std::runtime_error("RestPanelView has no button at '" + std::string(path.path()) + "'");
    button->onClick.AddListener([self = engine::Ref<RestPanelView>(this), press = press] {
      if (self) press(*self);
    });
  }
  scopeOf(gameObject()).on(engine::InputAction::Back, *this, [] {
    kestrel::ui::ShowViewCmd(ModuleEnum::PauseGame).execute();
    return true;
  });
}

void RestPanelView::Show(const kestrel::basic::Args& args) {
  gameObject().SetActive(true);
  // Both are hidden before the arguments are read, so a service left open earlier does not stay
  // up.
  child("AddHpView").SetActive(false);
  child("IntensifyView").SetActive(false);
  showHealInfo();
  if (opensUpgradeAlone(args)) intensifyView().open(true);
}

void RestPanelView::showHealInfo() {
  if (auto* info = child("btn_hp/txtInfo").GetComponent<engine::Text>()) {
    MultiLanguageExtensions::useLanguageFont(*info, kHealInfoKey);
    info->text = withNumber(MultiLanguageExtensions::getCurrentLan(kHealInfoKey), module()->logic->getAddHP());
  }
}

}  // namespace modules::rest
