/*
 * Lists the whole-table checks in running order and implements the duplicate-key one; the others
 * are declared in the included headers.
 */
#include "data/table_compiler_rules.h"

#include <map>
#include <type_traits>

#include "data/table_compiler_chapters.h"
#include "data/table_compiler_kinds.h"
#include "data/table_compiler_references.h"

namespace {

// BaseData refuses a keyed table holding a key twice, so the compiler names both rows.
void uniqueKeys(const SourceTables& tables, std::vector<std::string>& errors) {
  forEachTable([&](auto spec) {
    using Spec = decltype(spec);
    using V = typename Spec::Record;
    if constexpr (Spec::keyed) {
      std::map<decltype(V::ID), const SourceRow<V>*> first;
      for (const SourceRow<V>& row : tables.rows<V>()) {
        const auto [place, added] = first.emplace(row.record.ID, &row);
        if (added) continue;
        const std::string what = std::is_same_v<V, LanguageBaseVo> ? "duplicate language key " : "duplicate key ";
        errors.push_back(row.file + ":" + std::to_string(row.line) + ": " + what + keyText(row.record.ID) + " in " +
                         std::string(TableOf<V>::name) + " (first at " + place->second->file + ":" +
                         std::to_string(place->second->line) + ")");
      }
    }
  });
}

}  // namespace

// Built on the first call and kept for the program's life, so the returned reference stays valid.
const std::vector<TableRule>& tableRules() {
  static const std::vector<TableRule> rules = {uniqueKeys, checkKindColumns, checkIdReferences, checkLanguageKeys,
                                               checkChapterSizes};
  return rules;
}
