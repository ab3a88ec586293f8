/*
 * Draws the event service's current dialogue and sends the player's choices back to that service.
 * Awake wires keys, clicks and hovers for both forms, the page and the story scene, and installs
 * the deck dialog's callbacks. A click only tells the logic which option was taken; the screen
 * changes later, when Update finds that the model's dialoguesShown differs from drawn_ and calls
 * refresh. There the form is switched first, then its texts are filled, and the options come last,
 * because option() picks its buttons by the form that is active.
 */
#include "screens/event/adventure_view.h"

#include <array>
#include <string>

#include "data/base_data.h"
#include "data/multi_language_extensions.h"
#include "frame/commands.h"
#include "frame/modules_manager.h"
#include "platform/input/action_scope.h"
#include "platform/input/event_system.h"
#include "platform/log.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/widgets/button.h"
#include "platform/ui/widgets/ui_event_listener.h"
#include "screens/battle/view_from_template.h"
#include "screens/cards/my_card_sel_component.h"
#include "screens/event/event_card_choices.h"
#include "screens/event/story_view.h"
#include "uikit/bg_sound_manager.h"
#include "uikit/effect_sound.h"

namespace modules::adventure {

namespace {

// Dereferences without a check, so drawing code calls serviceUp() first; the click handlers rely
// on the service being there.
AdventureLogic& logic() { return *ModulesManager::adventure->logic; }
const AdventureModel& model() { return *ModulesManager::adventure->model; }
// The page can be built without a running game (the template checks): then it shows nothing.
bool serviceUp() { return ModulesManager::adventure && ModulesManager::adventure->logic && ModulesManager::adventure->model; }

using OptionChild = kestrel::ui::ViewChild<kEventOptionChildren>;

// A null object or one without a text is passed over, so a caller can hand in the result of a
// lookup directly. The key only selects the font; the text is shown as given.
void setText(engine::GameObject* object, const std::string& key, const std::string& text) {
  auto* label = object ? object->GetComponent<engine::Text>() : nullptr;
  if (!label) return;
  MultiLanguageExtensions::useLanguageFont(*label, key);
  label->text = text;
}

}  // namespace

engine::GameObject& AdventureView::child(Child path) const { return battle::requiredChild(gameObject(), path); }

StoryView& AdventureView::story() const {
  auto* view = child("StoryView").GetComponent<StoryView>();
  if (!view) throw std::runtime_error("AdventurePanel's 'StoryView' has no StoryView");
  return *view;
}

battle::MyCardSelComponent& AdventureView::cardPicker() const {
  auto* picker = child("myCardSelView").GetComponent<battle::MyCardSelComponent>();
  if (!picker) throw std::runtime_error("AdventurePanel's 'myCardSelView' has no MyCardSelComponent");
  return *picker;
}

bool AdventureView::storyShown() const { return child("StoryView").activeSelf(); }

// The index is not checked here; callers keep it within 0..2.
engine::GameObject& AdventureView::pageOption(int index) const {
  return child(std::array{Child("btn_0"), Child("btn_1"), Child("btn_2")}[static_cast<std::size_t>(index)]);
}

engine::GameObject& AdventureView::option(int index) const {
  return storyShown() ? story().optionButton(index) : pageOption(index);
}

void AdventureView::Awake() {
  auto* scope = GetComponent<engine::ActionScope>();
  if (!scope) scope = gameObject().AddComponent<engine::ActionScope>();
  // Both forms' buttons are bound once with the same indices, so switching between page and story
  // needs no rebinding.
  for (int i = 0; i < kOptions; ++i) {
    scope->on(*engine::playHandCardAction(i), *this, [this, i] { return pressOption(i); });
    bindOption(pageOption(i), i);
    bindOption(story().optionButton(i), i);
  }
  // Runs only while nothing has the focus; with a focused option, Enter belongs to that option and
  // must not also move the story on.
  scope->on(engine::InputAction::Confirm, *this, [this, scope] { return !scope->focused() && goOn(); });
  for (const auto action : {engine::InputAction::Back, engine::InputAction::Pause})
    scope->on(action, *this, [] {
      kestrel::ui::ShowViewCmd(ModuleEnum::PauseGame).execute();
      return true;
    });
  // The handler calls a method of the view, so it holds a Ref and checks it in case the view is
  // gone by then. The bubble's handler below uses only the service and needs no such check.
  engine::UIEventListener::bindVoidClickAction(&story().background(), [self = engine::Ref<AdventureView>(this)] {
    if (self) self->goOn();
  });
  engine::UIEventListener::bindVoidClickAction(&story().talkBubble(), [] {
    EffectSound::playSound(kOptionSound);
    logic().clickOption(kTalkBubble);
  });
  EventCardChoices::install(cardPicker());
}

// Takes the deck callbacks out of the service, which would otherwise keep functions made for this
// screen's picker.
void AdventureView::OnDestroy() {
  EventCardChoices::uninstall();
  BaseView::OnDestroy();
}

void AdventureView::bindOption(engine::GameObject& button, int index) {
  engine::UIEventListener& listener = engine::UIEventListener::Get(button);
  listener.onClick = [index](engine::GameObject&) {
    EffectSound::playSound(kOptionSound);
    logic().clickOption(static_cast<std::size_t>(index));
  };
  // Leaving the button hides the tip module as a whole, whichever option opened it.
  listener.onHover = [index](engine::GameObject&, bool over) {
    if (over)
      logic().showOptionTip(static_cast<std::size_t>(index));
    else
      kestrel::ui::HideViewCmd(ModuleEnum::TipManager).execute();
  };
}

// The range test comes first because the lookup indexes a three-element array. The button must
// then be visible together with its parents and interactable, so a number key cannot take an
// option that is hidden or closed. False means nothing was pressed.
bool AdventureView::pressOption(int option) {
  if (option < 0 || option >= kOptions) return false;
  engine::GameObject& button = this->option(option);
  const auto* control = button.GetComponent<engine::Button>();
  if (!button.activeInHierarchy() || !control || !control->IsInteractable()) return false;
  engine::EventSystem::current().pressWithoutPointer(button);
  return true;
}

// A story scene without options goes on (its first option's outcome, as the bubble does) by a
// click on the scene, by Enter or by Space; with options the player chooses one.
bool AdventureView::goOn() {
  if (!storyShown()) return false;
  // Reads the active flags that showOptions set from the dialogue's option texts; one visible
  // option is enough to refuse.
  for (int i = 0; i < kOptions; ++i)
    if (option(i).activeSelf()) return false;
  EffectSound::playSound(kOptionSound);
  logic().clickOption(kTalkBubble);
  return true;
}

void AdventureView::OnEnable() { refresh(); }

void AdventureView::Update() {
  // Compares dialoguesShown and not the dialogue's ID, so a change of that number redraws even if
  // the ID is the same as before.
  if (serviceUp() && model().dialoguesShown != drawn_) refresh();
}

void AdventureView::refresh() {
  // Both early returns leave drawn_ untouched, so Update tries again on the next frame until the
  // event is open and its record is found.
  if (!serviceUp() || !logic().isOpen()) return;
  const auto found = BaseData::DialogueBaseMap.find(model().currentDialogueId);
  if (found == BaseData::DialogueBaseMap.end()) return;
  // The largest value stands for "nothing drawn yet"; the first dialogue therefore appears without
  // the page-turn sound.
  const bool first = drawn_ == std::numeric_limits<std::uint32_t>::max();
  drawn_ = model().dialoguesShown;
  const DialogueBaseVo& dialogue = found->second;
  BgSoundManager::playSound(dialogue.soundBgm);
  if (!first) EffectSound::playSound(kPageSound);
  const bool isStory = dialogue.type == DialogueType::STORY_LINE;
  // In a story, "StoryView" gets true == true and is shown, while "txt_title" gets true == false
  // and is hidden; on a page it is the reverse. The card picker is left out because it opens and
  // closes by its own calls.
  for (const auto& part : gameObject().children())
    if (part->name != "myCardSelView") part->SetActive(isStory == (part->name == "StoryView"));
  if (isStory)
    story().showDialogue(dialogue);
  else
    showPage(dialogue);
  showOptions(dialogue);
}

void AdventureView::showPage(const DialogueBaseVo& dialogue) {
  setText(&child("txt_title"), dialogue.name, name_LAN(dialogue));
  setText(&child("txt_info"), dialogue.dialogue, dialogue_LAN(dialogue));
  EffectSound::playSound(dialogue.soundVoice);
  if (auto* picture = child("img_story").GetComponent<engine::Image>()) {
    // A picture that fails to resolve is logged and the previous sprite stays; the title and text
    // are already set, and the options are still drawn afterwards.
    try {
      picture->sprite = ModulesManager::uiResolver().sprite(dialogue.picture);
    } catch (const std::exception& e) {
      engine::Log::error("event dialogue " + std::to_string(dialogue.ID) + ": " + e.what());
    }
  }
}

void AdventureView::showOptions(const DialogueBaseVo& dialogue) {
  // Each pair holds the record's own option string, used as font key and as the test for presence,
  // and the localized text to display. The pointers refer into the dialogue record, which outlives
  // this call.
  const std::array<std::pair<const std::string*, std::string>, kOptions> texts{
      std::pair{&dialogue.option1, option1_LAN(dialogue)}, std::pair{&dialogue.option2, option2_LAN(dialogue)},
      std::pair{&dialogue.option3, option3_LAN(dialogue)}};
  for (int i = 0; i < kOptions; ++i) {
    const auto& [key, text] = texts[static_cast<std::size_t>(i)];
    engine::GameObject& button = option(i);
    // Presence and permission are separate: an empty key hides the button, while an option the
    // service has closed stays visible, not interactable and with its lock shown.
    button.SetActive(!key->empty());
    const bool open = model().optionEnabled[static_cast<std::size_t>(i)];
    if (auto* control = button.GetComponent<engine::Button>()) control->interactable = open;
    setText(OptionChild("txt").findIn(button), *key, text);
    // Closed options are told by their lock, not by their grey alone.
    if (engine::GameObject* lock = OptionChild("lock").findIn(button)) lock->SetActive(!open);
    // Shows the key that presses the option: index 0 is labelled "1".
    if (engine::GameObject* number = OptionChild("key").findIn(button))
      if (auto* label = number->GetComponent<engine::Text>()) label->text = std::to_string(i + 1);
  }
}

}  // namespace modules::adventure
