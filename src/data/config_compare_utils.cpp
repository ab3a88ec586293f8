/*
 * Maps operator texts to comparison modes and applies a mode to two 64-bit numbers.
 */
#include "data/config_compare_utils.h"

using Mode = ConfigCompareUtils::COMPARE_ENUM;

const std::map<std::string, Mode, std::less<>> ConfigCompareUtils::COMPARE_MAP = {
    {"=", Mode::COMPARE_EQUAL},          {">=", Mode::COMPARE_EQUAL_OR_BIG}, {">", Mode::COMPARE_BIG},
    {"<=", Mode::COMPARE_EQUAL_OR_LESS}, {"<", Mode::COMPARE_LESS},
};

bool ConfigCompareUtils::compare(std::int64_t a, std::int64_t b, Mode mode) {
  switch (mode) {
    case Mode::COMPARE_TRUE:
      return true;
    case Mode::COMPARE_EQUAL:
      return a == b;
    case Mode::COMPARE_EQUAL_OR_BIG:
      return a >= b;
    case Mode::COMPARE_BIG:
      return a > b;
    case Mode::COMPARE_EQUAL_OR_LESS:
      return a <= b;
    case Mode::COMPARE_LESS:
      return a < b;
  }
  // Reached when the 32-bit overload casts a number that matches no enumerator, such as 7; the
  // enum's fixed underlying type keeps that cast well defined.
  return false;
}
