#pragma once
// Random events, story scenes and treasures: the dialogue a map node, a fight or a chain of options
// leads to, the checks that enable each option and the effects an option applies to the run.
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "data/records/world/event_effect_base_vo.h"
#include "data/records/world/random_event_base_vo.h"
#include "frame/base_service.h"
#include "frame/feature_module.h"
#include "frame/ui/base_panel.h"
#include "rewards/adventure/screen_visit.h"

struct DialogueBaseVo;

namespace modules::adventure {

class AdventureModule;
// The module's screen root; its views come with the screen.
class AdventurePanel : public kestrel::ui::basic::BasePanel<AdventureModule> {};

// The enumerations of the event records live beside them.
using ::EventEffectType;
using ::UnlockEventType;

// Lives for the whole program, across runs; nothing of it is stored.
class AdventureModel {
 public:
  // Option buttons of an event page, plus the talk bubble of a story scene (bound to the first option).
  static constexpr std::size_t kOptionCount = 4;

  std::int32_t currentDialogueId = 0;                    // the dialogue on show; 0 = no event is on
  std::map<std::int32_t, std::int32_t> weightCostedMap;  // event group -> times picked since start-up
  bool showLevelOnCloseView = true;                      // closing finishes the map node; false once a fight or
                                                         // treasure took the node over
  std::array<bool, kOptionCount> optionEnabled{};        // the shown dialogue's options that may be clicked
  std::uint32_t dialoguesShown = 0;                      // grows with each dialogue shown, also a repeated one
};

// One outcome of an option: the dialogue it leads to, the effects it applies and its weight.
struct DialogueOutcome {
  std::int32_t nextDialogueId = 0;
  std::int32_t eventEffectId = 0;
  std::int32_t weight = 0;
};

class AdventureLogic : public kestrel::ui::basic::BaseService {
 public:
  // Draws from a pool stop after this many events that could not start; the node is then left.
  static constexpr int kMaxEventDraws = 1000;

  // The card choices an effect hands to the screen's picker. Unset, the choice is skipped.
  std::function<void()> selCardToChange;                               // pick a deck card to transform
  std::function<void()> selCardToRemove;                               // pick a deck card to remove
  std::function<void(const std::vector<std::int32_t>&)> selCardToGet;  // pick one of these card IDs

  // An event is on: shown and not closed yet.
  bool isOpen() const { return open_; }

  // The screen keeps its card picker open after the option that asked for it: an option that
  // leads to no dialogue closes the event only once the pick is answered (picked, or cancelled
  // where it may be). A hook that answers at once holds nothing.
  void holdForCardChoice();
  void cardChoiceAnswered();
  bool cardChoiceHeld() const { return choiceHeld_; }

  // Opens the event of a map node's or a fight's parameter and shows its first dialogue. An event
  // that cannot start is logged and closed at once, which finishes the node.
  void startEvent(std::int32_t eventParam);
  // A fixed dialogue for 101..9999; otherwise a weighted pick over the chapter's pool (with the
  // shared pool 0 after it for 0) or the pool eventParam above 9999. False, logged, when no event
  // can start.
  bool calculateRandomEvent(std::int32_t eventParam);
  // The event's weight now, from its personality affinities and the picks of its group; none when
  // the picks of its group have worn it down to nothing.
  std::optional<std::int32_t> getEventWeight(const RandomEventBaseVo& event) const;
  bool checkEventNeeds(const RandomEventBaseVo& event) const;

  // Clicks option 0..2, or 3 for a story scene's talk bubble. A disabled option is ignored.
  void clickOption(std::size_t option);
  // The dialogue an outcome of the list leads to, with its effects applied; 0 (closing) for none.
  void selectDialog(const std::optional<std::vector<std::int32_t>>& effect);
  // The option may be taken: a drawn outcome's effects may all apply (an option without outcomes may).
  bool isValiateDialog(const std::optional<std::vector<std::int32_t>>& effect) const;
  bool isValiateEventEffect(std::int32_t type, const std::vector<std::int32_t>& value) const;
  void applyEventEffect(std::int32_t type, const std::vector<std::int32_t>& value);
  // The effects of an option's first outcome, shown as its tip; none without one.
  const EventEffectBaseVo* getTipEffect(const std::optional<std::vector<std::int32_t>>& effect) const;
  // While the pointer is over option 0..2: the tip of the card or magic weapon its first outcome
  // gives or takes ("ShowCardTip" / "ShowCommTip").
  void showOptionTip(std::size_t option) const;

  // The card choices' results. Transforming replaces a deck card by another of its item type, kind,
  // role and quality, drawn by the card weights; none when the card is not held or has no such peer.
  std::optional<std::int32_t> transformCard(std::int32_t cardID);
  void removePickedCard(std::int32_t cardID);
  void takePickedCard(std::int32_t cardID);
  // The loot of the drops, offered on the loot screen over the event.
  void lootGetAsBattle(const std::vector<std::int32_t>& value);

  // Ends the event: hides the module, whose hide runs onClosed.
  void closeEvent();
  // The event's screen was hidden: unless a fight, a treasure or an upgrade still being picked took
  // over, the map node is finished and the map shown again.
  void onClosed();

 private:
  bool open_ = false;
  bool choiceHeld_ = false;
  bool closeAfterChoice_ = false;

  const DialogueBaseVo* shownDialogue() const;
  // Shows currentDialogueId, or closes the event when it names no dialogue.
  void showDialogue();
  std::optional<DialogueOutcome> drawOutcome(const std::optional<std::vector<std::int32_t>>& effect) const;
  const std::optional<std::vector<std::int32_t>>& optionEffect(const DialogueBaseVo& dialogue,
                                                               std::size_t option) const;
};

class AdventureModule : public kestrel::ui::basic::ModelServiceModule<AdventureModel, AdventureLogic> {
 public:
  // Shown with [event parameter] the event starts; hidden, it closes.
  void init() override;

 private:
  ScreenVisit visit_;
};

}  // namespace modules::adventure
