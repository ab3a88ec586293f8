// templatefmt FILE...: rewrites each template in the compact form (see template_format.h) and
// names the files it changed; exit status 1 when one cannot be read or is not a template.
#include <fstream>
#include <iostream>
#include <sstream>

#include "templatefmt/template_format.h"

int main(int argc, char** argv) {
  if (argc < 2) {
    std::cerr << "usage: templatefmt FILE...\n";
    return 2;
  }
  int status = 0;
  for (int i = 1; i < argc; ++i) {
    try {
      std::ifstream in(argv[i], std::ios::binary);
      if (!in) throw std::runtime_error("cannot read it");
      std::stringstream text;
      text << in.rdbuf();
      const std::string formatted = templatefmt::formatTemplate(text.str());
      if (formatted == text.str()) continue;
      std::ofstream(argv[i], std::ios::binary | std::ios::trunc) << formatted;
      std::cout << argv[i] << '\n';
    } catch (const std::exception& e) {
      std::cerr << "templatefmt: " << argv[i] << ": " << e.what() << '\n';
      status = 1;
    }
  }
  return status;
}
