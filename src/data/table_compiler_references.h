#pragma once
// Checks that the IDs and language keys a record names exist in the tables they belong to. One
// generic check, refers(), is driven by tables of entries: a record class, the column, what the
// column names, the table that must hold it and an accessor giving the keys a record names with
// its "none" values left out.
#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "data/table_compiler_catalog.h"
#include "data/table_compiler_rules.h"

// A key as the compiler's messages show it: numbers bare, texts in quotes.
template <class K>
std::string keyText(const K& key) {
  if constexpr (std::is_integral_v<K>) {
    return std::to_string(key);
  } else {
    return "'" + key + "'";
  }
}

// Where a message about one column of a row starts: "file:line: V <row ID>, column '<field>': ".
template <class V>
std::string rowColumnPlace(const SourceRow<V>& row, std::string_view field) {
  return row.file + ":" + std::to_string(row.line) + ": " + std::string(TableOf<V>::name) + " " +
         keyText(row.record.ID) + ", column '" + std::string(field) + "': ";
}

template <class Target>
using KeyOf = std::remove_cvref_t<decltype(Target::ID)>;

// The rule that every key `keys` gives for a row of V is an ID of table Target. A missing one is
// reported as "file:line: V <row ID>, column '<field>': <what> <key> is not in Target".
// A target table with no rows at all is not checked: a content folder may leave whole tables out.
template <class V, class Target>
TableRule refers(std::string_view field, std::string_view what,
                 std::function<std::vector<KeyOf<Target>>(const V&)> keys) {
  return [field, what, keys = std::move(keys)](const SourceTables& tables, std::vector<std::string>& errors) {
    const auto& targets = tables.rows<Target>();
    std::set<KeyOf<Target>> present;
    for (const SourceRow<Target>& row : targets) present.insert(row.record.ID);
    for (const SourceRow<V>& row : tables.rows<V>()) {
      for (const KeyOf<Target>& key : keys(row.record)) {
        if (present.count(key) != 0) continue;
        errors.push_back(rowColumnPlace(row, field) + std::string(what) + " " + keyText(key) + " is not in " +
                         std::string(TableOf<Target>::name));
      }
    }
  };
}

// Every ID a record names is in its table: skills, buffs, cards, monsters, monster layouts, battle
// maps, drops, card pools, magic effects, dialogues, event effects, random event pools and roles.
void checkIdReferences(const SourceTables& tables, std::vector<std::string>& errors);

// Every language key a record names is in the language table.
void checkLanguageKeys(const SourceTables& tables, std::vector<std::string>& errors);
