#pragma once
// The checks the table compiler runs over all tables once every row is read. Each rule adds its
// problems as "file:line: message" naming the offending row.
#include <functional>
#include <string>
#include <vector>

#include "data/table_compiler_catalog.h"

using TableRule = std::function<void(const SourceTables& tables, std::vector<std::string>& errors)>;

// The rules in the order they run: every keyed table holds each key once; every enumerated column
// holds values of its enumeration; every ID a record names
// is in its table; every language key a record names is in the language table; every chapter has
// a full map.
const std::vector<TableRule>& tableRules();
