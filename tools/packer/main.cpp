// packer SRC_DIR OUT_FILE.abd: builds a resource pack from a content folder.
#include <iostream>

#include "platform/pack/pack_builder.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: packer SRC_DIR OUT_FILE.abd\n";
    return 2;
  }
  try {
    engine::buildPack(argv[1], argv[2]);
  } catch (const std::exception& e) {
    std::cerr << "packer: " << e.what() << "\n";
    return 1;
  }
  return 0;
}
