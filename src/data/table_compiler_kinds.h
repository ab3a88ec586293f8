#pragma once
// The check of the enumerated columns: every number a column holds is a value of its enumeration
// (the lists beside the records), so that a buff kind, trigger or target no rule knows is refused
// at build time instead of doing nothing in a fight.
#include <string>
#include <vector>

#include "data/table_compiler_catalog.h"

// Reports "file:line: V <row ID>, column '<column>': <value> is not in <Enumeration>" for each.
void checkKindColumns(const SourceTables& tables, std::vector<std::string>& errors);
