/*
 * Checks how JSON text becomes typed values and how unusable input is reported. A small model goes
 * to text and back through the library's generated conversions, while the two number readers get
 * parsed values directly. Refused input must arrive as a std::runtime_error, whose message the
 * tests compare as well.
 */
#include "platform/json.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {
// The defaults differ from what an empty string or a zero would give, so a field absent from the
// text can be told from one that was read as blank.
struct SavedRun {
  std::string name = "unnamed";
  int hp = 70;
  std::vector<int> cards;
};
// Must stay in the namespace of SavedRun, where argument-dependent lookup finds the generated
// functions. A field left out of this list is neither written nor read.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(SavedRun, name, hp, cards)
}  // namespace

TEST(Json, ModelsRoundTripAndMissingFieldsKeepTheirDefaults) {
  const SavedRun run{"云游子", 42, {1, 2, 3}};
  const auto back = engine::json::fromText<SavedRun>(engine::json::toText(run), "TopInfo");
  EXPECT_EQ(back.name, "云游子");
  EXPECT_EQ(back.hp, 42);
  EXPECT_EQ(back.cards, (std::vector<int>{1, 2, 3}));

  const auto old = engine::json::fromText<SavedRun>(R"({"hp": 5})", "TopInfo");
  EXPECT_EQ(old.name, "unnamed");
  EXPECT_EQ(old.hp, 5);
}

TEST(Json, BadTextNamesWhatWasBeingRead) {
  for (const char* text : {"{not json", R"({"hp": "lots"})", ""}) {
    try {
      engine::json::fromText<SavedRun>(text, "TopInfo");
      ADD_FAILURE() << "accepted " << text;
    } catch (const std::runtime_error& e) {
      // rfind starting at 0 can match only at the very beginning, so the prefix must open the
      // message.
      EXPECT_EQ(std::string(e.what()).rfind("TopInfo: ", 0), 0u) << e.what();
    }
  }
}

TEST(Json, StoredIntTakesOnlyWholeNumbersWithinTheIntRange) {
  using engine::json::Fraction;
  const std::string outside = ", outside -2147483648..2147483647";
  // The number's stored form matters, not just its value: 1e10 parses as floating point, so it is
  // "not a whole number" when fractions are refused, but out of range when they are truncated.
  // 2147483647.5 passes because its whole part still fits.
  const struct {
    const char* stored;
    Fraction fraction;
    std::int32_t value;  // when no error
    // Empty when the read must succeed, otherwise the complete message.
    std::string error;
  } cases[] = {
      {"7", Fraction::refused, 7, ""},
      {"-2147483648", Fraction::refused, -2147483647 - 1, ""},
      {"2147483647", Fraction::refused, 2147483647, ""},
      {"2147483648", Fraction::refused, 0, "holds 2147483648" + outside},
      {"-2147483649", Fraction::refused, 0, "holds -2147483649" + outside},
      {"4294967297", Fraction::refused, 0, "holds 4294967297" + outside},  // would wrap to 1
      {"18446744073709551615", Fraction::refused, 0, "holds 18446744073709551615" + outside},
      {"1.02e20", Fraction::refused, 0, "holds 1.02e+20, not a whole number"},
      {"1e10", Fraction::refused, 0, "holds 10000000000.0, not a whole number"},
      {"2.0", Fraction::refused, 0, "holds 2.0, not a whole number"},
      {"\"3\"", Fraction::refused, 0, "holds \"3\", not a whole number"},
      {"null", Fraction::refused, 0, "holds null, not a whole number"},
      {"true", Fraction::refused, 0, "holds true, not a whole number"},
      {"0.9", Fraction::truncated, 0, ""},
      {"-1.7", Fraction::truncated, -1, ""},
      {"2147483647.5", Fraction::truncated, 2147483647, ""},
      {"1e10", Fraction::truncated, 0, "holds 10000000000.0" + outside},
      {"-1e300", Fraction::truncated, 0, "holds -1e+300" + outside},
      {"\"3\"", Fraction::truncated, 0, "holds \"3\", not a whole number"},
  };
  for (const auto& c : cases) {
    const nlohmann::json stored = nlohmann::json::parse(c.stored);
    try {
      EXPECT_EQ(engine::json::storedInt(stored, c.fraction), c.value) << c.stored;
      // Reached only if nothing was thrown, so a row that expects an error fails here.
      EXPECT_EQ(c.error, "") << c.stored << " was read";
    } catch (const std::runtime_error& e) {
      EXPECT_EQ(e.what(), c.error) << c.stored;
    }
  }
}

TEST(Json, StoredUnitRealTakesOnlyNumbersFromZeroToOne) {
  for (const char* stored : {"0", "1", "0.25", "1.0"})
    EXPECT_FLOAT_EQ(engine::json::storedUnitReal(nlohmann::json::parse(stored)), std::stof(stored)) << stored;
  for (const char* stored : {"-0.1", "1.5", "1e300", "-1e300", "\"0.5\"", "null"}) {
    try {
      engine::json::storedUnitReal(nlohmann::json::parse(stored));
      ADD_FAILURE() << stored << " was read";
    } catch (const std::runtime_error& e) {
      // Compared with dump() because the message shows the number as the library prints it: 1e300
      // becomes 1e+300.
      EXPECT_EQ(e.what(), "holds " + nlohmann::json::parse(stored).dump() + ", not a number from 0 to 1");
    }
  }
}
