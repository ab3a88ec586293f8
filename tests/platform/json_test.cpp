/*
 * Round-trips a model through JSON text and checks that read errors start with the label the
 * caller passed in.
 */
#include "platform/json.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {
struct SavedRun {
  std::string name = "unnamed";
  int hp = 70;
  std::vector<int> cards;
};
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
  // One text is malformed, one is valid JSON with the wrong type for hp, and one is empty; all
  // must throw.
  for (const char* text : {"{not json", R"({"hp": "lots"})", ""}) {
    try {
      engine::json::fromText<SavedRun>(text, "TopInfo");
      ADD_FAILURE() << "accepted " << text;
    } catch (const std::runtime_error& e) {
      // Searching backwards from position 0 can match only at the start, so this is a prefix test.
      EXPECT_EQ(std::string(e.what()).rfind("TopInfo: ", 0), 0u) << e.what();
    }
  }
}
