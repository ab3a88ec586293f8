#pragma once
// Enumerations held by record columns. Each is written once as a list macro LIST(X) that calls
// X(NAME, number) per value; from it come the named constants the rules compare with and the
// table of known values the table compiler checks the column against, so the two cannot differ.
#include <algorithm>
#include <array>
#include <cstdint>
#include <span>
#include <string_view>

// One value of an enumeration and its name.
struct RecordKind {
  std::string_view name;
  std::int32_t value = 0;
};

// An enumeration as the table compiler sees it: its name and its values.
struct RecordKinds {
  std::string_view name;
  std::span<const RecordKind> values;

  constexpr bool knows(std::int32_t value) const {
    return std::ranges::any_of(values, [value](const RecordKind& kind) { return kind.value == value; });
  }
};

#define CLOUDPEAK_KIND_CONSTANT(kindName, kindValue) static constexpr std::int32_t kindName = kindValue;
#define CLOUDPEAK_KIND_ENUMERATOR(kindName, kindValue) kindName = kindValue,
#define CLOUDPEAK_KIND_ENTRY(kindName, kindValue) RecordKind{#kindName, kindValue},
// The table of a list's values.
#define CLOUDPEAK_KIND_TABLE(LIST) std::to_array<RecordKind>({LIST(CLOUDPEAK_KIND_ENTRY)})
// A struct of the list's numbers as constants of the records' integer type, with `all`, their table.
#define CLOUDPEAK_RECORD_KINDS(Type, LIST)                        \
  struct Type {                                                   \
    LIST(CLOUDPEAK_KIND_CONSTANT)                                 \
    static constexpr auto all = CLOUDPEAK_KIND_TABLE(LIST);       \
    static constexpr RecordKinds kinds() { return {#Type, all}; } \
  };
