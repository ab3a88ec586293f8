#pragma once
// The tables the table compiler knows: every record class the game loads, and whether its table is
// keyed (one record per ID) or grouped (several rows may share an ID), as BaseData reads it.
#include <string>
#include <tuple>
#include <vector>

#include "data/base_data.h"

template <class V, bool Keyed>
struct TableSpec {
  using Record = V;
  static constexpr bool keyed = Keyed;
};

template <class V>
using KeyedTable = TableSpec<V, true>;
template <class V>
using GroupedTable = TableSpec<V, false>;

// In the order the game reads them, which is also the order the compiler writes them.
using GameTables =
    std::tuple<GroupedTable<BattleMapBaseVo>, GroupedTable<LevelsBaseVo>, GroupedTable<NpcLayoutBaseVo>,
               KeyedTable<MonsterBaseVo>, KeyedTable<RoleBaseVo>, KeyedTable<CardBaseVo>, GroupedTable<DropBaseVo>,
               GroupedTable<DropItemBaseVo>, GroupedTable<DropGroupBaseVo>, KeyedTable<SkillBaseVo>,
               KeyedTable<BuffBaseVo>, KeyedTable<MagicBaseVo>, KeyedTable<GlobalBaseVo>, KeyedTable<ShopBaseVo>,
               GroupedTable<RandomEventBaseVo>, KeyedTable<DialogueBaseVo>, KeyedTable<EventEffectBaseVo>,
               KeyedTable<SettlementBaseVo>, KeyedTable<InitialDispositionBaseVo>, KeyedTable<LanguageBaseVo>>;

// Calls f(TableSpec{}) for each table, in order.
template <class F>
void forEachTable(F&& f) {
  std::apply([&f](auto... specs) { (f(specs), ...); }, GameTables{});
}

// One record of a table and the source row it was made from.
template <class V>
struct SourceRow {
  std::string file;
  int line = 0;
  V record;
};

template <class Spec>
using SourceRowsOf = std::vector<SourceRow<typename Spec::Record>>;

template <class Tuple>
struct SourceTablesOf;
template <class... Specs>
struct SourceTablesOf<std::tuple<Specs...>> {
  using type = std::tuple<SourceRowsOf<Specs>...>;
};

// Every table's rows as read from the content folder, before they are written.
struct SourceTables {
  typename SourceTablesOf<GameTables>::type tables;

  template <class V>
  std::vector<SourceRow<V>>& rows() {
    return std::get<std::vector<SourceRow<V>>>(tables);
  }
  template <class V>
  const std::vector<SourceRow<V>>& rows() const {
    return std::get<std::vector<SourceRow<V>>>(tables);
  }
};
