/*
 * Runs each comparison mode with a left operand below, equal to and above 2, then checks the size
 * of the operator map and two of its entries.
 */
#include "data/config_compare_utils.h"

#include <gtest/gtest.h>

using Mode = ConfigCompareUtils::COMPARE_ENUM;

TEST(ConfigCompareUtils, EachModeComparesAsItsOperator) {
  struct Case {
    int mode;
    bool less, equal, more;  // compare(1, 2), compare(2, 2), compare(3, 2)
  };
  // Mode 4 accepts 1 against 2 and nothing else, so it is strictly less; -1 accepts all three
  // pairs, while 5 and -7 accept none.
  const Case cases[] = {{-1, true, true, true},   {0, false, true, false},  {1, false, true, true},
                        {2, false, false, true},  {3, true, true, false},   {4, true, false, false},
                        {5, false, false, false}, {-7, false, false, false}};
  for (const auto& c : cases) {
    EXPECT_EQ(ConfigCompareUtils::compare(1, 2, c.mode), c.less) << c.mode;
    EXPECT_EQ(ConfigCompareUtils::compare(2, 2, c.mode), c.equal) << c.mode;
    EXPECT_EQ(ConfigCompareUtils::compare(3, 2, c.mode), c.more) << c.mode;
  }
  EXPECT_EQ(ConfigCompareUtils::COMPARE_MAP.size(), 5u);
  EXPECT_EQ(ConfigCompareUtils::COMPARE_MAP.at("<"), Mode::COMPARE_LESS);
  EXPECT_EQ(ConfigCompareUtils::COMPARE_MAP.at(">="), Mode::COMPARE_EQUAL_OR_BIG);
}
