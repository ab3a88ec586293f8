// The current language's texts of language keys, the records' localised texts, and the
// components that localise template texts and pictures from the language pack.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/base_data.h"
#include "data/lang/multi_lan_image_set.h"
#include "data/lang/multi_lan_set.h"
#include "data/lang/register_language_components.h"
#include "data/multi_language_extensions.h"
#include "data/records/battle/achievement_base_vo.h"
#include "frame/asset_bundle_manager.h"
#include "frame/modules_manager.h"
#include "pack/pack_fixture.h"
#include "platform/app.h"
#include "platform/log.h"
#include "platform/pack/pack_builder.h"
#include "platform/pack/pack_resolver.h"
#include "platform/random.h"
#include "platform/render/render_components.h"
#include "platform/scene/stage.h"
#include "platform/scene/template.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace {

using Texts = std::vector<std::string>;
using kestrel::basic::AssetBundleManager;

// Clean tables and sources around each test; keys are added in code.
class MultiLanguageTest : public ::testing::Test {
 protected:
  // The tables and sources are static and outlive a fixture object, so they are cleared on both
  // sides of a test. A derived fixture's constructor runs after this one and can add keys that
  // stay; its destructor runs before the base's.
  MultiLanguageTest() { reset(); }
  ~MultiLanguageTest() override { reset(); }

  // Clears just the three maps that tests in this file fill. A test that fills another BaseData
  // map has to add it here, or its records leak into the tests that follow.
  static void reset() {
    BaseData::LanguageBaseMap.clear();
    BaseData::RoleBaseMap.clear();
    BaseData::CardLevelIDMap.clear();
    // Replacing the whole set drops every callback at once, including those that capture a test's
    // locals by reference, such as the kill counter's, before another test could call them.
    MultiLanguageExtensions::sources() = {};
  }

  // Takes effect at the next lookup; texts already shown stay as they are. As the cases below
  // show, 0 reads cnLanguage, 1 tcLanguage, 2 enLanguage, and 3 or -1 fall back to cnLanguage.
  static void setLanguage(int lanID) {
    MultiLanguageExtensions::sources().lanID = [lanID] { return lanID; };
  }

  // std::nullopt stands for an absent cell: the key exists, but that language has no list of
  // variants at all. Each language may have a different number of variants.
  static void addKey(const std::string& id, std::optional<Texts> cn, std::optional<Texts> tc, std::optional<Texts> en) {
    LanguageBaseVo vo;
    vo.ID = id;
    vo.cnLanguage = std::move(cn);
    vo.tcLanguage = std::move(tc);
    vo.enLanguage = std::move(en);
    // The record's ID and the map key are kept equal. Adding an id a second time replaces the
    // earlier record.
    BaseData::LanguageBaseMap[id] = std::move(vo);
  }
  // A key whose text is the same in every language.
  static void addKey(const std::string& id, const Texts& variants) { addKey(id, variants, variants, variants); }
};

// An absent cell is not replaced by another language: "lore" in language 2 gives empty text,
// although both Chinese columns are filled. A language number outside 0 to 2 does fall back, to
// cnLanguage.
TEST_F(MultiLanguageTest, TheLanguageSettingPicksTheColumnAndAnEmptyCellIsEmptyText) {
  addKey("greet", Texts{"你好"}, Texts{"妳好"}, Texts{"hello"});
  addKey("lore", Texts{"只有中文"}, Texts{"只有繁體"}, std::nullopt);
  struct Case {
    int lanID;
    std::string key;
    std::string text;
  } cases[] = {
      {0, "greet", "你好"},  {1, "greet", "妳好"},    {2, "greet", "hello"},   {3, "greet", "你好"},
      {-1, "greet", "你好"}, {0, "lore", "只有中文"}, {1, "lore", "只有繁體"}, {2, "lore", ""},
  };
  // Open over all the lookups, so the final check proves that neither the unknown languages 3 and
  // -1, nor the absent cell, nor the unset source logs a line.
  engine::Log::Capture cap;
  for (const Case& c : cases) {
    setLanguage(c.lanID);
    EXPECT_EQ(MultiLanguageExtensions::getCurrentLan(c.key), c.text) << c.key << " in language " << c.lanID;
  }
  setLanguage(2);
  // The array form keeps the difference that the text form hides: an absent cell is nullopt here
  // but "" from getCurrentLan.
  EXPECT_EQ(MultiLanguageExtensions::getCurrentLanArray("lore"), std::nullopt);
  // Empties the callback itself, which differs from a callback returning 0: the lookup has to test
  // for it before calling.
  MultiLanguageExtensions::sources().lanID = nullptr;  // no settings installed yet
  EXPECT_EQ(MultiLanguageExtensions::getCurrentLan("greet"), "你好");
  EXPECT_TRUE(cap.lines().empty());
}

// No key is added here, so a lookup that got as far as the table would log a missing ID, as the
// next test shows. The silence proves that the empty key is answered first, for a random index of
// -1 as well.
TEST_F(MultiLanguageTest, AnEmptyKeyIsReturnedAsItIsWithoutALog) {
  engine::Log::Capture cap;
  EXPECT_EQ(MultiLanguageExtensions::getCurrentLan(""), "");
  EXPECT_EQ(MultiLanguageExtensions::getCurrentLan("", -1), "");
  EXPECT_EQ(MultiLanguageExtensions::getCurrentLanArray(""), std::nullopt);
  EXPECT_TRUE(cap.lines().empty());
}

// Two different missing keys tie each error to its call: one line per lookup, in call order, from
// the text form and the array form alike.
TEST_F(MultiLanguageTest, AMissingKeyLogsItAndGivesTheEmptyText) {
  engine::Log::Capture cap;
  EXPECT_EQ(MultiLanguageExtensions::getCurrentLan("txt_gone"), "");
  EXPECT_EQ(MultiLanguageExtensions::getCurrentLanArray("txt_gone2"), std::nullopt);
  EXPECT_EQ(cap.errors(), (Texts{"Language表找不到ID:txt_gone", "Language表找不到ID:txt_gone2"}));
}

// English has one variant and Chinese two, so index 1 is out of range in language 2 and valid in
// language 0: the range belongs to the current language's list, not to the key. The negative case
// uses -2 because -1 asks for a random variant.
TEST_F(MultiLanguageTest, AnIndexBeyondTheVariantsIsAnErrorNamingKeyAndIndex) {
  addKey("names", Texts{"甲", "乙"}, Texts{"甲", "乙"}, Texts{"A"});
  setLanguage(2);
  engine::Log::Capture cap;
  EXPECT_EQ(MultiLanguageExtensions::getCurrentLan("names", 1), "");
  EXPECT_EQ(MultiLanguageExtensions::getCurrentLan("names", -2), "");
  EXPECT_EQ(cap.errors(), (Texts{"language key 'names' has no variant 1 (it has 1 in language 2)",
                                 "language key 'names' has no variant -2 (it has 1 in language 2)"}));
  setLanguage(0);
  EXPECT_EQ(MultiLanguageExtensions::getCurrentLan("names", 1), "乙");
}

// Checks the draws by replay. The expected lines come from 200 direct calls to the generator;
// after the same seed, 100 texts by key and 100 by record must give the same sequence. A path with
// its own generator, or with more or less than one draw per text, would shift everything after it.
TEST_F(MultiLanguageTest, IndexMinusOneDrawsEachVariantFromTheGlobalGenerator) {
  const Texts lines{"吼", "嘶", "嚎", "啸"};
  addKey("roar", lines);
  addKey("single", Texts{"唯一"});
  MagicBaseVo magic;
  magic.randomDialogue = "roar";

  engine::Random::InitState(42);
  Texts expected;
  // The upper bound is exclusive: Range(0, 4) gives 0 to 3, which are the valid indices of the
  // four lines.
  for (int i = 0; i < 200; ++i) expected.push_back(lines[static_cast<std::size_t>(engine::Random::Range(0, 4))]);
  engine::Random::InitState(42);
  Texts drawn;
  for (int i = 0; i < 100; ++i) drawn.push_back(MultiLanguageExtensions::getCurrentLan("roar", -1));
  for (int i = 0; i < 100; ++i) drawn.push_back(randomDialogue_LAN_Random(magic));
  EXPECT_EQ(drawn, expected);
  // Guards the comparison above against passing on a constant sequence: each of the four lines
  // must turn up at least once.
  for (const std::string& line : lines) EXPECT_NE(std::count(drawn.begin(), drawn.end(), line), 0) << line;

  // A single variant still takes its draw, so the draws after it stay in step.
  engine::Random::InitState(5);
  // This can only give 0; it is called for the step it takes in the generator, which makes `next`
  // the second value after seed 5.
  engine::Random::Range(0, 1);
  const int next = engine::Random::Range(0, 1000);
  engine::Random::InitState(5);
  EXPECT_EQ(MultiLanguageExtensions::getCurrentLan("single", -1), "唯一");
  EXPECT_EQ(engine::Random::Range(0, 1000), next);
}

// {0} is the turn's hurt count, {1} the card's kills, {2} the number passed to dec_LAN and {3} the
// attack cards used this turn. Other braces are ordinary text and must come through unchanged.
TEST_F(MultiLanguageTest, ACardDescriptionIsFilledFromTheBattleCounters) {
  // {1} stands here twice to show that each occurrence is filled. {x}, {4}, {} and the unclosed {
  // at the end are the cases a stricter formatter would reject.
  addKey("dec_blade", Texts{"伤{0}杀{1}用{2}攻{3}，{1}次；{x}{4}{}{"});
  BaseData::CardLevelIDMap[1002] = 1001;  // 1002 is the upgraded 1001
  CardBaseVo upgraded;
  upgraded.ID = 1002;
  upgraded.dec = "dec_blade";
  CardBaseVo plain = upgraded;
  plain.ID = 2001;

  // Unset sources read as 0.
  EXPECT_EQ(dec_LAN(upgraded), "伤0杀0用0攻0，0次；{x}{4}{}{");

  // A reference to the shared sources, so the callbacks set below are the ones the following
  // dec_LAN calls use.
  auto& sources = MultiLanguageExtensions::sources();
  std::vector<std::int32_t> askedKills;
  sources.thisTurnHeroHurtCount = [] { return 5; };
  // Answers 7 for 1001 alone, so asking with the upgraded card's own ID 1002 would show 0 kills.
  // The recorded IDs also show how often the source is asked.
  sources.cardKilledCount = [&askedKills](std::int32_t cardID) {
    askedKills.push_back(cardID);
    return cardID == 1001 ? 7 : 0;
  };
  sources.thisTurnUsedAttackCard = [] { return 2; };
  // With 5 hurt, 7 kills, 3 passed in and 2 attack cards, the text reads 伤5杀7用3攻2, and the second
  // {1} gives 7次.
  EXPECT_EQ(dec_LAN(upgraded, 3), "伤5杀7用3攻2，7次；{x}{4}{}{");
  // Card 2001 has no entry in CardLevelIDMap, so its kills are asked for under its own ID, which
  // gives 0. Without a second argument {2} is 0.
  EXPECT_EQ(dec_LAN(plain), "伤5杀0用0攻2，0次；{x}{4}{}{");
  // One entry per description, although the text uses {1} twice: the kill count is asked once and
  // used for both places.
  EXPECT_EQ(askedKills, (std::vector<std::int32_t>{1001, 2001}));
  EXPECT_EQ(baseCardID(1002), 1001);
  // 1001 is only a value in the map, not a key, so it is already the base card and comes back
  // unchanged.
  EXPECT_EQ(baseCardID(1001), 1001);
}

// Each field gets a key of its own and each key a text naming it, so an accessor that reads a
// neighbouring field, an easy slip among the four options, returns a text that names the wrong
// field. A new accessor needs a line in the table below.
TEST_F(MultiLanguageTest, EveryAccessorReadsItsOwnField) {
  CardBaseVo card;
  card.name = "card.name";
  MonsterBaseVo monster;
  monster.name = "monster.name";
  BuffBaseVo buff;
  buff.name = "buff.name";
  buff.desc = "buff.desc";
  buff.createBuffTips = "buff.create";
  buff.removeBuffTips = "buff.remove";
  buff.limitTips = "buff.limit";
  DialogueBaseVo dialogue;
  dialogue.name = "dialogue.name";
  dialogue.dialogue = "dialogue.dialogue";
  dialogue.option1 = "dialogue.option1";
  dialogue.option2 = "dialogue.option2";
  dialogue.option3 = "dialogue.option3";
  dialogue.option4 = "dialogue.option4";
  dialogue.leftName = "dialogue.left";
  dialogue.rigntName = "dialogue.right";
  AchievementBaseVo achievement;
  achievement.name = "achievement.name";
  RoleBaseVo role;
  role.desc = "role.desc";
  role.animalname = "role.animalname";
  role.unlockDesc = "role.unlock";
  SettlementBaseVo settlement;
  settlement.desc = "settlement.desc";
  settlement.title = "settlement.title";
  InitialDispositionBaseVo disposition;
  disposition.disposition = "disposition";

  // std::function gives the overloads for different record types one signature. The lambdas hold
  // the records by reference, so the records must be declared before this table and live as long
  // as it does.
  const std::pair<std::string, std::function<std::string()>> accessors[] = {
      {"card.name", [&] { return name_LAN(card); }},
      {"monster.name", [&] { return name_LAN(monster); }},
      {"buff.name", [&] { return name_LAN(buff); }},
      {"dialogue.name", [&] { return name_LAN(dialogue); }},
      {"achievement.name", [&] { return name_LAN(achievement); }},
      {"role.desc", [&] { return desc_LAN(role); }},
      {"settlement.desc", [&] { return desc_LAN(settlement); }},
      {"buff.desc", [&] { return desc_LAN(buff); }},
      {"role.animalname", [&] { return animalname_LAN(role); }},
      {"role.unlock", [&] { return unlockDesc_LAN(role); }},
      {"disposition", [&] { return disposition_LAN(disposition); }},
      {"settlement.title", [&] { return title_LAN(settlement); }},
      {"buff.create", [&] { return createBuffTips_LAN(buff); }},
      {"buff.remove", [&] { return removeBuffTips_LAN(buff); }},
      {"buff.limit", [&] { return limitTips_LAN(buff); }},
      {"dialogue.dialogue", [&] { return dialogue_LAN(dialogue); }},
      {"dialogue.option1", [&] { return option1_LAN(dialogue); }},
      {"dialogue.option2", [&] { return option2_LAN(dialogue); }},
      {"dialogue.option3", [&] { return option3_LAN(dialogue); }},
      {"dialogue.option4", [&] { return option4_LAN(dialogue); }},
      {"dialogue.left", [&] { return leftName_LAN(dialogue); }},
      {"dialogue.right", [&] { return rigntName_LAN(dialogue); }},
  };
  // The first variant, in the current language.
  for (const auto& [key, accessor] : accessors) addKey(key, Texts{"简:" + key, "x"}, Texts{"繁:" + key}, Texts{"en"});
  // Language 1 tells the columns apart by their prefix. Each key has a single variant there, so an
  // accessor asking for any index but 0 would give empty text and an error.
  setLanguage(1);
  engine::Log::Capture cap;
  for (const auto& [key, accessor] : accessors) EXPECT_EQ(accessor(), "繁:" + key);
  EXPECT_TRUE(cap.lines().empty());
}

// A side whose picture is "currentRole" takes its name from the animalname of the role that
// roleJobID gives; any other picture leaves the side to its own name field. Each side is decided
// separately.
TEST_F(MultiLanguageTest, ASideShowingTheRunsRoleIsNamedByThatRole) {
  addKey("role_fox", Texts{"狐"});
  addKey("npc_elder", Texts{"长老"});
  addKey("npc_child", Texts{"童子"});
  RoleBaseVo fox;
  fox.ID = 3;
  fox.animalname = "role_fox";
  BaseData::RoleBaseMap[3] = fox;
  MultiLanguageExtensions::sources().roleJobID = [] { return 3; };

  DialogueBaseVo scene;
  scene.ID = 77;
  scene.leftPicture = "currentRole";
  scene.leftName = "npc_elder";  // ignored: the side shows the run's role
  scene.rigntPicture = "npc_child";
  scene.rigntName = "npc_child";
  EXPECT_EQ(leftName_LAN(scene), "狐");
  EXPECT_EQ(rigntName_LAN(scene), "童子");
  // Only the pictures change places, the name keys stay. The left side now uses its own npc_elder,
  // and the right side ignores npc_child in favour of the fox.
  std::swap(scene.leftPicture, scene.rigntPicture);
  EXPECT_EQ(leftName_LAN(scene), "长老");
  EXPECT_EQ(rigntName_LAN(scene), "狐");

  // RoleBaseMap has no role -1. The right side does not fall back to its own npc_child: the name
  // is empty, and the error gives the dialogue and the side.
  MultiLanguageExtensions::sources().roleJobID = [] { return -1; };  // no run
  engine::Log::Capture cap;
  EXPECT_EQ(rigntName_LAN(scene), "");
  EXPECT_EQ(cap.errors(), (Texts{"dialogue 77: the right side shows the run's role, but there is no role -1"}));
}

namespace fs = std::filesystem;

// The interface pack "uires.abd" and the English pack "res_en.abd", built once for the suite from
// tests/fixtures/lang_packs: both hold the fonts "body" and "Arial" and the picture "banner";
// only uires holds the font "baseOnly" and the picture "badge". A stage holds the test's objects.
class LanguagePackTest : public MultiLanguageTest {
 protected:
  using GameObject = engine::GameObject;

  // The process ID in the folder name keeps runs at the same time apart, and clearing the folder
  // first removes what an earlier process with that ID left. The fixtures are copied because the
  // pictures are generated among them, which must not touch the source tree.
  static void SetUpTestSuite() {
    work_ = fs::temp_directory_path() / ("cloudpeak_lang_packs_" + std::to_string(::getpid()));
    fs::remove_all(work_);
    fs::create_directories(work_);
    const fs::path fixtures = fs::path(__FILE__).parent_path().parent_path() / "fixtures" / "lang_packs";
    fs::copy(fixtures, work_ / "src", fs::copy_options::recursive);
    // The pictures have to exist before buildPack reads the folders. "banner" goes into both packs
    // under one name, "badge" only into uires.
    packtest::writePng(work_ / "src/uires/art/banner.png", 4, 4, packtest::kRed);
    packtest::writePng(work_ / "src/uires/art/badge.png", 4, 4, packtest::kGreen);
    packtest::writePng(work_ / "src/res_en/art/banner.png", 4, 4, packtest::kBlue);
    engine::buildPack(work_ / "src/uires", work_ / "uires.abd");
    engine::buildPack(work_ / "src/res_en", work_ / "res_en.abd");
    base_ = engine::Pack::open((work_ / "uires.abd").string());
    english_ = engine::Pack::open((work_ / "res_en.abd").string());
  }
  // The suite's handles on the packs are released before their files are deleted.
  static void TearDownTestSuite() {
    base_.reset();
    english_.reset();
    fs::remove_all(work_);
  }

  // Runs after the base constructor's reset, so these keys are present in each test of this
  // fixture. The base pack is registered as already loaded, which lets lookups by name find it
  // without any loading.
  LanguagePackTest() {
    AssetBundleManager::allitems.clear();
    AssetBundleManager::allitems["uires.abd"] = {kestrel::basic::LoadStateEnum::LOADED, base_, 1};
    addKey("title", Texts{"标题", "副标题"}, Texts{"標題", "副標題"}, Texts{"Title", "Subtitle"});
    addKey("tips", Texts{"提示"}, Texts{"提醒"}, Texts{"Tips"});
    // No English cell: used for the case where a key exists but has nothing to show in language 2.
    addKey("lore", Texts{"传说"}, Texts{"傳說"}, std::nullopt);
  }
  // This body runs first, then the stage and app members are destroyed, and the base class clears
  // the language tables last.
  ~LanguagePackTest() override {
    ModulesManager::currentLanAb = nullptr;
    AssetBundleManager::allitems.clear();
  }

  // English texts with the English pack loaded.
  static void useEnglish() {
    // The language number picks the text column and currentLanAb the pack for fonts and pictures.
    // They are independent settings, so the helper sets both to keep a test from mixing them by
    // accident.
    setLanguage(2);
    ModulesManager::currentLanAb = english_;
  }
  static void useSimplifiedChinese() {
    setLanguage(0);
    ModulesManager::currentLanAb = nullptr;
  }

  // A text in the interface pack's font `fontName`, showing "old".
  engine::Text* label(const std::string& fontName, GameObject* parent = nullptr) {
    // Under an inactive parent the label is not active either, which lets a test finish setting up
    // components before they are enabled.
    auto* object = GameObject::create("txt_label", parent, GameObject::Kind::Interface);
    auto* text = object->AddComponent<engine::Text>();
    text->font = base_->font(fontName);
    text->text = "old";
    return text;
  }

  static inline fs::path work_;
  static inline std::shared_ptr<engine::Pack> base_, english_;
  // Declared before the stage because members are initialised in order of declaration and
  // Stage::install needs the finished app.
  engine::App app;
  engine::Stage& stage = engine::Stage::install(app);
};

// Fonts are compared as pointers: both packs have a "body" and an "Arial", so only the object's
// identity tells which pack a font came from.
TEST_F(LanguagePackTest, FontsComeFromTheLanguagePackExceptArial) {
  useEnglish();
  struct Case {
    std::string font;
    std::shared_ptr<const engine::FontFace> expected;
  } cases[] = {
      {"body", english_->font("body")},       // the pack's version replaces it
      {"Arial", base_->font("Arial")},        // the built-in font stays, though the pack has one
      {"baseOnly", base_->font("baseOnly")},  // none in the pack: the interface pack's
  };
  engine::Log::Capture cap;
  for (const Case& c : cases) {
    engine::Text* text = label(c.font);
    MultiLanguageExtensions::setFontAndContent(*text, "title", 1);
    EXPECT_EQ(text->font, c.expected) << c.font;
    EXPECT_EQ(text->text, "Subtitle") << c.font;
  }
  useSimplifiedChinese();
  // A new label starts with the interface pack's font. With no language pack set it must keep that
  // very font and still get the Chinese text.
  engine::Text* text = label("body");
  MultiLanguageExtensions::setFontAndContent(*text, "title", 0);
  EXPECT_EQ(text->font, base_->font("body"));
  EXPECT_EQ(text->text, "标题");
  EXPECT_TRUE(cap.lines().empty());
}

// Font and text are handled separately. With a key that is not empty the font changes to the
// language pack's even when no text can be found; the text then keeps "old" rather than going
// blank, and the reason is logged.
TEST_F(LanguagePackTest, TextWithoutAFittingVariantKeepsItsOldContent) {
  useEnglish();
  engine::Text* text = label("body");
  engine::Log::Capture cap;
  MultiLanguageExtensions::setFontAndContent(*text, "", 0);
  EXPECT_EQ(text->font, base_->font("body"));  // an empty key changes nothing, not even the font
  EXPECT_TRUE(cap.lines().empty());

  MultiLanguageExtensions::setFontAndContent(*text, "txt_gone", 0);
  MultiLanguageExtensions::setFontAndContent(*text, "tips", 2);
  // getCurrentLan gives this absent cell as empty text without a log. Here it is an error, because
  // the label would otherwise keep showing its old content with no hint why.
  MultiLanguageExtensions::setFontAndContent(*text, "lore", 0);
  EXPECT_EQ(text->text, "old");
  EXPECT_EQ(text->font, english_->font("body"));
  EXPECT_EQ(cap.errors(),
            (Texts{"Language表找不到ID:txt_gone", "language key 'tips' has no variant 2 (it has 1 in language 2)",
                   "language key 'lore' has no text in language 2"}));
}

TEST_F(LanguagePackTest, AFontInNoPackIsKeptWithAnErrorNamingIt) {
  useEnglish();
  engine::Text* text = label("body");
  // A renamed copy of a real face: usable as a font, but its name is found in neither pack.
  // Renaming the original would change the pack's own face for the tests that follow.
  auto ghostFace = std::make_shared<engine::FontFace>(*base_->font("body"));
  ghostFace->name = "ghostFont";
  text->font = ghostFace;
  const auto ghost = text->font;
  engine::Log::Capture cap;
  MultiLanguageExtensions::setFontAndContent(*text, "tips", 0);
  EXPECT_EQ(text->font, ghost);
  // The failed font lookup does not stop the text from being set.
  EXPECT_EQ(text->text, "Tips");
  // Exactly one error, checked only for the font's name and the key, so the rest of the wording is
  // free to change.
  ASSERT_EQ(cap.errors().size(), 1u);
  EXPECT_NE(cap.errors()[0].find("ghostFont"), std::string::npos) << cap.errors()[0];
  EXPECT_NE(cap.errors()[0].find("'tips'"), std::string::npos) << cap.errors()[0];
}

TEST_F(LanguagePackTest, MultiLanSetShowsItsKeyWhenEnabledAndOnUpdate) {
  useEnglish();
  auto* panel = GameObject::create("panel", nullptr, GameObject::Kind::Interface);
  // The panel is switched off before the component is added, so enabling does not show anything
  // until msgID and indexOfArray are set. On an active panel it would run with the fields still
  // unset.
  panel->SetActive(false);
  engine::Text* text = label("body", panel);
  auto* set = text->gameObject().AddComponent<MultiLanSet>();
  set->msgID = "title";
  set->indexOfArray = 1;
  EXPECT_EQ(text->text, "old");

  panel->SetActive(true);
  EXPECT_EQ(text->text, "Subtitle");
  EXPECT_EQ(text->font, english_->font("body"));

  // Shows the new text at once and also stores the key and index for later. The index matters:
  // with 1 left over from "title", the next enable would find no such variant in "tips".
  set->updateView("tips", 0);
  EXPECT_EQ(text->text, "Tips");
  EXPECT_EQ(set->msgID, "tips");

  // A changed language shows when the object is next enabled, or on the change handler.
  useSimplifiedChinese();
  panel->SetActive(false);
  panel->SetActive(true);
  EXPECT_EQ(text->text, "提示");
  EXPECT_EQ(text->font, base_->font("body"));
  // Changing the setting alone leaves the label as it is; onLanChanged reads the stored key again.
  // A default event is enough for it.
  setLanguage(1);
  kestrel::basic::EventData changed;
  set->onLanChanged(changed);
  EXPECT_EQ(text->text, "提醒");
  set->updateView("title", 0);
  EXPECT_EQ(text->text, "標題");
}

TEST_F(LanguagePackTest, MultiLanImageSetTakesTheLanguagePacksPicture) {
  useEnglish();
  auto* panel = GameObject::create("panel", nullptr, GameObject::Kind::Interface);
  // The sprite has to be set before MultiLanImageSet is added: the panel is active, so the
  // component looks for its replacement as soon as it is added.
  const auto picture = [panel](const std::string& sprite) {
    auto* object = GameObject::create("img_" + sprite, panel, GameObject::Kind::Interface);
    auto* image = object->AddComponent<engine::Image>();
    image->sprite = base_->sprite(sprite);
    object->AddComponent<MultiLanImageSet>();
    return image;
  };
  EXPECT_EQ(picture("banner")->sprite, english_->sprite("banner"));
  EXPECT_EQ(picture("badge")->sprite, base_->sprite("badge"));  // none in the language pack

  engine::Log::Capture cap;
  // Three ways to have nothing to localise: no Image, an Image without a sprite, and a sprite
  // whose name is in no pack. Each logs one error with the object's path, in the order of
  // creation.
  GameObject::create("img_none", panel, GameObject::Kind::Interface)->AddComponent<MultiLanImageSet>();
  auto* empty = GameObject::create("img_empty", panel, GameObject::Kind::Interface);
  empty->AddComponent<engine::Image>();
  empty->AddComponent<MultiLanImageSet>();
  auto* ghost = GameObject::create("img_ghost", panel, GameObject::Kind::Interface);
  auto* ghostImage = ghost->AddComponent<engine::Image>();
  auto ghostSprite = std::make_shared<engine::Sprite>(*base_->sprite("badge"));
  ghostSprite->name = "ghostPicture";
  ghostImage->sprite = ghostSprite;
  ghost->AddComponent<MultiLanImageSet>();
  EXPECT_EQ(ghostImage->sprite, ghostSprite);
  const Texts errors = cap.errors();
  ASSERT_EQ(errors.size(), 3u);
  EXPECT_EQ(errors[0], "MultiLanImageSet on 'panel/img_none': the object has no Image");
  EXPECT_EQ(errors[1], "MultiLanImageSet on 'panel/img_empty': the Image has no sprite to localise");
  // rfind with position 0 tests for a prefix. Only the start of this message and the picture's
  // name are fixed; the text after the prefix may vary.
  EXPECT_EQ(errors[2].rfind("MultiLanImageSet on 'panel/img_ghost': keeps its sprite: ", 0), 0u) << errors[2];
  EXPECT_NE(errors[2].find("ghostPicture"), std::string::npos) << errors[2];
}

TEST_F(LanguagePackTest, TemplatesLoadBothComponents) {
  // Both registrations come before the template is loaded, so that its Text, Image and localising
  // components can be created.
  engine::registerRenderComponents();
  registerLanguageComponents();
  useEnglish();
  // Resolving against the interface pack alone means the template starts with that pack's font and
  // picture. The English ones found below can then only come from the two components.
  engine::PackResolver baseOnly({base_});  // the template's own assets, as placed in uires
  GameObject* root = engine::instantiateTemplate("langLabels", baseOnly);
  ASSERT_NE(root, nullptr);
  auto* text = root->Find("txt_title")->GetComponent<engine::Text>();
  EXPECT_EQ(text->text, "Subtitle");
  EXPECT_EQ(text->font, english_->font("body"));
  EXPECT_EQ(root->Find("txt_title")->GetComponent<MultiLanSet>()->msgID, "title");
  EXPECT_EQ(root->Find("img_banner")->GetComponent<engine::Image>()->sprite, english_->sprite("banner"));

  // Copies carry the key and localise themselves again.
  useSimplifiedChinese();
  // The root is already localised to English, so the copy starts from English assets. Getting the
  // interface pack's font and banner back shows that replacement works by name in both directions.
  GameObject* copy = engine::Instantiate(*root, nullptr);
  EXPECT_EQ(copy->Find("txt_title")->GetComponent<engine::Text>()->text, "副标题");
  EXPECT_EQ(copy->Find("txt_title")->GetComponent<engine::Text>()->font, base_->font("body"));
  EXPECT_EQ(copy->Find("img_banner")->GetComponent<engine::Image>()->sprite, base_->sprite("banner"));
}

TEST_F(LanguagePackTest, AMultiLanSetWithoutTextNamesItsObject) {
  auto* panel = GameObject::create("panel", nullptr, GameObject::Kind::Interface);
  auto* set = GameObject::create("txt_missing", panel, GameObject::Kind::Interface)->AddComponent<MultiLanSet>();
  // Capturing starts after the component is added, so only what updateView itself logs is counted.
  engine::Log::Capture cap;
  set->updateView("tips", 0);
  EXPECT_EQ(cap.errors(), (Texts{"MultiLanSet on 'panel/txt_missing': the object has no Text to show 'tips'"}));
}

}  // namespace
