/*
 * Builds packs from fixture folders or from files written on the spot, then checks what the pack
 * reader, the builder and the resolver make of them. Tests on the BuiltPack fixture start from a
 * freshly built "base" pack in a scratch folder and ask it for assets by name and kind. The build
 * tests look at the finished archive or at the message of a refused build, and the open tests feed
 * in broken files. Comparing two loaded assets compares pointers, so equality there means the same
 * object and not equal content.
 */
#include "platform/pack/pack.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <zip.h>

#include <ctime>
#include <fstream>
#include <iterator>

#include "pack/pack_fixture.h"
#include "platform/pack/pack_resolver.h"
#include "platform/pack/zip_archive.h"

namespace {

using engine::AssetKind;
using engine::Pack;
using engine::PackError;
using engine::Rect;
using packtest::fs::path;
using ::testing::AllOf;
using ::testing::HasSubstr;

// Opened in binary so that the bytes arrive unchanged. A file that cannot be opened gives an empty
// string and no error.
std::string readAll(const path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The message of what `action` throws as E, or a failure.
template <class E, class F>
std::string errorOf(F&& action) {
  // Catches E and types derived from it. An exception of another type leaves the function, and
  // GoogleTest fails the test for it.
  try {
    action();
  } catch (const E& e) {
    return e.what();
  }
  ADD_FAILURE() << "nothing thrown";
  return "";
}

// GoogleTest makes a new fixture object for each test, so a test may release its pack's file
// without touching the next test.
class BuiltPack : public ::testing::Test {
 protected:
  // The members depend on their order: the folder must exist before the pack is built into it, and
  // the pack file before it is opened. Destruction runs backwards, so the fixture lets go of the
  // pack before the folder is removed.
  packtest::ScratchDir dir;
  path file = packtest::buildFixturePack("base", dir.path(), dir / "out");
  std::shared_ptr<Pack> pack = Pack::open(file.string());
};

TEST_F(BuiltPack, NamesEachAssetByKindWhateverItsSubfolder) {
  const std::pair<const char*, AssetKind> assets[] = {
      {"battlePanel", AssetKind::Template}, {"cardSlot", AssetKind::Template},  {"frame", AssetKind::Sprite},
      {"icon_sword", AssetKind::Sprite},    {"icon_shield", AssetKind::Sprite}, {"icon_wide", AssetKind::Sprite},
      {"digits", AssetKind::Font},          {"greeting", AssetKind::Text},      {"start", AssetKind::Text},
  };
  for (const auto& [name, kind] : assets) {
    EXPECT_TRUE(pack->has(name)) << name;
    EXPECT_EQ(pack->kinds(name), std::vector<AssetKind>{kind}) << name;
  }
  EXPECT_FALSE(pack->has("icons")) << "a sprite sheet is no sprite itself";
  EXPECT_FALSE(pack->has("frame", AssetKind::Template));
  EXPECT_EQ(pack->name(), "base");

  EXPECT_EQ(pack->text("greeting"), readAll(packtest::fixturePacks() / "base/text/lore/greeting.txt"));
  EXPECT_EQ(pack->templateJson("cardSlot")->at("name"), "cardSlot");
  const auto font = pack->font("digits");
  EXPECT_EQ(font->name, "digits");
  // The packed font must match the system's DejaVu Sans byte for byte, so this test needs that
  // font file at exactly this path.
  const std::string fontFile = readAll("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");
  const std::span<const std::uint8_t> fontBytes = font->data();
  EXPECT_EQ(std::string(fontBytes.begin(), fontBytes.end()), fontFile);
  EXPECT_EQ(pack->readBytes("digits", AssetKind::Font).size(), fontFile.size());
  EXPECT_THAT(errorOf<PackError>([&] { pack->sprite("ghost"); }),
              AllOf(HasSubstr("pack '" + file.string() + "'"), HasSubstr("no sprite 'ghost'")));
}

TEST_F(BuiltPack, SpriteTakesBorderAndScaleFromItsSidecarAndIsDecodedOnce) {
  const auto frame = pack->sprite("frame");
  EXPECT_EQ(frame->name, "frame");
  EXPECT_EQ(frame->rect, (Rect{0, 0, 16, 8}));
  // The order is left, bottom, right, top. Four different widths make a swapped pair of sides show
  // up.
  EXPECT_EQ((std::vector<float>{frame->borderLeft, frame->borderBottom, frame->borderRight, frame->borderTop}),
            (std::vector<float>{4, 3, 2, 1}));
  EXPECT_EQ(frame->pixelsPerUnit, 50);
  EXPECT_EQ(packtest::pixel(frame->pixels.get(), 0, 0), packtest::kWhite);
  EXPECT_EQ(packtest::pixel(frame->pixels.get(), 1, 0), packtest::kRed);
  EXPECT_EQ(pack->sprite("frame"), frame);
}

TEST_F(BuiltPack, SheetSpritesAreCutFromOneSharedPicture) {
  // Rects count pixels from the sheet's top-left corner: the wide icon starts at y = 8, below the
  // two 8x8 icons. It has no mark of its own, so its corner shows the green fill.
  const struct {
    const char* name;
    Rect rect;
    engine::Color topLeft;
  } cuts[] = {
      {"icon_sword", {0, 0, 8, 8}, packtest::kWhite},
      {"icon_shield", {8, 0, 8, 8}, packtest::kBlue},
      {"icon_wide", {0, 8, 16, 8}, packtest::kGreen},
  };
  const auto first = pack->sprite(cuts[0].name);
  for (const auto& cut : cuts) {
    const auto sprite = pack->sprite(cut.name);
    EXPECT_EQ(sprite->rect, cut.rect) << cut.name;
    EXPECT_EQ(sprite->pixels, first->pixels) << cut.name;
    // The surface is the whole sheet, so a sprite's corner is found at its rect's origin; for
    // icon_shield that is (8, 0), the blue mark.
    EXPECT_EQ(packtest::pixel(sprite->pixels.get(), int(cut.rect.x), int(cut.rect.y)), cut.topLeft) << cut.name;
    EXPECT_FALSE(sprite->hasBorder()) << cut.name;
    EXPECT_EQ(sprite->pixelsPerUnit, 100) << cut.name;
  }
}

TEST_F(BuiltPack, ReleasingTheFileKeepsWhatWasLoadedOnlyWhenAsked) {
  const auto frame = pack->sprite("frame");
  const auto slot = pack->templateJson("cardSlot");
  pack->releaseFile(true);
  EXPECT_FALSE(pack->fileOpen());
  EXPECT_EQ(pack->sprite("frame"), frame);
  EXPECT_EQ(pack->templateJson("cardSlot"), slot);
  EXPECT_THAT(errorOf<PackError>([&] { pack->sprite("icon_sword"); }),
              AllOf(HasSubstr(file.string()), HasSubstr("sprite 'icon_sword' was not loaded before the file")));

  // This time the loaded assets are dropped too, so "frame", which still worked after the first
  // release, now fails like "greeting", which was never loaded.
  pack->releaseFile(false);
  EXPECT_THAT(errorOf<PackError>([&] { pack->sprite("frame"); }), HasSubstr("sprite 'frame' was not loaded"));
  EXPECT_THAT(errorOf<PackError>([&] { pack->text("greeting"); }), HasSubstr("text 'greeting' was not loaded"));
  EXPECT_EQ(packtest::pixel(frame->pixels.get(), 1, 0), packtest::kRed) << "holders keep their sprites";
}

TEST(PackBuild, GivesTheSameBytesWithSortedEntriesAndFixedTimes) {
  packtest::ScratchDir dir;
  // Both builds use the same source folder, and the second one copies the fixtures and writes the
  // pictures again. File times there may differ between the builds, so the comparison would catch
  // a time that reached the archive.
  const path first = packtest::buildFixturePack("base", dir.path(), dir / "one");
  const path second = packtest::buildFixturePack("base", dir.path(), dir / "two");
  EXPECT_EQ(readAll(first), readAll(second));

  const std::vector<std::string> expected = {
      "art/cards/icons.json",    "art/cards/icons.png",    "art/ui/frame.json",
      "art/ui/frame.png",        "fonts/digits.ttf",       "templates/battlePanel.json",
      "templates/cardSlot.json", "text/lore/greeting.txt", "text/start.json"};
  EXPECT_EQ(engine::ZipReader(first.string()).entryNames(), expected);

  std::tm newYear2000{};  // 2000-01-01 00:00 local time, as the zip format keeps times
  // tm_year counts from 1900 and tm_mon stays 0 for January, but days count from 1: a tm_mday of 0
  // would mean 31 December 1999. A negative tm_isdst lets mktime work out daylight saving itself.
  newYear2000.tm_year = 100;
  newYear2000.tm_mday = 1;
  newYear2000.tm_isdst = -1;
  const std::time_t fixed = std::mktime(&newYear2000);
  // libzip turns the stored local time into a time_t, which is why the expected value comes from
  // mktime: both depend on the same time zone.
  zip_t* archive = zip_open(first.c_str(), ZIP_RDONLY, nullptr);
  ASSERT_NE(archive, nullptr);
  for (zip_int64_t i = 0; i < zip_get_num_entries(archive, 0); ++i) {
    zip_stat_t stat;
    ASSERT_EQ(zip_stat_index(archive, static_cast<zip_uint64_t>(i), 0, &stat), 0);
    EXPECT_EQ(stat.mtime, fixed) << stat.name;
  }
  zip_discard(archive);
}

TEST(PackBuild, RejectsBadContentNamingTheFileAndTheProblem) {
  // A marker, not picture data: the loop below writes a real 4x4 picture for each file whose
  // content equals it.
  const std::string png = "<png 4x4>";
  const struct Case {
    const char* label;
    std::vector<std::pair<std::string, std::string>> files;
    std::vector<std::string> fragments;
  } cases[] = {
      {"same sprite name in two folders",
       {{"art/a/x.png", png}, {"art/b/x.png", png}},
       {"duplicate sprite name 'x'", "art/a/x.png", "art/b/x.png"}},
      {"sheet sprite named like a picture",
       {{"art/x.png", png}, {"art/sheet.png", png}, {"art/sheet.json", R"({"sprites": {"x": [0, 0, 1, 1]}})"}},
       {"duplicate sprite name 'x'", "art/sheet.png", "art/x.png"}},
      {"text and json text of one name",
       {{"text/a.txt", "hi"}, {"text/more/a.json", "{}"}},
       {"duplicate text name 'a'", "text/a.txt", "text/more/a.json"}},
      {"template that is not JSON", {{"templates/t.json", "{oops"}}, {"templates/t.json is not JSON"}},
      {"template that is no object", {{"templates/t.json", "[1]"}}, {"templates/t.json is not a JSON object"}},
      {"picture that does not decode", {{"art/p.png", "plain text"}}, {"art/p.png", "not a picture"}},
      {"file outside the known folders", {{"notes/readme.md", "x"}}, {"entry 'notes/readme.md' has no place"}},
      {"sidecar without picture", {{"art/lonely.json", "{}"}}, {"sidecar 'art/lonely.json' has no picture"}},
      {"sidecar with a misspelt key",
       {{"art/p.png", png}, {"art/p.json", R"({"borders": [1, 1, 1, 1]})"}},
       {"sidecar 'art/p.json'", "unknown key \"borders\""}},
      {"sidecar with a negative border",
       {{"art/p.png", png}, {"art/p.json", R"({"border": [1, -1, 1, 1]})"}},
       {"sidecar 'art/p.json'", "\"border\" must be"}},
      {"sheet cut outside its picture",
       {{"art/s.png", png}, {"art/s.json", R"({"sprites": {"big": [0, 0, 8, 8]}})"}},
       {"sprite 'big'", "lies outside its picture art/s.png (4x4)"}},
      {"listed font that does not exist",
       {{"fonts.list", "# comment\nmain /nonexistent/font.ttf\n"}},
       {"fonts.list line 2", "/nonexistent/font.ttf not found"}},
  };
  for (const Case& c : cases) {
    // The folder name comes from the test name and the process id, so each round uses the same
    // path. Declaring it inside the loop removes the old folder before the next round makes its
    // own.
    packtest::ScratchDir dir;
    const path src = dir / "src";
    packtest::writeFile(src / "text/ok.txt", "fine");
    for (const auto& [rel, content] : c.files) {
      if (content == png)
        packtest::writePng(src / rel, 4, 4, packtest::kRed);
      else
        packtest::writeFile(src / rel, content);
    }
    const path out = dir / "out.abd";
    const std::string message = errorOf<std::runtime_error>([&] { engine::buildPack(src, out); });
    EXPECT_THAT(message, HasSubstr(src.string())) << c.label;
    for (const std::string& fragment : c.fragments) EXPECT_THAT(message, HasSubstr(fragment)) << c.label;
    EXPECT_FALSE(packtest::fs::exists(out)) << c.label;
  }
}

TEST(PackOpen, NamesThePackFileAndWhatIsWrong) {
  packtest::ScratchDir dir;
  const std::string story(400, 'q');
  // Written with ZipWriter because buildPack refuses an entry outside the known folders, which the
  // stray case needs.
  const auto zipWith = [&](const std::string& name, const std::string& entry) {
    engine::ZipWriter writer((dir / name).string());
    writer.add(entry, std::vector<std::uint8_t>(story.begin(), story.end()));
    writer.close();
    return dir / name;
  };
  const path missing = dir / "missing.abd";
  const path notZip = dir / "notzip.abd";
  packtest::writeFile(notZip, "these are not the bytes of a zip archive");
  const path stray = zipWith("stray.abd", "misc/thing.bin");
  // The only entry's data starts after the 30-byte local header and its name.
  const path damaged = zipWith("damaged.abd", "text/story.txt");
  std::string bytes = readAll(damaged);
  // The name has 14 characters, so this is offset 30 + 14 + 1 = 45, the second byte of the data.
  // XOR with a non-zero value is sure to change it, while the header and the name stay intact.
  bytes[30 + std::string("text/story.txt").size() + 1] ^= 0x5a;
  packtest::writeFile(damaged, bytes);

  const struct {
    path file;
    std::function<void(const path&)> use;
    const char* problem;
  } cases[] = {
      {missing, [](const path& f) { Pack::open(f.string()); }, "not found"},
      {notZip, [](const path& f) { Pack::open(f.string()); }, "not a zip archive"},
      {stray, [](const path& f) { Pack::open(f.string()); }, "entry 'misc/thing.bin' has no place in a pack"},
      {damaged, [](const path& f) { Pack::open(f.string())->text("story"); }, "entry 'text/story.txt' is damaged"},
  };
  for (const auto& c : cases) {
    const std::string message = errorOf<PackError>([&] { c.use(c.file); });
    EXPECT_THAT(message, HasSubstr("pack '" + c.file.string() + "': ")) << c.problem;
    EXPECT_THAT(message, HasSubstr(c.problem));
  }
}

TEST(PackResolver, TakesEachAssetFromTheFirstPackThatHasIt) {
  packtest::ScratchDir dir;
  const auto base = Pack::open(packtest::buildFixturePack("base", dir.path(), dir / "out").string());
  const auto lang = Pack::open(packtest::buildFixturePack("lang", dir.path(), dir / "out").string());
  engine::PackResolver localised({lang, base});
  engine::PackResolver plain({base});

  // Both packs hold a "frame": base gives it 50 pixels per unit and a red fill, lang 200 and blue,
  // so either value tells which pack answered.
  EXPECT_EQ(localised.sprite("frame")->pixelsPerUnit, 200);
  EXPECT_EQ(packtest::pixel(localised.sprite("frame")->pixels.get(), 1, 0), packtest::kBlue);
  EXPECT_EQ(plain.sprite("frame"), base->sprite("frame"));
  EXPECT_EQ(localised.sprite("icon_sword"), base->sprite("icon_sword"));
  EXPECT_TRUE(localised.hasTemplate("cardSlot"));
  EXPECT_FALSE(localised.hasTemplate("frame"));
  EXPECT_EQ(localised.font("digits"), base->font("digits"));
  EXPECT_THAT(errorOf<std::runtime_error>([&] { localised.sprite("ghost"); }),
              HasSubstr("no sprite 'ghost' in pack 'lang', 'base'"));
}

}  // namespace
