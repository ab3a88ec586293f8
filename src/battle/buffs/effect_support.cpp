/*
 * Turns a firing (a holder, a record and sometimes a held instance) into the values an effect
 * works with, and keeps wrapped effects from running inside themselves. Missing parameters read as
 * 0 and missing records or instances as null, so callers check before they dereference. Every
 * wrapped effect shares one list: it looks for its own firing there, enters it, runs, and takes it
 * off on leaving.
 */
#include "battle/buffs/effect_support.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "battle/battle_event.h"
#include "battle/roles/battle_access.h"
#include "data/base_data.h"
#include "frame/event_dispatcher.h"
#include "platform/log.h"

namespace modules::battle {

namespace {
using Firing = std::pair<const BaseRoleLogic*, const BuffBaseVo*>;

// The firings of guarded effects under way, innermost last. Firings nest only within one call from
// the rules, so the list is empty between calls; it lives as long as the program because the
// trigger engine gives an effect no context to carry it in.
std::vector<Firing>& firingsUnderWay() {
  static std::vector<Firing> firings;
  return firings;
}
}  // namespace

std::string describeBuff(const BuffBaseVo& record) {
  return "buff " + std::to_string(record.ID) + " (paramType " + std::to_string(record.paramType) + ")";
}

std::int32_t paramAt(const BuffBaseVo& record, std::size_t index) {
  // An absent list reads like a short one: index 2 of a two-entry list gives 0, which a caller
  // can't tell from a stored 0.
  return record.paramValue && index < record.paramValue->size() ? (*record.paramValue)[index] : 0;
}

std::size_t paramCount(const BuffBaseVo& record) { return record.paramValue ? record.paramValue->size() : 0; }

std::int32_t amountOf(const BuffFiring& f) {
  return f.instance ? f.instance->leftCount : battleModel().getDynamicParams(f.record);
}

std::shared_ptr<BuffVo> heldInstance(const BuffFiring& f) {
  if (!f.instance)
    engine::Log::error(describeBuff(f.record) + " fired without being held; it acts only as a stored buff");
  return f.instance;
}

BuffVo asHeldBuff(const BuffFiring& f) {
  // The result is a copy, so changing it leaves the holder's own buff as it was.
  if (f.instance) return *f.instance;
  BuffVo transient;
  // Points at the firing's record without copying it, so the transient must not outlive that
  // record.
  transient.baseVo = &f.record;
  return transient;
}

const BuffBaseVo* buffNamedBy(const BuffBaseVo& firing, std::int32_t buffID) {
  const auto found = BaseData::BuffBaseMap.find(buffID);
  if (found != BaseData::BuffBaseMap.end()) return &found->second;
  engine::Log::error(describeBuff(firing) + " names buff " + std::to_string(buffID) +
                     ", which is not in the buff table");
  return nullptr;
}

const CardBaseVo* cardNamedBy(const BuffBaseVo& firing, std::int32_t cardID) {
  const auto found = BaseData::CardBaseMap.find(cardID);
  if (found != BaseData::CardBaseMap.end()) return &found->second;
  engine::Log::error(describeBuff(firing) + " names card " + std::to_string(cardID) +
                     ", which is not in the card table");
  return nullptr;
}

void requestCardChoice(std::int32_t count, bool upToCount, SelectCardsCallback callback, bool returnCards,
                       std::int32_t paramType) {
  kestrel::basic::EventDispatcher::globalDispatcher().DispatchEvent(
      BattleEvent::StartSelectDropCard,
      kestrel::basic::Args{count, upToCount, std::move(callback), returnCards, paramType});
}

BuffEffect notReentrant(BuffEffect effect) {
  return [effect = std::move(effect)](const BuffFiring& f) -> std::shared_ptr<BuffResultVo> {
    std::vector<Firing>& firings = firingsUnderWay();
    // Holder and record together form the key, compared by address: the same record may nest on
    // two holders, but A setting off B setting off A on one holder stops at the second A.
    const Firing firing{f.holder.get(), &f.record};
    if (std::ranges::find(firings, firing) != firings.end()) {
      engine::Log::error(describeBuff(f.record) + " set off its own firing again; the repeat is skipped");
      return nullptr;
    }
    firings.push_back(firing);
    // Pops on return and on an exception alike; a leftover entry would block this firing from then
    // on. Taking the last entry is right because inner firings have already removed theirs.
    struct Leave {
      std::vector<Firing>& firings;
      ~Leave() { firings.pop_back(); }
    } leave{firings};
    return effect(f);
  };
}

}  // namespace modules::battle
