/*
 * Checks the reading of a node's parameter text, from pieces to integers to keyed groups, on plain
 * values without a runner or a scene.
 */
#include "ai/fork_ai_node_vo.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace aitest {
namespace {

using forkAI::ForkAiNodeVo;
using forkAI::ParamIntGroups;
using ::testing::HasSubstr;

// Comma, bar, underscore and backslash all separate. A text with n separators gives n + 1 pieces,
// so "," gives two empty ones and "" gives one.
TEST(ForkAiParams, SplitsAtEverySeparatorKeepingEmptyPieces) {
  const struct {
    std::string text;
    std::vector<std::string> pieces;
  } cases[] = {
      {"1,,2", {"1", "", "2"}}, {"a|b_c\\d", {"a", "b", "c", "d"}}, {"", {""}}, {"hits,+,1", {"hits", "+", "1"}},
      {",", {"", ""}},
  };
  for (const auto& c : cases) EXPECT_EQ(forkAI::splitParam(c.text), c.pieces) << c.text;
}

// Spaces around the number are allowed, but not between sign and digits; the eleven-digit case
// does not fit 32 bits.
TEST(ForkAiParams, ReadsDecimalIntegersWithSpacesAndSign) {
  const struct {
    std::string text;
    std::optional<std::int32_t> value;
  } cases[] = {
      {"12", 12},
      {" -7 ", -7},
      {"+3", 3},
      {"", std::nullopt},
      {"  ", std::nullopt},
      {"4x", std::nullopt},
      {"1.5", std::nullopt},
      {"99999999999", std::nullopt},
      {"- 5", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(forkAI::readParamInt(c.text), c.value) << "'" << c.text << "'";
}

// The bar parts groups, and the first number of a group becomes its key. The % before 30 is
// dropped, and key 5 stays ahead of -1, so groups are not sorted.
TEST(ForkAiParams, GroupsAreKeyedByTheirFirstNumberInWrittenOrder) {
  ForkAiNodeVo node;
  node.param = "5,100,6|-1,%30, 70,5,6";
  const ParamIntGroups expected = {{5, {100, 6}}, {-1, {30, 70, 5, 6}}};
  EXPECT_EQ(node.paramIntArrayDic(), expected);
}

TEST(ForkAiParams, GroupsRefuseRepeatedKeysAndNonNumbers) {
  ForkAiNodeVo node;
  node.param = "5,100,6|5,100,7";
  // The catch checks the text and rethrows, so that EXPECT_THROW still sees the type.
  EXPECT_THROW(
      {
        try {
          node.paramIntArrayDic();
        } catch (const std::invalid_argument& e) {
          EXPECT_THAT(e.what(), HasSubstr("group key 5 is written twice"));
          throw;
        }
      },
      std::invalid_argument);
  node.param = "5,a,6";
  EXPECT_THROW(node.paramIntArrayDic(), std::invalid_argument);
  node.param = "";
  EXPECT_THROW(node.paramIntArrayDic(), std::invalid_argument);
}

}  // namespace
}  // namespace aitest
