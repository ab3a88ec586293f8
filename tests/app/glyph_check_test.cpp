// The build's font check over the built packs and a table file.
#include "glyphcheck/glyph_check.h"

#include <gtest/gtest.h>

#include <fstream>

#include "boot_fixture.h"
#include "data/table_compiler.h"

TEST(GlyphCheck, TheBuiltGameHasAFaceForEveryCharacterItShows) {
  EXPECT_EQ(glyphcheck::checkStreamingAssets(CLOUDPEAK_STREAMING_ASSETS), std::vector<std::string>{});
}

TEST(GlyphCheck, ACharacterNoFaceHasIsNamedWithItsKeyAndLanguageOnce) {
  boottest::AssetsCopy assets("glyphs");
  const TableBuild build = compileTables(CLOUDPEAK_TEST_FIXTURES "/glyphs", [](const std::string& s) { return s; });
  ASSERT_TRUE(build.errors.empty()) << build.errors.front();
  std::ofstream(assets.dir / "data.tbl", std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(build.bytes.data()), static_cast<std::streamsize>(build.bytes.size()));
  const std::vector<std::string> problems = glyphcheck::checkStreamingAssets(assets.dir.string());
  ASSERT_FALSE(problems.empty());
  for (const std::string& problem : problems) {
    EXPECT_NE(problem.find("lacks U+1F409 '🐉' used by language key 'txt_dragon' (enLanguage)"), std::string::npos)
        << problem;
  }
  // Each face that lacks it says so once: the body and title faces and the English title face.
  EXPECT_EQ(problems.size(), 3u);
}

TEST(GlyphCheck, AMissingPackIsAProblemNamingIt) {
  boottest::AssetsCopy assets("glyphs_nopack");
  std::filesystem::remove(assets.dir / "res_en.abd");
  const std::vector<std::string> problems = glyphcheck::checkStreamingAssets(assets.dir.string());
  ASSERT_EQ(problems.size(), 1u);
  EXPECT_NE(problems.front().find("res_en.abd"), std::string::npos) << problems.front();
}
