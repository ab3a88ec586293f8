#include "data/table_compiler_kinds.h"

#include <array>
#include <cstdint>
#include <functional>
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
