/*
 * Shows the elixir slots of the top bar and the box that uses or drops one. setUp binds both and
 * must run before the other methods, which rely on dragTip and drugDg. The slots are rebuilt from
 * the model at each DrugDataChange. A click stores the slot in opIndex and opens the box, and the
 * box's buttons then act on that index through the module's logic.
 */
#include "screens/topbar/drug_view.h"

#include <memory>
#include <stdexcept>

#include "battle/battle_module.h"
#include "battle/roles/battle_access.h"
#include "data/multi_language_extensions.h"
#include "frame/modules_manager.h"
#include "platform/input/action_scope.h"
#include "platform/ui/widgets/ui_enable.h"
#include "screens/topbar/drug_item_ui.h"
#include "screens/topbar/top_info_children.h"

namespace modules::topinfo {

namespace {

engine::Button& buttonAt(const engine::GameObject& panel, TopInfoChild path) {
  auto* button = topInfoChild(panel, path).GetComponent<engine::Button>();
  if (!button) throw std::runtime_error("DrugView: '" + std::string(path.path()) + "' is no button");
  return *button;
}

}  // namespace

bool DrugView::canUseNow() {
  // The module is tested first because battleModel() is only asked when a battle module exists;
  // outside a battle the answer is no.
  return ModulesManager::battle && battle::battleModel().battleTurnState == battle::BattleTurnState::MY_TURN;
}

void DrugView::setUp(engine::GameObject& panel) {
  dragTip = &topInfoChild(panel, "dragTip");
  // The list is the DataGroup on this same object, whereas the box is a separate child of the
  // panel.
  drugDg = GetComponent<DataGroup>();
  if (!drugDg) throw std::runtime_error("DrugView: 'drugView' has no DataGroup");
  dragTip->SetActive(false);
  drugDg->init(std::nullopt, DrugItemUI::kTemplate, {},
               [this](BaseItemRender& item, const std::any&) { openBox(item.index); }, {}, ClickModeEnum::CLICK);
  buttonAt(panel, "dragTip/btn_use").onClick.AddListener([this] { useDrug(); });
  buttonAt(panel, "dragTip/btn_drop").onClick.AddListener([this] { dropDrug(); });
  // The box's own button is optional; where there is one, a click on the box closes it.
  if (auto* box = dragTip->GetComponent<engine::Button>()) box->onClick.AddListener([this] { closeBox(); });
  // The open box takes the keys; Esc closes it as a click on it does.
  if (auto* keys = dragTip->GetComponent<engine::ActionScope>()) keys->on(engine::InputAction::Back, *this, [this] {
      closeBox();
      return true;
    });
  dispatcher->AddEventListener(drug::DrugEvent::DrugDataChange,
                               kestrel::basic::Listener::of(this, &DrugView::onDrugDataChange));
  // The listener covers only later changes, so the slots already in the model are drawn here once.
  redraw();
}

void DrugView::onDrugDataChange(kestrel::basic::EventData&) { redraw(); }

void DrugView::redraw() {
  DataGroup::Data slots;
  for (const drug::DrugModel::Slot& slot : module()->model->drugs) slots.emplace_back(slot);
  drugDg->flushData(std::move(slots));
}

void DrugView::openBox(int index) {
  // The negative test comes first: cast to std::size_t, -1 would become a huge number.
  if (index < 0 || static_cast<std::size_t>(index) >= drugDg->views.size()) return;
  auto* slot = dynamic_cast<DrugItemUI*>(drugDg->views[static_cast<std::size_t>(index)].get());
  // An empty slot or an entry of another type opens nothing and leaves opIndex as it was.
  if (!slot || !slot->holdsDrug()) return;
  opIndex = index;
  const CardBaseVo& elixir = *slot->record();
  engine::Vector3 at = dragTip->transform().position();
  // Only x follows the slot, so the box keeps its own height: a box at (100, 40) opened for a slot
  // at (260, 10) moves to (260, 40).
  at.x = slot->transform().position().x;
  dragTip->transform().setPosition(at);
  dragTip->SetActive(true);
  topInfoChild(_basePanel->gameObject(), "dragTip/txt_name").GetComponent<engine::Text>()->text = name_LAN(elixir);
  topInfoChild(_basePanel->gameObject(), "dragTip/txt_info").GetComponent<engine::Text>()->text = dec_LAN(elixir, 0);
  // Set at once, so the box does not open with the use button's state from its last showing.
  showUsable();
}

void DrugView::closeBox() { dragTip->SetActive(false); }

void DrugView::showUsable() {
  const bool usable = canUseNow();
  buttonAt(_basePanel->gameObject(), "dragTip/btn_use").interactable = usable;
  if (auto* mask = dragTip->GetComponent<engine::UIEnable>()) mask->setValue(usable);
}

void DrugView::Update() {
  // Checked on every update while the box is open, because the turn can begin or end without a
  // click or a change of the elixirs.
  if (dragTip && dragTip->activeSelf()) showUsable();
}

void DrugView::useDrug() {
  // Closing first is harmless to what follows, since closeBox leaves opIndex alone.
  closeBox();
  // Checked again because the list may have been redrawn since the box was opened.
  if (opIndex < 0 || static_cast<std::size_t>(opIndex) >= drugDg->views.size()) return;
  // Read before the elixir is used, as using it may change the slots; the logic receives the place
  // where the elixir stood.
  const engine::Vector3 slotAt = drugDg->views[static_cast<std::size_t>(opIndex)]->transform().position();
  module()->logic->useDrug(static_cast<std::size_t>(opIndex), slotAt);
}

void DrugView::dropDrug() {
  closeBox();
  if (opIndex >= 0) module()->logic->dropDrug(static_cast<std::size_t>(opIndex));
}

}  // namespace modules::topinfo
