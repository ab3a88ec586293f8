// The event screen on the screen stand in the booted game, over the content's dialogues: the story
// scene's speakers, lines, bubble and generic figure, a disabled option, the event page, and the
// deck dialog of the event's card choices.
#include <gtest/gtest.h>

#include <SDL.h>

#include <string>
#include <vector>

#include "data/base_data.h"
#include "data/multi_language_extensions.h"
#include "frame/asset_bundle_manager.h"
#include "platform/render/sprite_renderer.h"
#include "rewards/adventure_module.h"
#include "run/top_info_module.h"
#include "screens/booted_screen.h"
#include "screens/cards/my_card_sel_component.h"
#include "screens/event/adventure_view.h"
#include "screens/event/story_view.h"

namespace {

using modules::adventure::AdventureView;
using modules::adventure::StoryView;

// The content's story of the wolf king: 310 narrates (the king on the right), 311 the king speaks
// with the hero on the left, 312 the hero answers with two options (the second costs 31 money),
// 313 is a talk bubble.
constexpr std::int32_t kNarration = 310, kKingSpeaks = 311, kHeroAnswers = 312, kBubble = 313;

class AdventurePanelTest : public screentest::BootedScreen {
 protected:
  AdventurePanelTest() : BootedScreen("gameroot/uiroot/AdventurePanel") {
    ModulesManager::topInfo->model->roleJobID = 1;
    ModulesManager::topInfo->model->money = 0;
  }

  void open(std::int32_t dialogue) {
    kestrel::ui::ShowViewCmd(ModuleEnum::Adventure, kestrel::basic::Args{dialogue}).execute();
    ASSERT_TRUE(game.runUntil([] { return ModulesManager::adventure->getPanel() != nullptr; }));
    stand.frames(2);
  }
  AdventureView& view() const { return *stand.find("").GetComponent<AdventureView>(); }
  StoryView& story() const { return view().story(); }
  std::int32_t shown() const { return ModulesManager::adventure->model->currentDialogueId; }
  static std::string spriteOf(const engine::GameObject* figure) {
    const auto renderers = figure ? figure->GetComponentsInChildren<engine::SpriteRenderer>(true)
                                  : std::vector<engine::SpriteRenderer*>{};
    return renderers.empty() || !renderers.front()->sprite ? "" : renderers.front()->sprite->name;
  }
};

TEST_F(AdventurePanelTest, SpeakersKeepTheirFiguresWhileTheirPictureStaysAndTheTalkPilesUp) {
  open(kNarration);
  ASSERT_TRUE(stand.isVisible("StoryView"));
  EXPECT_FALSE(stand.isVisible("txt_title"));
  EXPECT_EQ(story().lines().size(), 1u);
  // No template of that name in the battle pack: the generic figure shows its sprite.
  const engine::GameObject* king = story().figure(1);
  ASSERT_NE(king, nullptr);
  EXPECT_EQ(king->name, "npc");
  EXPECT_EQ(spriteOf(king), "monster_2011");
  EXPECT_EQ(story().figure(0), nullptr);
  EXPECT_FALSE(stand.isVisible("StoryView/roleLeft/txtName"));

  stand.pressKey(SDLK_RETURN);  // a scene without options goes on
  stand.frames();
  ASSERT_EQ(shown(), kKingSpeaks);
  EXPECT_EQ(story().figure(1), king);
  const engine::GameObject* hero = story().figure(0);
  ASSERT_NE(hero, nullptr);
  EXPECT_EQ(spriteOf(hero), "role_1_battle");
  EXPECT_EQ(stand.text("StoryView/roleLeft/txtName/txt"), animalname_LAN(BaseData::RoleBaseMap.at(1)));

  stand.click("StoryView/bg");
  stand.frames();
  ASSERT_EQ(shown(), kHeroAnswers);
  EXPECT_EQ(story().figure(0), hero);
  EXPECT_EQ(story().lines().size(), 3u);
  stand.screenshot("both speakers");
}

TEST_F(AdventurePanelTest, ANewPictureReplacesTheFigureAndABubbleAddsNoLine) {
  DialogueBaseVo& answer = BaseData::DialogueBaseMap.at(kHeroAnswers);
  answer.leftPicture = "npc_sect_elder";
  answer.leftName = "speaker_elder";
  open(kKingSpeaks);
  const engine::GameObject* hero = story().figure(0);
  ASSERT_NE(hero, nullptr);
  stand.pressKey(SDLK_SPACE);
  stand.frames();
  ASSERT_EQ(shown(), kHeroAnswers);
  ASSERT_NE(story().figure(0), nullptr);
  EXPECT_NE(story().figure(0), hero);
  EXPECT_EQ(spriteOf(story().figure(0)), "npc_sect_elder");

  ModulesManager::topInfo->model->money = 40;  // the second answer costs money
  ModulesManager::adventure->logic->startEvent(kHeroAnswers);
  stand.frames();
  const auto before = story().lines().size();
  stand.pressKey(SDLK_2);
  stand.frames();
  ASSERT_EQ(shown(), kBubble);
  EXPECT_TRUE(stand.isVisible("StoryView/tipTalk"));
  EXPECT_EQ(story().lines().size(), before);
  EXPECT_FALSE(stand.text("StoryView/tipTalk/txtInfo").empty());
  stand.screenshot("bubble");
}

TEST_F(AdventurePanelTest, ADisabledOptionShowsItsLockAndCannotBePressed) {
  open(kHeroAnswers);  // no money for the second answer
  ASSERT_TRUE(stand.isVisible("StoryView/btn_1"));
  EXPECT_FALSE(stand.isInteractable("StoryView/btn_1"));
  EXPECT_TRUE(stand.isVisible("StoryView/btn_1/lock"));
  EXPECT_FALSE(stand.isVisible("StoryView/btn_0/lock"));
  stand.click("StoryView/btn_1");
  stand.pressKey(SDLK_2);
  stand.pressKey(SDLK_RETURN);  // options shown: Enter alone chooses none
  stand.frames();
  EXPECT_EQ(shown(), kHeroAnswers);
}

TEST_F(AdventurePanelTest, AnUnknownSpeakerKindIsReportedAndAddsNoLine) {
  BaseData::DialogueBaseMap.at(kKingSpeaks).dialogueType = 7;
  open(kNarration);
  stand.pressKey(SDLK_RETURN);
  stand.frames();
  EXPECT_TRUE(game.log.contains("dialogueBaseVo.dialogueType  error:7"));
  EXPECT_EQ(story().lines().size(), 1u);
}

TEST_F(AdventurePanelTest, AnOptionUnderThePointerTipsTheCardItGivesAndLeavingItHidesTheTip) {
  constexpr std::int32_t kGiftPage = 112;  // its first option gives a card
  open(kGiftPage);
  const testsupport::ScreenStand tips{game.app, game.engine.render, "gameroot/uiroot/TipManager"};
  stand.pointAt("btn_0");
  stand.frames();
  ASSERT_TRUE(tips.isVisible("cardTip"));
  EXPECT_FALSE(tips.text("cardTip/tex_name").empty());
  stand.pointAt("txt_title");
  stand.frames();
  EXPECT_FALSE(tips.isVisible("cardTip"));
}

// The content's event pages that ask for a card: 121's third option removes one, 142's first
// changes one.
constexpr std::int32_t kRemovalPage = 121, kChangePage = 142;

class EventCardChoiceTest : public AdventurePanelTest {
 protected:
  EventCardChoiceTest() {
    for (const auto& [id, record] : BaseData::CardBaseMap.inFileOrder())
      if (record.itemType == CardItemType::CARD && deck().size() < 3) deck().push_back(id);
  }
  static std::vector<std::int32_t>& deck() { return ModulesManager::topInfo->model->myCards; }
  static std::string face(int index) {
    return "myCardSelView/cardGroupView/frame/scroll/grid/card" + std::to_string(index);
  }
};

TEST_F(EventCardChoiceTest, TheRemovalOptionListsTheDeckAndTheEventEndsOnceTheCardIsGone) {
  open(kRemovalPage);
  EXPECT_FALSE(stand.isVisible("StoryView"));
  EXPECT_EQ(stand.text("txt_title"), name_LAN(BaseData::DialogueBaseMap.at(kRemovalPage)));
  EXPECT_FALSE(stand.text("btn_2/txt").empty());
  EXPECT_EQ(stand.text("btn_2/key"), "3");
  stand.screenshot("event page");
  const std::vector<std::int32_t> before = deck();
  stand.pressKey(SDLK_3);
  ASSERT_TRUE(stand.isVisible("myCardSelView"));
  EXPECT_TRUE(ModulesManager::adventure->logic->isOpen());  // waiting for the pick
  EXPECT_TRUE(stand.isVisible("myCardSelView/cardGroupView/btn_exit"));  // a removal may be cancelled
  stand.click(face(1));
  EXPECT_FALSE(stand.isVisible("myCardSelView/confirmView/card_next"));  // a plain pick: "normal"
  stand.screenshot("removal");
  stand.click("myCardSelView/confirmView/btn_confirm");
  stand.frames(2);
  EXPECT_EQ(deck(), (std::vector{before[0], before[2]}));
  EXPECT_FALSE(ModulesManager::adventure->logic->isOpen());
}

TEST_F(EventCardChoiceTest, TheChangeShowsWhatThePickedCardBecameAndOffersNoWayBack) {
  open(kChangePage);
  const std::vector<std::int32_t> before = deck();
  stand.click("btn_0");
  ASSERT_TRUE(stand.isVisible("myCardSelView"));
  EXPECT_FALSE(stand.isVisible("myCardSelView/cardGroupView/btn_exit"));
  stand.click(face(0));
  ASSERT_TRUE(stand.isVisible("myCardSelView/confirmView/card_next"));
  EXPECT_FALSE(stand.isVisible("myCardSelView/confirmView/btn_exit"));
  ASSERT_EQ(deck().size(), before.size());
  EXPECT_NE(deck().back(), before[0]);  // changed at once, the new card at the end
  stand.screenshot("change");
  stand.pressKey(SDLK_RETURN);
  stand.frames(2);
  EXPECT_FALSE(ModulesManager::adventure->logic->isOpen());
}

}  // namespace
