#pragma once
// The chapter map check: the map of a chapter is made from its rows of the levels table, one per
// cell of the 12 by 7 grid (column × 7 + row) and one more for the boss.
#include <string>
#include <vector>

#include "data/table_compiler_catalog.h"

constexpr int kChapterMapRecords = 12 * 7 + 1;

// Reports each chapter with fewer than kChapterMapRecords rows at its first row.
void checkChapterSizes(const SourceTables& tables, std::vector<std::string>& errors);
