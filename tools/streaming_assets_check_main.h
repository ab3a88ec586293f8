#pragma once
// The command line of a check over a built streaming assets folder: `<name> STREAMING_ASSETS_DIR`
// prints each problem the check finds, prefixed with its name; exit status 1 when there is one.
#include <iostream>
#include <string>
#include <vector>

inline int runStreamingAssetsCheck(int argc, char** argv, const char* name,
                                   std::vector<std::string> (*check)(const std::string& dir)) {
  if (argc != 2) {
    std::cerr << "usage: " << name << " STREAMING_ASSETS_DIR\n";
    return 2;
  }
  const std::vector<std::string> problems = check(argv[1]);
  for (const std::string& problem : problems) std::cerr << name << ": " << problem << '\n';
  return problems.empty() ? 0 : 1;
}
