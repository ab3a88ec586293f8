/*
 * Keeps the row of weapon slots in step with the weapon IDs in the top info model, which it reads
 * afresh each time and never copies into a field. Gain and loss events lead to a redraw and then
 * hide the newest slot, which Update brings back when its time is up. A weapon that fires is
 * looked up by ID to find the slot that carries its effect. setUp has to run first, since the
 * other methods use the list it binds.
 */
#include "screens/topbar/magic_weapon_view.h"

#include <algorithm>
#include <stdexcept>

#include "data/records/battle/card_base_vo.h"
#include "frame/asset_bundle_manager.h"
#include "frame/modules_manager.h"
#include "platform/log.h"
#include "platform/scene/template.h"
#include "platform/time.h"
#include "screens/topbar/magic_weapon_ui.h"

namespace modules::topinfo {

namespace {
const std::vector<std::int32_t>& weapons() { return ModulesManager::topInfo->model->magicWeapons; }
}  // namespace

void MagicWeaponView::setUp() {
  list_ = GetComponent<DataGroup>();
  if (!list_) throw std::runtime_error("MagicWeaponView: 'magicView' has no DataGroup");
  list_->init(std::nullopt, MagicWeaponUI::kTemplate);
  using kestrel::basic::Listener;
  dispatcher->AddEventListener(magicweapon::MagicWeaponEvent::MagicDataAdd, Listener::of(this, &MagicWeaponView::onChange));
  dispatcher->AddEventListener(magicweapon::MagicWeaponEvent::MagicDataRemove,
                               Listener::of(this, &MagicWeaponView::onChange));
  dispatcher->AddEventListener(magicweapon::MagicWeaponEvent::MagicWeaponApply,
                               Listener::of(this, &MagicWeaponView::onApply));
  // The weapon service keeps this callback, so it holds a reference that is tested at each call
  // and gives no slot when that is empty; OnDestroy takes the callback back.
  module()->logic->getNextItem = [self = engine::Ref<MagicWeaponView>(this)]() {
    return self ? self->newestSlot() : engine::Ref<engine::GameObject>();
  };
  redraw();
}

void MagicWeaponView::OnDestroy() {
  // Module and logic are both tested because either may already be gone when the view is
  // destroyed.
  if (ModulesManager::magicWeapon && ModulesManager::magicWeapon->logic) ModulesManager::magicWeapon->logic->getNextItem = {};
  BaseView::OnDestroy();
}

void MagicWeaponView::redraw() {
  DataGroup::Data ids;
  for (const std::int32_t id : weapons()) ids.emplace_back(static_cast<int>(id));
  // Having more weapons than slots is only logged; the full ID list is still handed to the list.
  if (ids.size() > list_->views.size())
    engine::Log::error("the top bar shows " + std::to_string(list_->views.size()) + " of " +
                       std::to_string(ids.size()) + " magic weapons");
  list_->flushData(std::move(ids));
}

engine::Ref<engine::GameObject> MagicWeaponView::newestSlot() const {
  // Capped by the slots there are: with 5 weapons and 3 slots this gives index 2, the last slot. A
  // count of 0 must leave before count - 1, which would wrap around.
  const std::size_t count = std::min(weapons().size(), list_->views.size());
  if (count == 0 || !list_->views[count - 1]) return {};
  return &list_->views[count - 1]->gameObject();
}

void MagicWeaponView::onChange(kestrel::basic::EventData&) {
  redraw();
  // A second change may come while a slot is still hidden. That slot is restored before the
  // reference moves on, or it would stay at scale 0 with nothing left to bring it back.
  if (hiddenSlot_) hiddenSlot_->transform().setLocalScale({1, 1, 1});
  hiddenSlot_ = newestSlot();
  if (!hiddenSlot_) return;
  hiddenSlot_->transform().setLocalScale({0, 0, 1});
  showAt_ = engine::Time::time() + kArrivalTime;
}

// Timed by the game clock every frame rather than by a routine, whose deadline would move the frames
// the headless run simulator skips to.
void MagicWeaponView::Update() {
  if (!hiddenSlot_) return;
  // The small tolerance lets a frame that lands a rounding error short of the deadline count as on
  // time.
  if (engine::Time::time() + 1e-6 < showAt_) {
    engine::Time::requestFrame();
    return;
  }
  hiddenSlot_->transform().setLocalScale({1, 1, 1});
  hiddenSlot_ = {};
}

void MagicWeaponView::onApply(kestrel::basic::EventData& e) {
  const auto* weapon = e.dataAs<const CardBaseVo*>();
  if (!weapon) return;
  // The position in the ID list is also the slot index; of two equal IDs the first one's slot
  // flashes.
  const auto found = std::find(weapons().begin(), weapons().end(), weapon->ID);
  const auto index = static_cast<std::size_t>(found - weapons().begin());
  if (found == weapons().end() || index >= list_->views.size() || !list_->views[index]) return;
  const auto pack = kestrel::basic::AssetBundleManager::getOne("battle.abd");
  if (!pack) return;  // between fights nothing fires
  engine::PackResolver battleAssets = ModulesManager::uiResolver(pack);
  engine::GameObject* effect =
      engine::instantiateTemplate(kActivatedEffect, battleAssets, &list_->views[index]->gameObject());
  engine::Destroy(effect, kActivatedLife);
}

}  // namespace modules::topinfo
