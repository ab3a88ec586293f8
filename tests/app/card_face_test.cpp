// The card face "SkillCard" with its CardUI in the booted game: what it shows for an instance, a
// record or a card ID, the costs "X" and of a zero-cost turn, an upgraded and a never obtained card,
// the glows, the dissolve, the card item's tip under the pointer, every card's texts fitting in the
// three languages, and a row of faces of every kind and quality on screen.
#include "screens/cards/card_ui.h"

#include <gtest/gtest.h>

#include <any>
#include <set>
#include <utility>
#include <string>
#include <vector>

#include "app/boot/launch.h"
#include "battle/battle_module.h"
#include "boot_fixture.h"
#include "data/base_data.h"
#include "data/multi_language_extensions.h"
#include "frame/commands.h"
#include "frame/tip_commands.h"
#include "platform/scene/stage.h"
#include "platform/scene/template.h"
#include "platform/time.h"
#include "run/passport_module.h"
#include "run/setting_module.h"
#include "run/start_menu_module.h"
#include "screens/cards/card_base_item.h"
#include "screens/cards/card_face_gallery.h"
#include "support/screen_stand.h"

namespace {

using engine::GameObject;
using modules::battle::CardBaseItem;
using modules::battle::CardInstVo;
using modules::battle::CardUI;

// Local scale of the face in the text-fit test, so each name and description is measured on a face
// drawn at half its own size.
constexpr float kHandScale = 0.5f;

// The ID must be in the table, because the result of the lookup is dereferenced without a check
// for the end. Callers pass 10001, 10011 or an ID worked out from another record.
const CardBaseVo& card(int id) { return BaseData::CardBaseMap.find(id)->second; }

// The first card of the table that `pick` takes.
template <class Pick>
const CardBaseVo& firstCard(Pick pick) {
  // File order makes the choice repeatable: the same table gives the same card on each run. Rows
  // of another item type are passed over before the predicate is asked.
  for (const auto& [id, record] : BaseData::CardBaseMap.inFileOrder())
    if (record.itemType == CardItemType::CARD && pick(record)) return record;
  // Content without a matching card ends the test with this message, since a reference cannot
  // stand for "none".
  throw std::runtime_error("no such card in the content");
}

// Each test gets its own booted game with the start menu put away and an empty row for its faces.
// Faces are added with addFace and read back through text, image and shown, while record collects
// the events that the tips send.
class CardFaceTest : public ::testing::Test {
 protected:
  CardFaceTest() {
    app::launchGame();
    // Launching only starts the boot. Frames run until the start menu has its panel, which also
    // means that the menu exists when the next line hides it.
    EXPECT_TRUE(game.runUntil([] { return ModulesManager::startMenu && ModulesManager::startMenu->getPanel(); }));
    kestrel::ui::HideViewCmd(ModuleEnum::START_MENU).execute();
    game.app.runFrames(2);
    // The row's name and parent must agree with the path given to the stand below, which looks up
    // faces relative to it.
    row = GameObject::create("cardRow", engine::Stage::current().Find("gameroot/uiroot"), GameObject::Kind::Interface);
    // Anchors at the parent's two opposite corners with a zero size difference stretch the row
    // over the whole UI root.
    row->rectTransform()->anchorMin = {0, 0};
    row->rectTransform()->anchorMax = {1, 1};
    row->rectTransform()->sizeDelta = {0, 0};
    // Both events arrive at the one method, which tells them apart by their type.
    for (const char* name : {kestrel::ui::ModuleEvent::HIDE_MAIN_VIEW, modules::tipmanager::TipManagerEvent::ShowCommTip})
      game.dispatchers.global.AddEventListener(name, kestrel::basic::Listener::of(this, &CardFaceTest::record));
  }

  // A face at (x, y) from the screen's centre, at `scale`, filled with `entry`.
  CardUI& addFace(const std::any& entry, float x = 0, float y = 0, float scale = 1) {
    engine::PackResolver resolver = ModulesManager::uiResolver();
    GameObject* face = engine::instantiateTemplate(CardUI::kTemplate, resolver, row);
    // Faces are numbered from 0 in the order they are added. Tests rely on this when they point at
    // "face0" or expect "face1" in a logged error.
    face->name = "face" + std::to_string(faces++);
    face->rectTransform()->anchoredPosition = {x, y};
    face->transform().setLocalScale({scale, scale, 1});
    auto* ui = face->AddComponent<CardUI>();
    ui->updateData(entry);
    return *ui;
  }
  // Reads the text component whether or not the child is active, so a test can check a cost on a
  // face that may be veiled.
  std::string text(const CardUI& face, CardUI::Child child) const {
    return face.gameObject().Find(child.path())->GetComponent<engine::Text>()->text;
  }
  const engine::Image& image(const CardUI& face, CardUI::Child child) const {
    return *face.gameObject().Find(child.path())->GetComponent<engine::Image>();
  }
  // Asks for the state in the whole hierarchy, so a child that is active itself still counts as
  // not shown when one of its parents is hidden.
  bool shown(const CardUI& face, CardUI::Child child) const {
    return face.gameObject().Find(child.path())->activeInHierarchy();
  }
  // The passport's set of obtained cards decides whether a face is veiled, so tests that check an
  // unveiled face call this before they fill it.
  static void obtain(int id) { ModulesManager::passport->model->gotCards.insert(id); }
  // Language 0 counts as ready at once. For the others, frames run until a language bundle is set,
  // and a false result means that none came in time.
  bool useLanguage(int lanID) {
    ModulesManager::setting->logic->changeOrLoadLanID(lanID);
    return game.runUntil([lanID] { return lanID == 0 || ModulesManager::currentLanAb != nullptr; });
  }

  // A tip is kept as "title | text" from its two string arguments. The other event carries the
  // number of the module to hide.
  void record(kestrel::basic::EventData& e) {
    if (e.eventType == modules::tipmanager::TipManagerEvent::ShowCommTip)
      tips.push_back(e.arg<std::string>(0) + " | " + e.arg<std::string>(1));
    else
      hidden.push_back(e.intVal);
  }

  // Members are built in this order, before the constructor's body. The stand takes its app and
  // renderer from the game, so the game has to come first.
  boottest::BootedGame game;
  testsupport::ScreenStand stand{game.app, game.engine.render, "gameroot/uiroot/cardRow"};
  GameObject* row = nullptr;
  int faces = 0;
  std::vector<std::string> tips;
  std::vector<int> hidden;
};

// The three entries name the same card and must give the same face, apart from the cost.
TEST_F(CardFaceTest, FillsTheFaceFromAnInstanceARecordOrACardID) {
  const CardBaseVo& attack = firstCard([](const CardBaseVo& c) { return c.kind == CardKind::ATTACK && c.cost == 1; });
  obtain(attack.ID);
  auto cheaper = CardInstVo::create(attack);
  // The instance costs 0 while its record costs 1, so a "0" on the face can only come from the
  // instance.
  cheaper->instMpCost = 0;
  struct Case {
    const char* what;
    std::any entry;
    std::string cost;
  };
  // The type held by the std::any matters: a shared instance, a pointer to a const record, or an
  // int. The cast makes the ID a plain int whatever integer type the record uses.
  for (const Case& c : {Case{"an instance", cheaper, "0"}, Case{"a record", &attack, "1"},
                        Case{"a card ID", static_cast<int>(attack.ID), "1"}}) {
    const CardUI& face = addFace(c.entry);
    EXPECT_TRUE(face.gameObject().activeSelf()) << c.what;
    EXPECT_EQ(text(face, "tex_name"), name_LAN(attack)) << c.what;
    EXPECT_EQ(text(face, "tex_cost"), c.cost) << c.what;
    EXPECT_EQ(text(face, "tex_info"), dec_LAN(attack)) << c.what;
    EXPECT_EQ(image(face, "img_icon").sprite->name, attack.icon) << c.what;
    EXPECT_EQ(image(face, "img_kind").sprite->name, "icon_bgCardType_1_1") << c.what;
    EXPECT_EQ(image(face, "img_quality").sprite->name, "icon_cardQuality_" + std::to_string(attack.quality)) << c.what;
    EXPECT_EQ(image(face, "bg").sprite->name, "card_body") << c.what;  // the record names no frame of its own
    EXPECT_FALSE(shown(face, "imgUnknow")) << c.what;
    EXPECT_FALSE(shown(face, "destroyEffect")) << c.what;
  }
  // Four entries without a card: nothing at all, an ID that the table lacks, a string (not
  // accepted, though its digits are a real card ID) and a null instance.
  for (const std::any& nothing : {std::any(), std::any(999999), std::any(std::string("10001")),
                                  std::any(std::shared_ptr<CardInstVo>())}) {
    // The face is filled with a real card first, so it is the second update that has to hide it.
    CardUI& face = addFace(&attack);
    face.updateData(nothing);
    EXPECT_FALSE(face.gameObject().activeSelf()) << "an entry that names no card hides the face";
  }
  // Entries that name no card hide the face silently, without an error in the log.
  EXPECT_EQ(game.log.errors(), std::vector<std::string>{});
}

TEST_F(CardFaceTest, ARecordsOwnFrameReplacesTheBodyAndAMissingPictureIsNamedWithTheCard) {
  // Works on a copy, so the shared table keeps its record. The copy is a local that outlives the
  // face pointing at it.
  CardBaseVo framed = card(10001);
  framed.frame = "icon_bgCardType_3_1";
  // Without as_const the std::any would hold a pointer to a mutable record, which is a different
  // type from the one that table records give.
  EXPECT_EQ(image(addFace(&std::as_const(framed)), "bg").sprite->name, "icon_bgCardType_3_1");
  EXPECT_EQ(game.log.errors(), std::vector<std::string>{});

  CardBaseVo unpainted = card(10001);
  unpainted.icon = "no_such_picture";
  const CardUI& face = addFace(&std::as_const(unpainted));
  // Asserted, not just expected, because the next lines index the first error. This is the second
  // face of the test, hence "face1" in the message.
  ASSERT_EQ(game.log.errors().size(), 1u);
  EXPECT_NE(game.log.errors()[0].find("card 10001 on 'face1/img_icon'"), std::string::npos) << game.log.errors()[0];
  EXPECT_NE(game.log.errors()[0].find("no_such_picture"), std::string::npos) << game.log.errors()[0];
  EXPECT_EQ(text(face, "tex_name"), name_LAN(unpainted)) << "the rest of the face is filled";
  EXPECT_EQ(image(face, "img_kind").sprite->name, "icon_bgCardType_1_1");
}

TEST_F(CardFaceTest, CostsShowXForAnAllEnergyCardAndZeroInAZeroCostTurn) {
  const CardBaseVo& xCard = firstCard([](const CardBaseVo& c) { return c.cost == CardUI::kXCost; });
  const CardBaseVo& two = firstCard([](const CardBaseVo& c) { return c.cost == 2; });
  // X stays X in both kinds of turn, while the card of cost 2 shows "2" in a normal turn and "0"
  // in a zero-cost one.
  for (bool zeroCostTurn : {false, true}) {
    ModulesManager::battle->model->zeroCostMPInTurn = zeroCostTurn;
    EXPECT_EQ(text(addFace(&xCard), "tex_cost"), "X") << "zero-cost turn: " << zeroCostTurn;
    EXPECT_EQ(text(addFace(CardInstVo::create(two)), "tex_cost"), zeroCostTurn ? "0" : "2");
  }
  // The flag sits in the battle model, which is reached through a static pointer and not through
  // the fixture, so it is put back.
  ModulesManager::battle->model->zeroCostMPInTurn = false;
}

TEST_F(CardFaceTest, AnUpgradedCardShowsItsOwnTextsAndIsKnownByItsBaseCard) {
  // Records with initialCard 0 are the upgraded ones.
  const CardBaseVo& upgraded = firstCard([](const CardBaseVo& c) { return c.initialCard == 0 && c.kind == CardKind::SKILL; });
  // An upgraded card's ID is one above its base card's, so the base is found by subtracting 1.
  const CardBaseVo& base = card(upgraded.ID - 1);
  // Only the base card is marked as obtained. The upgraded face staying unveiled below shows that
  // the check goes by the base.
  obtain(base.ID);
  const CardUI& face = addFace(&upgraded);
  EXPECT_EQ(text(face, "tex_name"), name_LAN(upgraded));
  EXPECT_NE(text(face, "tex_name"), name_LAN(base));
  EXPECT_EQ(text(face, "tex_info"), dec_LAN(upgraded));
  EXPECT_EQ(text(face, "tex_cost"), std::to_string(upgraded.cost));
  EXPECT_FALSE(shown(face, "imgUnknow"));
}

TEST_F(CardFaceTest, ACardNeverObtainedIsVeiledGreyAndWithoutCostOrText) {
  const CardBaseVo& rare = firstCard([](const CardBaseVo& c) { return c.quality == 3 && c.initialCard == 1; });
  // Makes sure the card is missing from the progress, whatever the boot put there.
  ModulesManager::passport->model->gotCards.erase(rare.ID);
  CardUI& face = addFace(&rare);
  const std::vector<CardUI::Child> pictures{"img_icon", "bg", "img_quality", "img_kind"};
  // The same face goes from veiled to obtained, so the second pass also shows that an update takes
  // the veil and the grey away again.
  for (bool obtained : {false, true}) {
    if (obtained) obtain(rare.ID);
    face.updateData(&rare);
    EXPECT_EQ(shown(face, "imgUnknow"), !obtained);
    EXPECT_EQ(shown(face, "tex_cost"), obtained);
    EXPECT_EQ(shown(face, "tex_info"), obtained);
    EXPECT_TRUE(shown(face, "tex_name")) << "the name is shown either way";
    for (const CardUI::Child picture : pictures)
      EXPECT_EQ(image(face, picture).material.mode, obtained ? engine::Material::Mode::Normal : engine::Material::Mode::Grey)
          << picture.path() << " obtained: " << obtained;
  }
}

TEST_F(CardFaceTest, TheSelectGlowIsGreenWhenTheEnergySufficesAndRedWhenNot) {
  // No fight is on: the hero has no energy, so only a free card can be paid.
  const CardBaseVo& free = firstCard([](const CardBaseVo& c) { return c.cost == 0; });
  const CardBaseVo& paid = firstCard([](const CardBaseVo& c) { return c.cost == 1; });
  struct Case {
    const CardBaseVo* card;
    bool visible, green, red;
  };
  // The free card glows green, the unaffordable one red, and switching the effect off leaves
  // neither glow.
  for (const Case& c : {Case{&free, true, true, false}, Case{&paid, true, false, true}, Case{&paid, false, false, false}}) {
    CardUI& face = addFace(CardInstVo::create(*c.card));
    face.showSelectEffect(c.visible);
    EXPECT_EQ(shown(face, "eff_ui_select"), c.green) << c.card->ID << " visible " << c.visible;
    EXPECT_EQ(shown(face, "eff_ui_select_red"), c.red) << c.card->ID << " visible " << c.visible;
  }
}

TEST_F(CardFaceTest, TheDissolveBurnsEveryPartOfTheFaceAwayFromNowWithItsEmbers) {
  CardUI& face = addFace(&card(10001));
  // The glow is switched on first, so that the dissolve has something to hide.
  face.showSelectEffect(true);
  // Moves the clock away from its start, so a burn time left at 0 could not pass for the present
  // time checked below.
  stand.seconds(0.5);
  face.PlayDestoryEffect();
  EXPECT_TRUE(shown(face, "destroyEffect"));
  EXPECT_FALSE(shown(face, "eff_ui_select"));
  // Covers each graphic that the search through the face and its children returns, so a part left
  // out of the dissolve is named in the failure.
  for (const engine::Graphic* graphic : face.gameObject().GetComponentsInChildren<engine::Graphic>()) {
    EXPECT_EQ(graphic->material.mode, engine::Material::Mode::Dissolve) << graphic->gameObject().name;
    EXPECT_DOUBLE_EQ(graphic->material.onEnableTime, engine::Time::time()) << graphic->gameObject().name;
  }
  // The burn has only just begun, so the face can still be seen.
  EXPECT_TRUE(stand.isVisible("face0"));
}

TEST_F(CardFaceTest, TheCardItemShowsItsTipUnderThePointerAndHidesItWhenThePointerLeaves) {
  const CardBaseVo& shownCard = card(10001);
  CardUI& face = addFace(&shownCard, -300);
  // The tip comes from this second component. The face on the right gets a CardUI alone and serves
  // as the counterexample.
  face.gameObject().AddComponent<CardBaseItem>()->updateData(&shownCard);
  addFace(&card(10011), 300);
  stand.pointAt("face0");
  // Compares the whole list, so a tip sent twice for one hover would fail too.
  ASSERT_EQ(tips, std::vector<std::string>{name_LAN(shownCard) + " | " + dec_LAN(shownCard)});
  EXPECT_EQ(hidden, std::vector<int>{});
  stand.pointAt("face1");
  EXPECT_EQ(tips.size(), 1u) << "a face without a card item shows no tip";
  // Moving to the other face leaves the first one, which sends a single hide for the tip module.
  EXPECT_EQ(hidden, std::vector<int>{ModuleEnum::TipManager});
}

TEST_F(CardFaceTest, EveryCardsNameAndTextFitTheFaceAtHandScaleInEachLanguage) {
  // Sets the window size before the face is added and runs frames at that size, so the
  // measurements are made at 1280x720.
  game.engine.render.display().resize(1280, 720);
  game.app.runFrames(3);
  CardUI& face = addFace(&card(10001), 0, 0, kHandScale);
  for (int lanID : {0, 1, 2}) {
    ASSERT_TRUE(useLanguage(lanID));
    for (const auto& [id, record] : BaseData::CardBaseMap.inFileOrder()) {
      if (record.itemType != CardItemType::CARD) continue;
      // Obtaining goes by the base card: a record with initialCard 1 is marked by its own ID, an
      // upgraded one by the ID below it. An unobtained card would have its description hidden.
      obtain(record.initialCard == 1 ? id : id - 1);
      face.updateData(&record);
      for (const CardUI::Child child : {CardUI::Child("tex_name"), CardUI::Child("tex_info")}) {
        const auto& t = *face.gameObject().Find(child.path())->GetComponent<engine::Text>();
        EXPECT_TRUE(t.fitsRect()) << "card " << id << " language " << lanID << " " << child.path() << ": " << t.text;
      }
    }
  }
}

TEST_F(CardFaceTest, TheGalleryShowsEveryKindQualityAndStateWhollyOnScreenInEachLanguage) {
  game.engine.render.display().resize(1280, 720);
  game.app.runFrames(3);
  // A copy, not a reference, so it can be compared with the progress after the gallery has been
  // built.
  const auto obtainedBefore = ModulesManager::passport->model->gotCards;
  for (const auto& [lanID, label] : {std::pair{0, "zh_cn"}, std::pair{1, "zh_tw"}, std::pair{2, "en"}}) {
    ASSERT_TRUE(useLanguage(lanID));
    GameObject& gallery = modules::battle::showCardFaceGallery(*row);
    game.app.runFrames(1);
    // Pairs of kind and quality seen in the gallery. The table is checked against them below, so a
    // new combination in the content fails until the gallery shows it.
    std::set<std::pair<int, int>> kindsAndQualities;
    int green = 0, red = 0, veiled = 0;
    for (const auto& child : gallery.children()) {
      const auto& face = *child->GetComponent<CardUI>();
      const auto shownCard = modules::battle::ShownCard::of(face.data);
      kindsAndQualities.insert({shownCard.card->kind, shownCard.card->quality});
      // Each bool adds 0 or 1, which turns the sum into the number of faces in that state.
      green += shown(face, "eff_ui_select");
      red += shown(face, "eff_ui_select_red");
      veiled += shown(face, "imgUnknow");
      // The gallery hangs under the row, so its name and the child's name make a path from the
      // stand's root.
      EXPECT_TRUE(stand.isVisible(std::string(gallery.name) + "/" + child->name)) << label << " " << child->name;
    }
    for (const auto& [id, record] : BaseData::CardBaseMap.inFileOrder()) {
      if (record.itemType != CardItemType::CARD) continue;
      EXPECT_TRUE(kindsAndQualities.contains({record.kind, record.quality})) << "no face of card " << id << "'s kind and quality";
    }
    EXPECT_EQ(green, 1);
    EXPECT_EQ(red, 1);
    EXPECT_EQ(veiled, 1);
    EXPECT_EQ(ModulesManager::passport->model->gotCards, obtainedBefore) << "the gallery leaves the progress as it was";
    stand.screenshot(std::string("faces_1280x720_") + label);
    // The screenshot is taken before this, and a frame runs after it, before the next language
    // builds its own gallery.
    engine::Destroy(&gallery);
    game.app.runFrames(1);
  }
}

}  // namespace
