// The map's layout parameters as the pack stores them: members read, defaults kept, damage named.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "run/levels/level_layout_asset.h"

namespace {

using modules::levels::LevelLayoutData;
using modules::levels::readLevelLayoutData;

// Members left out are compared with a default-constructed LevelLayoutData rather than with
// literals, so a changed default does not break this test.
TEST(LevelLayoutAsset, ReadsItsMembersAndKeepsTheDefaultsOfThoseLeftOut) {
  const LevelLayoutData data = readLevelLayoutData(R"({"lastColCountRnds": [10, 90], "levelCountMax": 40})", "here");
  EXPECT_EQ(data.lastColCountRnds, (std::vector<std::int32_t>{10, 90}));
  EXPECT_EQ(data.levelCountMax, 40);
  const LevelLayoutData defaults;
  EXPECT_EQ(data.prevCol2Rate, defaults.prevCol2Rate);
  EXPECT_EQ(data.levelCountMin, defaults.levelCountMin);
  EXPECT_EQ(data.pathCountPerCol, defaults.pathCountPerCol);
}

// Each case looks for a part of the message only, while the origin given as the second argument
// must appear in every one. The first case also pins how that origin stands in front of the
// complaint.
TEST(LevelLayoutAsset, DamageIsAnErrorNamingTheAssetAndTheMember) {
  const struct {
    const char* text;
    const char* says;
  } cases[] = {
      {"not json", "pack 'uires.abd' text 'Level Layout Data': not a JSON object"},
      {"[1, 2]", "not a JSON object"},
      {R"({"prevCol2Rate": "half"})", "\"prevCol2Rate\" holds \"half\""},
      {R"({"levelCountMin": -3})", "\"levelCountMin\" holds -3, below 0"},
      {R"({"lastColCountRnds": 40})", "\"lastColCountRnds\" is not a list"},
      {R"({"lastColCountRnds": [40, 0.5]})", "\"lastColCountRnds\" holds 0.5"},
      {R"({"pathsPerColumn": 2})", "\"pathsPerColumn\" is no layout parameter"},
  };
  for (const auto& c : cases) {
    try {
      readLevelLayoutData(c.text, "pack 'uires.abd' text 'Level Layout Data'");
      // Reached only when nothing was thrown. ADD_FAILURE does not stop the test, so the remaining
      // cases still run; an exception that is not a std::runtime_error would leave the loop.
      ADD_FAILURE() << c.text << " was taken";
    } catch (const std::runtime_error& e) {
      EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << e.what();
      EXPECT_NE(std::string(e.what()).find("Level Layout Data"), std::string::npos) << e.what();
    }
  }
}

}  // namespace
