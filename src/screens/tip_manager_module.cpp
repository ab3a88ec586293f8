/*
 * Turns events on the dispatcher into tips on one shared panel. Init resolves the five tip
 * children and registers a listener for each event; after that, everything starts from an event.
 * The common, card and card skill tips each reuse a single view, while every flash tip and
 * confirmation box is a fresh copy of its template. A deleted card and a gained magic weapon are
 * game events rather than tip requests, and each starts an effect command.
 */
#include "screens/tip_manager_module.h"

#include <any>
#include <stdexcept>
#include <string>

#include "frame/asset_bundle_manager.h"
#include "frame/tip_commands.h"
#include "rewards/magic_weapon_module.h"
#include "run/top_info_module.h"
#include "screens/alert_tip_view.h"
#include "screens/card_delete_effect_cmd.h"
#include "screens/card_skill_tip_view.h"
#include "screens/card_tip_view.h"
#include "screens/cards/card_ui.h"
#include "screens/comm_tip_view.h"
#include "screens/flash_tip_view.h"
#include "screens/magic_weapon_get_effect_cmd.h"

namespace modules::tipmanager {

namespace {
using kestrel::basic::EventData;
using kestrel::basic::Listener;

constexpr float kFlashShowTime = 2;

// A payload entry as a text; anything else shows as empty.
std::string textAt(const kestrel::basic::Args& args, std::size_t index) {
  // An index past the end gives an empty text, so an event may leave out its later entries.
  if (index >= args.size()) return {};
  if (const auto* text = std::any_cast<std::string>(&args[index])) return *text;
  // The inner test is needed because building a std::string from a null pointer is undefined.
  if (const auto* text = std::any_cast<const char*>(&args[index])) return *text ? *text : "";
  return {};
}

// Used on the templates in Init and again on each copy, so a template without its view component
// fails at start-up, naming the object, rather than at the first tip.
template <class View>
View& templateView(engine::GameObject& object) {
  View* view = object.GetComponent<View>();
  if (!view) throw std::runtime_error("tip template '" + object.name + "' has no " + typeid(View).name());
  return *view;
}
}  // namespace

void TipManagerModule::init() { RegPanel<TipManagerPanel>(); }

engine::GameObject& TipManagerPanel::child(Child path) const {
  engine::GameObject* found = path.findIn(gameObject());
  if (!found)
    throw std::runtime_error("tip panel '" + gameObject().name + "' has no child '" + std::string(path.path()) + "'");
  return *found;
}

void TipManagerPanel::Init() {
  BasePanel::Init();
  // The views made by createView are shown in place. The flash and alert views are taken from
  // their child objects and serve only as sources for copyOf.
  commTipView = createView<CommTipView>(child("commTip"));
  flashTipView = &templateView<FlashTipView>(child("flashTip"));
  alertTipView = &templateView<AlertTipView>(child("alertTip"));
  cardTipView = createView<CardTipView>(child("cardTip"));
  cardSkillTipView = createView<CardSkillTipView>(child("cardSkillTip"));
  dispatcher->AddEventListener(TipManagerEvent::ShowCommTip, Listener::of(this, &TipManagerPanel::onShowCommTip));
  dispatcher->AddEventListener(TipManagerEvent::HideCommTipForInstance,
                               Listener::of(this, &TipManagerPanel::onHideCommTipForInstance));
  dispatcher->AddEventListener(TipManagerEvent::ShowFlashTip, Listener::of(this, &TipManagerPanel::onShowFlashTip));
  dispatcher->AddEventListener(TipManagerEvent::ShowAlertTip, Listener::of(this, &TipManagerPanel::onShowAlertTip));
  dispatcher->AddEventListener(TipManagerEvent::ShowCardTip, Listener::of(this, &TipManagerPanel::onShowCardTip));
  dispatcher->AddEventListener(TipManagerEvent::ShowCardSkillTip,
                               Listener::of(this, &TipManagerPanel::onShowCardSkillTip));
  dispatcher->AddEventListener(TipManagerEvent::HideCardSkillTip,
                               Listener::of(this, &TipManagerPanel::onHideCardSkillTip));
  // The last two listeners follow events of other modules, the top bar and the magic weapons,
  // which need not know about the tip layer.
  dispatcher->AddEventListener(topinfo::TopInfoEvent::CardDelete, Listener::of(this, &TipManagerPanel::onCardDelete));
  dispatcher->AddEventListener(magicweapon::MagicWeaponEvent::MagicDataAdd,
                               Listener::of(this, &TipManagerPanel::onMagicDataAdd));
}

// Flash tips and confirmation boxes already open are separate copies and are not touched here, and
// neither is the card skill tip.
void TipManagerPanel::Hide() {
  if (commTipView) commTipView->Hide();
  if (cardTipView) cardTipView->Hide();
}

void TipManagerPanel::onShowCommTip(EventData& e) {
  // The panel itself may be inactive, and a tip under an inactive parent would not be seen.
  gameObject().SetActive(true);
  if (!commTipView) return;
  commTipView->showTip(textAt(e.aryVal, 0), textAt(e.aryVal, 1));
  if (e.aryVal.size() > 2)
    if (const int* owner = std::any_cast<int>(&e.aryVal[2])) commTipTarget = *owner;
}

void TipManagerPanel::onHideCommTipForInstance(EventData& e) {
  // Only the current owner can hide the tip. If owner 9's tip has replaced owner 7's, a late hide
  // from 7 is ignored; the one from 9 resets the owner to 0 and hides the tip.
  if (e.intVal != commTipTarget) return;
  commTipTarget = 0;
  if (commTipView) commTipView->Hide();
}

engine::GameObject& TipManagerPanel::copyOf(const engine::GameObject& tipTemplate) {
  engine::GameObject* copy = engine::Instantiate(tipTemplate, &gameObject());
  // The counter is raised before use and shared by both templates: a flash tip and then a box made
  // from templates named flashTip and alertTip become flashTip#1 and alertTip#2.
  copy->name = tipTemplate.name + "#" + std::to_string(++copiesMade_);
  return *copy;
}

void TipManagerPanel::onShowFlashTip(EventData& e) {
  if (!flashTipView) return;
  // A copy for each event lets several flash tips be on screen together, each with its own show
  // time.
  templateView<FlashTipView>(copyOf(flashTipView->gameObject())).showTip(e.strVal, kFlashShowTime);
}

void TipManagerPanel::onShowAlertTip(EventData& e) {
  if (!alertTipView) return;
  // Each question gets its own box, so a second one does not replace the first or its answer
  // callback.
  templateView<AlertTipView>(copyOf(alertTipView->gameObject())).showTip(e.dataAs<TipManagerEvent::AlertTip>());
}

void TipManagerPanel::onShowCardTip(EventData& e) {
  if (cardTipView) cardTipView->showTip(e.data());
}

void TipManagerPanel::onShowCardSkillTip(EventData& e) {
  gameObject().SetActive(true);
  if (!cardSkillTipView) return;
  // An empty payload gives a null card, which is passed on to showTip like any other.
  const CardBaseVo* card = e.aryVal.empty() ? nullptr : battle::ShownCard::of(e.aryVal[0]).card;
  // Stays a null Ref when the second entry is missing or of another type.
  engine::Ref<engine::RectTransform> rect;
  if (e.aryVal.size() > 1)
    if (const auto* given = std::any_cast<engine::Ref<engine::RectTransform>>(&e.aryVal[1])) rect = *given;
  cardSkillTipView->showTip(card, rect);
}

void TipManagerPanel::onHideCardSkillTip(EventData&) {
  if (cardSkillTipView) cardSkillTipView->Hide();
}

// Run as a coroutine because the battle pack has to be loaded before the effect can play.
void TipManagerPanel::onCardDelete(EventData& e) { StartCoroutine(playNotice(this, e.intVal)); }

// Weapons are gained where the battle pack is loaded (after a fight, in an event); a weapon gained
// elsewhere shows on its slot without the notice.
void TipManagerPanel::onMagicDataAdd(EventData& e) { MagicWeaponGetEffectCmd(e.intVal, *this).execute(); }

// Static, with the panel passed as a Ref by value, so the routine does not depend on a raw this
// across the wait.
engine::Routine TipManagerPanel::playNotice(engine::Ref<TipManagerPanel> self, std::int32_t cardID) {
  if (!self) co_return;
  co_await kestrel::basic::AssetBundleManager::load("battle.abd", &self->module()->usingAssets);
  // Tested again because the panel may have been destroyed while the pack was loading.
  if (!self) co_return;
  CardDeleteEffectCmd(cardID, *self).execute();
  if (self->commTipView) self->commTipView->Hide();
}

}  // namespace modules::tipmanager
