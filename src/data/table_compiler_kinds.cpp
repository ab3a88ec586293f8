#include "data/table_compiler_kinds.h"

#include <array>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <limits>
#include <optional>
#include <string_view>

#include "data/table_compiler_references.h"

namespace {

using Values = std::vector<std::int32_t>;

// The rule that every number `values` gives for a row of V is one of `kinds`.
template <class V>
TableRule kindColumn(std::string_view column, RecordKinds kinds, std::function<Values(const V&)> values) {
  return [column, kinds, values = std::move(values)](const SourceTables& tables, std::vector<std::string>& errors) {
    for (const SourceRow<V>& row : tables.rows<V>()) {
      for (const std::int32_t value : values(row.record)) {
        if (kinds.knows(value)) continue;
        errors.push_back(rowColumnPlace(row, column) + std::to_string(value) + " is not in " + std::string(kinds.name));
      }
    }
  };
}

// A 32-bit column holding one value of `kinds`.
template <class V>
TableRule kind(std::string_view column, std::int32_t V::*field, RecordKinds kinds) {
  return kindColumn<V>(column, kinds, [field](const V& record) { return Values{record.*field}; });
}

// An event effect slot: 0 is no effect.
TableRule eventEffect(std::string_view column, std::int32_t EventEffectBaseVo::*field) {
  return kindColumn<EventEffectBaseVo>(column, EventEffectType::kinds(), [field](const EventEffectBaseVo& effect) {
    return effect.*field == 0 ? Values{} : Values{effect.*field};
  });
}

// The entry of a buff's paramValue that its effect (paramType) reads as a kind.
struct KindEntry {
  std::int32_t paramType;
  std::size_t place;
};
// Effects on the buffs of a kind the holder has.
constexpr std::array<KindEntry, 5> kBuffKindEntries = {{
    {BuffParamType::EXTRA_ATTACK_FOR_BUFF, 0},
    {BuffParamType::CREATE_BUFFS_WHEN_HAS_BUFF, 1},
    {BuffParamType::ADD_BUFF_TIME, 0},
    {BuffParamType::BUFF_TYPE_MULTIPLY, 0},
    {BuffParamType::HARM_PERCENT_FROM_BUFF, 0},
}};
// Effects on the cards of a kind; DROP_CARD_BY_KIND also takes 0 (every kind) and a negated kind
// (every kind but that one).
constexpr std::array<KindEntry, 2> kCardKindEntries = {{
    {BuffParamType::MULTI_ATTACK_BY_CARD_KIND, 0},
    {BuffParamType::DRAW_CARD_AND_CREATE_BUFF, 1},
}};
// A dynamic amount keyed -9 counts the hero's buffs of the kind in entry 1.
constexpr std::int32_t kHeldBuffKindKey = -9;

std::optional<std::int32_t> paramAt(const BuffBaseVo& buff, std::size_t place) {
  if (!buff.paramValue || place >= buff.paramValue->size()) return std::nullopt;
  return (*buff.paramValue)[place];
}

template <std::size_t N>
Values entryKinds(const BuffBaseVo& buff, const std::array<KindEntry, N>& entries) {
  for (const KindEntry& entry : entries) {
    if (entry.paramType != buff.paramType) continue;
    const auto value = paramAt(buff, entry.place);
    return value ? Values{*value} : Values{};
  }
  return {};
}

Values buffKindsNamed(const BuffBaseVo& buff) {
  Values kinds = entryKinds(buff, kBuffKindEntries);
  const std::int32_t k = buff.dynamicParamsIndex;
  if (k >= 1 && paramAt(buff, static_cast<std::size_t>(k - 1)) == kHeldBuffKindKey) {
    if (const auto kind = paramAt(buff, 1)) kinds.push_back(*kind);
  }
  return kinds;
}

Values cardKindsNamed(const BuffBaseVo& buff) {
  Values kinds = entryKinds(buff, kCardKindEntries);
  if (buff.paramType == BuffParamType::DROP_CARD_BY_KIND) {
    const std::int32_t kind = paramAt(buff, 0).value_or(0);
    // The one negative number without a positive counterpart stays as it is, and is refused.
    if (kind != 0) kinds.push_back(kind == std::numeric_limits<std::int32_t>::min() ? kind : std::abs(kind));
  }
  return kinds;
}

// The node types of a map cell's (node type, parameter) pairs.
Values nodeTypes(const LevelsBaseVo& cell) {
  Values types;
  if (!cell.eventRnd) return types;
  for (std::size_t i = 0; i < cell.eventRnd->size(); i += 2) types.push_back((*cell.eventRnd)[i]);
  return types;
}

const std::vector<TableRule>& kindRules() {
  static const std::vector<TableRule> rules = {
      kind("itemType", &CardBaseVo::itemType, CardItemType::kinds()),
      kind("specialCost", &CardBaseVo::specialCost, CardSpecialCost::kinds()),
      kind("kind", &CardBaseVo::kind, CardKind::kinds()),
      kind("createBuff", &CardBaseVo::createBuff, BuffTriggerType::kinds()),
      kind("InitiativeCard", &CardBaseVo::InitiativeCard, InitiativeCardMode::kinds()),
      kind("resetParamsType", &CardBaseVo::resetParamsType, ResetParamsType::kinds()),
      kind("rewardType", &DropItemBaseVo::rewardType, DropItemType::kinds()),
      kind("trigger", &BuffBaseVo::trigger, BuffTriggerType::kinds()),
      kind("trigger2", &BuffBaseVo::trigger2, BuffTriggerType::kinds()),
      kind("paramType", &BuffBaseVo::paramType, BuffParamType::kinds()),
      kind("triggerCondition", &BuffBaseVo::triggerCondition, BuffConditionType::kinds()),
      kind("target", &BuffBaseVo::target, BuffTargetType::kinds()),
      kind("countDownType", &BuffBaseVo::countDownType, BuffCountDownType::kinds()),
      kind("superposition", &BuffBaseVo::superposition, BuffAddType::kinds()),
      kindColumn<BuffBaseVo>("paramValue", BuffParamType::kinds(), buffKindsNamed),
      kindColumn<BuffBaseVo>("paramValue", CardKind::kinds(), cardKindsNamed),
      kind("type", &MonsterBaseVo::type, MonsterType::kinds()),
      kind("target", &SkillBaseVo::target, SkillTargetEnum::kinds()),
      kind("type", &MagicBaseVo::type, {"MagicTypeEnum TYPE_*", MagicTypeEnum::types}),
      kind("childType", &MagicBaseVo::childType, {"MagicTypeEnum GEN_*", MagicTypeEnum::childTypes}),
      kind("unlockType", &RoleBaseVo::unlockType, RoleUnlockType::kinds()),
      eventEffect("effectType1", &EventEffectBaseVo::effectType1),
      eventEffect("effectType2", &EventEffectBaseVo::effectType2),
      eventEffect("effectType3", &EventEffectBaseVo::effectType3),
      kind("unlockingType", &RandomEventBaseVo::unlockingType, UnlockEventType::kinds()),
      kind("itemType", &ShopBaseVo::itemType, ShopItemType::kinds()),
      kind("type", &DialogueBaseVo::type, DialogueType::kinds()),
      kindColumn<LevelsBaseVo>("eventRnd", {"LevelEventType", kLevelEventTypes}, nodeTypes),
  };
  return rules;
}

}  // namespace

void checkKindColumns(const SourceTables& tables, std::vector<std::string>& errors) {
  for (const TableRule& rule : kindRules()) rule(tables, errors);
}
