#pragma once
// Comparison operators written in table cells ("=", ">=", ">", "<=", "<") and the comparison they
// stand for.
#include <cstdint>
#include <map>
#include <string>

class ConfigCompareUtils {
 public:
  enum class COMPARE_ENUM : std::int32_t {
    COMPARE_TRUE = -1,
    COMPARE_EQUAL = 0,
    COMPARE_EQUAL_OR_BIG = 1,
    COMPARE_BIG = 2,
    COMPARE_EQUAL_OR_LESS = 3,
    COMPARE_LESS = 4,
  };

  static const std::map<std::string, COMPARE_ENUM, std::less<>> COMPARE_MAP;

  // a against b by `mode`; COMPARE_TRUE always holds, an unknown mode never does.
  static bool compare(std::int64_t a, std::int64_t b, COMPARE_ENUM mode);
  static bool compare(std::int64_t a, std::int64_t b, std::int32_t mode) {
    return compare(a, b, static_cast<COMPARE_ENUM>(mode));
  }
};
