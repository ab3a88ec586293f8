#pragma once
// The parameters of map generation; the values here apply where the layout asset gives none.
#include <cstdint>
#include <vector>

namespace modules::levels {

struct LevelLayoutData {
  static constexpr const char* kAssetName = "Level Layout Data";

  // Percent weights of the node count of the last column: entry i gives i + 1 nodes.
  std::vector<std::int32_t> lastColCountRnds{0, 20, 40, 40};
  std::int32_t prevCol2Rate = 50;  // percent chance that a node links back to one node, not two
  std::int32_t levelCountMin = 28;
  std::int32_t levelCountMax = 48;
  std::int32_t pathCountPerCol = 2;  // least nodes in every column
};

}  // namespace modules::levels
