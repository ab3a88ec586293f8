/*
 * Counts the level rows of each chapter and reports, at its first row, a chapter with too few.
 * Surplus rows pass, and a chapter without rows is not noticed.
 */
#include "data/table_compiler_chapters.h"

#include <map>

void checkChapterSizes(const SourceTables& tables, std::vector<std::string>& errors) {
  struct Chapter {
    const SourceRow<LevelsBaseVo>* first = nullptr;
    int records = 0;
  };
  // The ordered map gives errors by ascending chapter number, whatever the row order.
  std::map<std::int32_t, Chapter> chapters;
  for (const SourceRow<LevelsBaseVo>& row : tables.rows<LevelsBaseVo>()) {
    Chapter& chapter = chapters[row.record.ID];
    if (!chapter.first) chapter.first = &row;
    ++chapter.records;
  }
  for (const auto& [number, chapter] : chapters) {
    if (chapter.records >= kChapterMapRecords) continue;
    errors.push_back(chapter.first->file + ":" + std::to_string(chapter.first->line) + ": chapter " +
                     std::to_string(number) + " has " + std::to_string(chapter.records) +
                     " map records in LevelsBaseVo; a chapter needs " + std::to_string(kChapterMapRecords) +
                     " (84 grid cells and the boss)");
  }
}
