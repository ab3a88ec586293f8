/*
 * Builds the list of rules saying which columns hold IDs of rows in other tables, and runs them
 * over the loaded tables. Each rule comes from refers, given a source record type, a target type
 * and a function that picks from one record the IDs to look up. Those functions carry the
 * knowledge here: they leave out numbers that name nothing and read a column according to a type
 * stored beside it. Small constant arrays describe the columns whose meaning depends on such a
 * type. makeIdReferences gathers the rules, and checkIdReferences keeps them for later calls.
 */
#include "data/table_compiler_references.h"

#include <algorithm>
#include <array>
#include <optional>
#include <span>

namespace {

using Ids = std::vector<std::int32_t>;
using IntList = std::optional<std::vector<std::int32_t>>;

// For columns where 0 means "none". A negative number is still passed on as an ID, unlike in
// positive().
Ids unlessZero(std::int32_t id) { return id == 0 ? Ids{} : Ids{id}; }
Ids positive(std::int32_t id) { return id > 0 ? Ids{id} : Ids{}; }

// The list's entries from `first` on (only entry `first` when not `rest`), leaving out zeros.
Ids entries(const IntList& list, std::size_t first = 0, bool rest = true) {
  // For the list {5, 0, 7} the default arguments give 5 and 7; with `first` 2 and no `rest` just
  // 7. A missing list, or a `first` beyond its end, gives no IDs.
  Ids ids;
  if (!list) return ids;
  for (std::size_t i = first; i < list->size() && (rest || i == first); ++i) {
    if ((*list)[i] != 0) ids.push_back((*list)[i]);
  }
  return ids;
}

// Where the value list of an effect of one type names rows of another table: from entry `first`,
// and all later entries too when `rest`.
struct TypedIds {
  // Compared with the record's own type column: paramType for buffs, effectType1 to effectType3
  // for event effects. `first` counts from 0.
  std::int32_t type;
  std::size_t first;
  bool rest;
};

// The first entry with a matching type decides, so a type should appear once per array. With
// kBuffParamBuffs, a CREATE_BUFF whose values are {4, 0, 9} names buffs 4 and 9; a type not in the
// array names nothing.
Ids typedIds(std::int32_t type, const IntList& values, std::span<const TypedIds> kinds) {
  for (const TypedIds& kind : kinds) {
    if (kind.type == type) return entries(values, kind.first, kind.rest);
  }
  return {};
}

// Buff effects (paramType) whose paramValue names rows of other tables.
constexpr std::array<TypedIds, 3> kBuffParamCards = {{
    {BuffParamType::COPY_TO_TURN_CARD, 1, true},       // the cards to copy
    {BuffParamType::DROP_AND_DRAW_CARD, 1, false},     // the card drawn instead of draws
    {BuffParamType::COMSUME_AND_DRAW_CARD, 2, false},  // likewise
}};
// Entry 1 is skipped for the two types that start at 2 and also appear in the kind checks: there
// it holds a buff kind (CREATE_BUFFS_WHEN_HAS_BUFF) or a card kind (DRAW_CARD_AND_CREATE_BUFF),
// not a row ID.
constexpr std::array<TypedIds, 4> kBuffParamBuffs = {{
    {BuffParamType::CREATE_BUFFS_WHEN_HAS_BUFF, 2, true},
    {BuffParamType::DRAW_CARD_AND_CREATE_BUFF, 2, false},
    {BuffParamType::CREATE_BUFF, 0, true},
    {BuffParamType::MULTI_CREATE_BUFF, 2, false},
}};
// Entry 0 is not a skill ID, so the skills begin at entry 1.
constexpr std::array<TypedIds, 1> kBuffParamSkills = {{{BuffParamType::ADD_ATTACK_FOR_CARDS, 1, true}}};
// SPLIT: the layouts that appear.
constexpr std::array<TypedIds, 1> kBuffParamLayouts = {{{BuffParamType::SPLIT, 1, true}}};
// Just entry 0 is taken as a drop table; later entries are not looked up.
constexpr std::array<TypedIds, 1> kBuffParamDrops = {{{BuffParamType::GET_RANDOM_DRAG, 0, false}}};

// Event effects whose values name rows of other tables.
constexpr std::array<TypedIds, 4> kEffectCards = {{
    {EventEffectType::CARD_ADD, 0, false},
    {EventEffectType::MAGIC_WEAPON_ADD, 0, false},  // magic weapons are cards too
    {EventEffectType::CARD_REM, 0, false},
    {EventEffectType::MAGIC_WEAPON_REM, 0, false},
}};
// These effects name a card pool, not a single card. They need their own array because each array
// is checked against one target table.
constexpr std::array<TypedIds, 3> kEffectPools = {{
    {EventEffectType::CARD_SEL_GET, 0, false},
    {EventEffectType::MAGIC_WEAPON_RANDOM_ADD, 0, false},
    {EventEffectType::DRUG_RANDOM_ADD, 0, false},
}};
constexpr std::array<TypedIds, 2> kEffectDrops = {{
    {EventEffectType::LOOT_GET_AS_BATTLE, 0, false}, {EventEffectType::TREASURE, 0, true},  // the drops of the chests
}};
// The battle map group stands in entry 1; entry 0 is not checked as an ID.
constexpr std::array<TypedIds, 1> kEffectBattleMaps = {{{EventEffectType::BATTLE, 1, false}}};

// Gives the enumerator as the plain number a map cell's eventRnd stores, so the two can be
// compared.
constexpr std::int32_t nodeType(LevelEventType type) { return static_cast<std::int32_t>(type); }

// Map node types whose parameter is a battle map group, and those that open an event with it.
constexpr std::array<std::int32_t, 3> kBattleNodes = {nodeType(LevelEventType::MONSTER),
                                                      nodeType(LevelEventType::ELITE), nodeType(LevelEventType::BOSS)};
// A node type in neither this array nor kBattleNodes has its parameter left out of the reference
// checks.
constexpr std::array<std::int32_t, 5> kEventNodes = {
    nodeType(LevelEventType::TREASURE), nodeType(LevelEventType::RANDOM), nodeType(LevelEventType::STORY_MONSTER),
    nodeType(LevelEventType::STORY_ELITE), nodeType(LevelEventType::STORY_BOSS)};
constexpr std::int32_t kFirstFixedDialogue = 101;  // event parameters 101..9999 show that dialogue
constexpr std::int32_t kLastFixedDialogue = 9999;  // above it they name a random event pool

template <std::size_t N>
bool isOneOf(std::int32_t value, const std::array<std::int32_t, N>& values) {
  return std::find(values.begin(), values.end(), value) != values.end();
}

// The (node type, parameter) pairs of a map cell whose type is one of `types`: their parameters.
template <std::size_t N>
std::vector<std::int32_t> nodeParameters(const LevelsBaseVo& cell, const std::array<std::int32_t, N>& types) {
  std::vector<std::int32_t> parameters;
  if (!cell.eventRnd) return parameters;
  // Stepping by two keeps i on a node type. Testing i + 1 leaves out a final type without a
  // parameter, which in a list of odd length would be read past the end, and it also holds for an
  // empty list, where size() - 1 would wrap.
  for (std::size_t i = 0; i + 1 < cell.eventRnd->size(); i += 2) {
    if (isOneOf((*cell.eventRnd)[i], types)) parameters.push_back((*cell.eventRnd)[i + 1]);
  }
  return parameters;
}

// Both limits belong to the range: 101 and 9999 name dialogues, 100 and 10000 do not.
bool namesDialogue(std::int32_t parameter) {
  return parameter >= kFirstFixedDialogue && parameter <= kLastFixedDialogue;
}

// The random event pool an event parameter draws from: its own above 9999, otherwise the chapter's.
// A parameter of 0 also draws from the shared pool 0, which the compiler cannot tell apart from a
// missing chapter pool, so it is left unchecked.
Ids eventPool(std::int32_t parameter, std::int32_t chapter) {
  // For chapter 3, parameter 12000 gives pool 12000, 500 gives none because it is a dialogue, and
  // 50 gives pool 3. The order matters: the chapter's pool is what remains after the other cases,
  // so negative parameters end there too.
  if (parameter > kLastFixedDialogue) return {parameter};
  if (parameter == 0 || namesDialogue(parameter)) return {};
  return {chapter};
}

// Together with mapCellEventPools this covers the event nodes of a cell: a parameter goes to one
// of the two, or to neither when it is 0. Of the parameters 0, 150 and 20000, only 150 is returned
// here.
Ids mapCellDialogues(const LevelsBaseVo& cell) {
  Ids ids;
  for (const std::int32_t parameter : nodeParameters(cell, kEventNodes)) {
    if (namesDialogue(parameter)) ids.push_back(parameter);
  }
  return ids;
}

Ids mapCellEventPools(const LevelsBaseVo& cell) {
  Ids ids;
  for (const std::int32_t parameter : nodeParameters(cell, kEventNodes)) {
    // The cell's own ID serves as the chapter. In the cell with ID 3, the parameters 50, 150 and
    // 20000 give the pools 3 and 20000. Several parameters may give the same pool, which is then
    // listed repeatedly.
    for (const std::int32_t pool : eventPool(parameter, cell.ID)) ids.push_back(pool);
  }
  return ids;
}

// A dialogue option's outcomes are triples (next dialogue, event effect, weight).
Ids outcomeEntries(const IntList& outcomes, std::size_t place, bool (*names)(std::int32_t)) {
  // `place` picks the member of each triple, 0 for the dialogue or 1 for the event effect. From
  // {12, 0, 50, 0, 7, 50}, place 0 gives 12 and place 1 gives 7, once `names` has dropped the
  // zeros. `names` is a plain function pointer, so the lambdas passed for it cannot capture
  // anything.
  Ids ids;
  if (!outcomes) return ids;
  for (std::size_t i = place; i < outcomes->size(); i += 3) {
    if (names((*outcomes)[i])) ids.push_back((*outcomes)[i]);
  }
  return ids;
}

// Adds two rules per option column, since one triple refers to two tables: the next dialogue page
// and the event effect.
void addDialogueOutcomes(std::vector<TableRule>& rules) {
  struct Option {
    std::string_view column;
    IntList DialogueBaseVo::*outcomes;
  };
  // The fourth option is never shown.
  constexpr std::array<Option, 3> options = {{{"effect1", &DialogueBaseVo::effect1},
                                              {"effect2", &DialogueBaseVo::effect2},
                                              {"effect3", &DialogueBaseVo::effect3}}};
  for (const Option& option : options) {
    // A member pointer copied by value into the lambdas. The rules outlive this function, so a
    // reference to the local `options` array would dangle.
    const auto outcomes = option.outcomes;
    rules.push_back(
        refers<DialogueBaseVo, DialogueBaseVo>(option.column, "next dialogue", [outcomes](const DialogueBaseVo& page) {
          // Leaves out 0 alone, so a negative dialogue number is still looked up.
          return outcomeEntries(page.*outcomes, 0, [](std::int32_t id) { return id != 0; });
        }));
    rules.push_back(refers<DialogueBaseVo, EventEffectBaseVo>(
        option.column, "event effect", [outcomes](const DialogueBaseVo& page) {
          // Stricter than for the next dialogue: 0 and negative numbers both name no event effect.
          return outcomeEntries(page.*outcomes, 1, [](std::int32_t id) { return id > 0; });
        }));
  }
}

// Adds one rule per effect slot, so that each value list is read by the type of its own slot:
// value2 goes with effectType2, never with effectType1. `Target` must be the table that the IDs in
// `kinds` belong to; nothing here ties the two together.
template <class Target, std::size_t N>
void addEventEffectSlots(std::vector<TableRule>& rules, std::string_view what, const std::array<TypedIds, N>& kinds) {
  struct Slot {
    std::string_view column;
    std::int32_t EventEffectBaseVo::*type;
    IntList EventEffectBaseVo::*values;
  };
  constexpr std::array<Slot, 3> slots = {{{"value1", &EventEffectBaseVo::effectType1, &EventEffectBaseVo::value1},
                                          {"value2", &EventEffectBaseVo::effectType2, &EventEffectBaseVo::value2},
                                          {"value3", &EventEffectBaseVo::effectType3, &EventEffectBaseVo::value3}}};
  for (const Slot& slot : slots) {
    // `slot` is copied because the local array ends with this function, while `kinds` is held by
    // reference. The array passed in must therefore live as long as the rules, as the
    // namespace-level constants do; a temporary would dangle.
    rules.push_back(refers<EventEffectBaseVo, Target>(slot.column, what, [slot, &kinds](const EventEffectBaseVo& e) {
      return typedIds(e.*slot.type, e.*slot.values, kinds);
    }));
  }
}

// The counterpart of addEventEffectSlots for buffs, which have one type and one value list. The
// same column gets a rule for each target table, and a buff whose paramType is not in `kinds`
// passes that rule without a lookup.
template <class Target, std::size_t N>
TableRule buffParameters(std::string_view what, const std::array<TypedIds, N>& kinds) {
  // Held by reference, so `kinds` must outlive the returned rule.
  return refers<BuffBaseVo, Target>("paramValue", what, [&kinds](const BuffBaseVo& buff) {
    return typedIds(buff.paramType, buff.paramValue, kinds);
  });
}

std::vector<TableRule> makeIdReferences() {
  // The helper chosen for a column decides which numbers count as IDs: unlessZero and entries pass
  // negative ones on, while positive, used for levelCard, drops them. A column whose meaning
  // depends on another is guarded by a test of that other column.
  std::vector<TableRule> rules = {
      refers<CardBaseVo, RoleBaseVo>("profession", "role",
                                     [](const CardBaseVo& c) { return unlessZero(c.profession); }),
      refers<CardBaseVo, SkillBaseVo>("skill", "skill", [](const CardBaseVo& c) { return unlessZero(c.skill); }),
      refers<CardBaseVo, CardBaseVo>("levelCard", "upgraded card",
                                     [](const CardBaseVo& c) { return positive(c.levelCard); }),
      refers<SkillBaseVo, BuffBaseVo>("buff", "buff", [](const SkillBaseVo& s) { return entries(s.buff); }),
      refers<SkillBaseVo, MagicBaseVo>("magicID", "magic effect",
                                       [](const SkillBaseVo& s) { return unlessZero(s.magicID); }),
      refers<SkillBaseVo, MagicBaseVo>("actionTipMagic", "magic effect",
                                       [](const SkillBaseVo& s) { return unlessZero(s.actionTipMagic); }),
      refers<BuffBaseVo, MagicBaseVo>("magicID", "magic effect",
                                      [](const BuffBaseVo& b) { return unlessZero(b.magicID); }),
      buffParameters<CardBaseVo>("card", kBuffParamCards),
      buffParameters<BuffBaseVo>("buff", kBuffParamBuffs),
      buffParameters<SkillBaseVo>("skill", kBuffParamSkills),
      buffParameters<NpcLayoutBaseVo>("monster layout", kBuffParamLayouts),
      buffParameters<DropBaseVo>("drop table", kBuffParamDrops),
      refers<MonsterBaseVo, SkillBaseVo>("skill", "skill", [](const MonsterBaseVo& m) { return entries(m.skill); }),
      refers<MonsterBaseVo, MagicBaseVo>("dieMagic", "magic effect",
                                         [](const MonsterBaseVo& m) { return unlessZero(m.dieMagic); }),
      refers<RoleBaseVo, RoleBaseVo>("unlockValue", "role",
                                     [](const RoleBaseVo& r) {
                                       // The values are role IDs for this unlock type alone; for
                                       // other types they are not looked up.
                                       return r.unlockType == RoleUnlockType::ROLES_CLEARED ? entries(r.unlockValue)
                                                                                            : Ids{};
                                     }),
      refers<RoleBaseVo, CardBaseVo>("magicWeapon", "magic weapon",
                                     [](const RoleBaseVo& r) { return entries(r.magicWeapon); }),
      refers<RoleBaseVo, CardBaseVo>("card", "card", [](const RoleBaseVo& r) { return entries(r.card); }),
      refers<DropBaseVo, DropItemBaseVo>("dropID", "drop item group",
                                         [](const DropBaseVo& d) { return unlessZero(d.dropID); }),
      refers<DropItemBaseVo, DropGroupBaseVo>("triggerValue", "card pool",
                                              [](const DropItemBaseVo& d) {
                                                // For MONEY the number does not name a card pool, so
                                                // it must not be looked up as one.
                                                return d.rewardType == DropItemType::MONEY ? Ids{}
                                                                                           : unlessZero(d.triggerValue);
                                              }),
      refers<DropGroupBaseVo, CardBaseVo>("value", "card",
                                          [](const DropGroupBaseVo& d) { return unlessZero(d.value); }),
      refers<MagicBaseVo, MagicBaseVo>(
          "childID", "magic effect",
          [](const MagicBaseVo& m) { return m.childType == MagicTypeEnum::GEN_NONE ? Ids{} : unlessZero(m.childID); }),
      refers<BattleMapBaseVo, NpcLayoutBaseVo>("fbID", "monster layout",
                                               [](const BattleMapBaseVo& b) { return unlessZero(b.fbID); }),
      refers<BattleMapBaseVo, DropBaseVo>("reward", "drop table",
                                          [](const BattleMapBaseVo& b) { return entries(b.reward); }),
      refers<BattleMapBaseVo, DialogueBaseVo>(
          "RandomEventBase", "dialogue",
          [](const BattleMapBaseVo& b) { return namesDialogue(b.RandomEventBase) ? Ids{b.RandomEventBase} : Ids{}; }),
      refers<BattleMapBaseVo, RandomEventBaseVo>("RandomEventBase", "random event pool",
                                                 [](const BattleMapBaseVo& b) {
                                                   // This rule and the one before it share the column
                                                   // without overlapping: 101 to 9999 is a dialogue,
                                                   // anything above is a random event pool, and 100 or
                                                   // less is checked by neither.
                                                   return b.RandomEventBase > kLastFixedDialogue
                                                              ? Ids{b.RandomEventBase}
                                                              : Ids{};
                                                 }),
      refers<NpcLayoutBaseVo, MonsterBaseVo>("monsterID", "monster",
                                             [](const NpcLayoutBaseVo& n) { return unlessZero(n.monsterID); }),
      refers<LevelsBaseVo, BattleMapBaseVo>("eventRnd", "battle map group",
                                            [](const LevelsBaseVo& l) { return nodeParameters(l, kBattleNodes); }),
      refers<LevelsBaseVo, DialogueBaseVo>("eventRnd", "dialogue", mapCellDialogues),
      refers<LevelsBaseVo, RandomEventBaseVo>("eventRnd", "random event pool", mapCellEventPools),
      refers<RandomEventBaseVo, DialogueBaseVo>("dialogueId", "dialogue",
                                                [](const RandomEventBaseVo& e) { return unlessZero(e.dialogueId); }),
      refers<RandomEventBaseVo, CardBaseVo>("value", "card",
                                            [](const RandomEventBaseVo& e) {
                                              // The list holds card IDs under this unlocking type
                                              // alone.
                                              return e.unlockingType == UnlockEventType::CARD_ID ? entries(e.value)
                                                                                                 : Ids{};
                                            }),
      refers<ShopBaseVo, DropGroupBaseVo>(
          "unlockValue", "card pool",
          [](const ShopBaseVo& s) { return s.itemType == ShopItemType::RECOVER ? Ids{} : entries(s.unlockValue); }),
  };
  // Rules run in the order they stand in this list, so the ones appended here add their errors
  // after those above.
  addDialogueOutcomes(rules);
  // The same three value columns are covered once per target table; an effect type missing from
  // all four arrays has its values unchecked as references.
  addEventEffectSlots<CardBaseVo>(rules, "card", kEffectCards);
  addEventEffectSlots<DropGroupBaseVo>(rules, "card pool", kEffectPools);
  addEventEffectSlots<DropBaseVo>(rules, "drop table", kEffectDrops);
  addEventEffectSlots<BattleMapBaseVo>(rules, "battle map group", kEffectBattleMaps);
  return rules;
}

}  // namespace

// The rules are built on the first call and reused afterwards. They hold no table data, which
// arrives as an argument, so one list serves different sets of tables. Errors are appended to
// whatever `errors` already contains.
void checkIdReferences(const SourceTables& tables, std::vector<std::string>& errors) {
  static const std::vector<TableRule> references = makeIdReferences();
  for (const TableRule& reference : references) reference(tables, errors);
}
