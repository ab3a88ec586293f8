// tblc: the table compiler.
//   tblc compile CONTENT_DIR OUT_FILE   builds the table file from the content folder's tables/ and lang/
//   tblc dump FILE                      prints a table file as JSON
// Problems go to stderr as "file:line: message"; then the exit status is 1 and no OUT_FILE is left.
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <system_error>
#include <vector>

#include "data/table_compiler.h"
#include "data/table_compiler_dump.h"
#include "opencc_traditional.h"

namespace {

int usage() {
  std::cerr << "usage: tblc compile CONTENT_DIR OUT_FILE\n       tblc dump FILE\n";
  return 2;
}

int compile(const std::filesystem::path& contentDir, const std::filesystem::path& outFile) {
  std::error_code ignored;
  std::filesystem::remove(outFile, ignored);  // a failed build must not leave an older file looking current
  const OpenccTraditional toTraditional;
  const TableBuild build = compileTables(contentDir, std::cref(toTraditional));
  for (const std::string& error : build.errors) std::cerr << error << '\n';
  if (!build.errors.empty()) return 1;

  if (outFile.has_parent_path()) std::filesystem::create_directories(outFile.parent_path());
  const std::filesystem::path partial = outFile.string() + ".partial";
  {
    std::ofstream out(partial, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(build.bytes.data()), static_cast<std::streamsize>(build.bytes.size()));
    if (!out.flush()) {
      std::filesystem::remove(partial, ignored);
      std::cerr << outFile.string() << ": cannot write\n";
      return 1;
    }
  }
  std::filesystem::rename(partial, outFile);
  return 0;
}

int dump(const std::filesystem::path& file) {
  std::cout << dumpTableFileAt(file.string()).dump(2) << '\n';
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  try {
    if (args.size() == 3 && args[0] == "compile") return compile(args[1], args[2]);
    if (args.size() == 2 && args[0] == "dump") return dump(args[1]);
  } catch (const std::exception& e) {
    std::cerr << e.what() << '\n';
    return 1;
  }
  return usage();
}
