// aicheck TABLE_FILE GRAPH_DIR: names every problem of the monster AI graphs in GRAPH_DIR against
// the monsters and skills of the table file; exit status 1 when there is one.
#include <exception>
#include <iostream>

#include "ai_check.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: aicheck TABLE_FILE GRAPH_DIR\n";
    return 2;
  }
  try {
    const auto problems = aicheck::checkGraphs(argv[2], aicheck::readTables(argv[1]));
    for (const auto& problem : problems) std::cerr << "aicheck: " << problem << '\n';
    return problems.empty() ? 0 : 1;
  } catch (const std::exception& e) {
    std::cerr << "aicheck: " << e.what() << '\n';
    return 1;
  }
}
