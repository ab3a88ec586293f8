// The record item "chapterMagicweaponItem" with its ChapterMagicweaponUI in the booted game: an
// elixir or magic weapon the player has obtained shows its name, picture and description; one not
// yet obtained shows the placeholders over a grey picture and frame, and only on an item that has
// a lock; an entry that names no record hides the item.
#include "screens/cards/chapter_magicweapon_ui.h"

#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "app/boot/launch.h"
#include "app/boot_fixture.h"
#include "data/base_data.h"
#include "data/multi_language_extensions.h"
#include "frame/commands.h"
#include "platform/scene/stage.h"
#include "platform/scene/template.h"
#include "run/passport_module.h"
#include "run/start_menu_module.h"
#include "support/screen_stand.h"

namespace {

using engine::GameObject;
using modules::battle::ChapterMagicweaponUI;

// Boots the real game, hides the start menu and builds record items under a bare row object, then
// reads back their texts, sprites and material modes through a screen stand. A test picks a record
// by its item type, adds or removes the record's ID in the passport model's gotCards, and hands
// the record to an item with updateData. The set is changed before the item is filled or
// refreshed, because the item's look follows what the set holds at that moment. The lookup throws
// when the content has no record of the type.
const CardBaseVo& firstItem(std::int32_t itemType) {
  for (const auto& [id, record] : BaseData::CardBaseMap.inFileOrder())
    if (record.itemType == itemType) return record;
  throw std::runtime_error("no such item in the content");
}

class ChapterMagicweaponUITest : public ::testing::Test {
 protected:
  ChapterMagicweaponUITest() {
    app::launchGame();
    EXPECT_TRUE(game.runUntil([] { return ModulesManager::startMenu && ModulesManager::startMenu->getPanel(); }));
    kestrel::ui::HideViewCmd(ModuleEnum::START_MENU).execute();
    game.app.runFrames(2);
    // The stand member is already built and looks under ".../uiroot/itemRow", so the row must
    // carry exactly this name and hang under uiroot.
    row = GameObject::create("itemRow", engine::Stage::current().Find("gameroot/uiroot"), GameObject::Kind::Interface);
  }

  ChapterMagicweaponUI& addItem(const std::any& entry) {
    engine::PackResolver resolver = ModulesManager::uiResolver();
    GameObject* object = engine::instantiateTemplate(ChapterMagicweaponUI::kTemplate, resolver, row);
    // Names run item0, item1 and so on. path() reaches a child through the item's name, so two
    // items of one name in the row could not be told apart.
    object->name = "item" + std::to_string(items++);
    auto* item = object->GetComponent<ChapterMagicweaponUI>();
    item->updateData(entry);
    game.app.runFrames(1);
    return *item;
  }
  std::string path(const ChapterMagicweaponUI& item, ChapterMagicweaponUI::Child child) const {
    return item.gameObject().name + "/" + std::string(child.path());
  }
  const engine::Image& image(const ChapterMagicweaponUI& item, ChapterMagicweaponUI::Child child) const {
    return *stand.find(path(item, child)).GetComponent<engine::Image>();
  }
  static void forget(const CardBaseVo& record) { ModulesManager::passport->model->gotCards.erase(record.ID); }
  static void obtain(const CardBaseVo& record) { ModulesManager::passport->model->gotCards.insert(record.ID); }

  boottest::BootedGame game;
  testsupport::ScreenStand stand{game.app, game.engine.render, "gameroot/uiroot/itemRow"};
  GameObject* row = nullptr;
  int items = 0;
};

TEST_F(ChapterMagicweaponUITest, AnObtainedItemShowsItsNamePictureAndDescription) {
  for (const CardBaseVo* record : {&firstItem(CardItemType::MAGIC_WEAPON), &firstItem(CardItemType::DRUG)}) {
    obtain(*record);
    // The same record goes in once as a pointer and once as its number. The cast fixes the stored
    // type to int, since std::any gives a value back only for its exact type.
    for (const std::any& entry : {std::any(record), std::any(static_cast<int>(record->ID))}) {
      const ChapterMagicweaponUI& item = addItem(entry);
      EXPECT_TRUE(stand.isVisible(item.gameObject().name)) << record->ID;
      EXPECT_EQ(stand.text(path(item, "tex_name")), name_LAN(*record));
      EXPECT_EQ(stand.text(path(item, "tex_info")), dec_LAN(*record));
      EXPECT_EQ(image(item, "img_icon").sprite->name, record->icon);
      EXPECT_EQ(image(item, "img_icon").material.mode, engine::Material::Mode::Normal);
      EXPECT_EQ(image(item, "bg").material.mode, engine::Material::Mode::Normal);
      EXPECT_FALSE(stand.isVisible(path(item, "img_lock")));
    }
  }
  // Covers the boot and all the items built above, so an error logged on the way fails the test
  // even when every item looks right.
  EXPECT_EQ(game.log.errors(), std::vector<std::string>{});
}

TEST_F(ChapterMagicweaponUITest, AnItemNotYetObtainedReadsThePlaceholdersOverAGreyPictureUntilItIsObtained) {
  const CardBaseVo& weapon = firstItem(CardItemType::MAGIC_WEAPON);
  forget(weapon);
  ChapterMagicweaponUI& item = addItem(&weapon);
  EXPECT_EQ(stand.text(path(item, "tex_info")), "???");
  EXPECT_EQ(stand.text(path(item, "tex_name")), MultiLanguageExtensions::getCurrentLan("txt_tips_9"));
  EXPECT_EQ(image(item, "img_icon").sprite->name, weapon.icon) << "the picture stays, greyed";
  EXPECT_EQ(image(item, "img_icon").material.mode, engine::Material::Mode::Grey);
  EXPECT_EQ(image(item, "bg").material.mode, engine::Material::Mode::Grey);
  // The lock picture stays out of sight even for a record not obtained.
  EXPECT_FALSE(stand.isVisible(path(item, "img_lock")));

  obtain(weapon);
  // Without an argument the item fills itself again from the entry it already has, now that the
  // set holds its ID.
  item.updateData();
  EXPECT_EQ(stand.text(path(item, "tex_name")), name_LAN(weapon));
  EXPECT_EQ(image(item, "img_icon").material.mode, engine::Material::Mode::Normal);
  EXPECT_EQ(image(item, "bg").material.mode, engine::Material::Mode::Normal);
}

TEST_F(ChapterMagicweaponUITest, AnItemWithoutALockShowsEveryRecordAndNoRecordHidesTheItem) {
  const CardBaseVo& elixir = firstItem(CardItemType::DRUG);
  forget(elixir);
  // Starts with an empty entry so that the lock can be taken away before a record is shown; the
  // frame after Destroy lets the removal take effect.
  ChapterMagicweaponUI& item = addItem(std::any());
  engine::Destroy(item.gameObject().Find("img_lock"));
  game.app.runFrames(1);
  item.updateData(&elixir);
  EXPECT_EQ(stand.text(path(item, "tex_name")), name_LAN(elixir));
  EXPECT_EQ(stand.text(path(item, "tex_info")), dec_LAN(elixir));
  EXPECT_EQ(image(item, "img_icon").material.mode, engine::Material::Mode::Normal);

  // An empty entry, a number not in the table, and digits held as a string, which are no int and
  // so name no record. One item takes all three in turn, so it must also stay hidden.
  for (const std::any& nothing : {std::any(), std::any(999999), std::any(std::string("20001"))}) {
    item.updateData(nothing);
    EXPECT_FALSE(item.gameObject().activeSelf()) << "an entry that names no record hides the item";
  }
}

}  // namespace
