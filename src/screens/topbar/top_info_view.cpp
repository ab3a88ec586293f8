/*
 * Shows the run's state on the top bar, reading it from the module's model whenever an event
 * reports a change. setUp binds children and listeners, and Start then draws the first state
 * through the same refresh methods the events use. A personality change redraws the chart and its
 * info line and passes each axis that moved to popUp, which takes the pop-ups in turn. Update runs
 * the clocks that hide them and send the turn back to the first.
 */
#include "screens/topbar/top_info_view.h"

#include <cstdlib>
#include <stdexcept>
#include <string>

#include "frame/commands.h"
#include "frame/module_enum.h"
#include "frame/modules_manager.h"
#include "platform/time.h"
#include "run/passport_module.h"
#include "run/setting_module.h"
#include "screens/topbar/top_info_children.h"

namespace modules::topinfo {

namespace {

using kestrel::basic::Listener;

// Runs parallel to kPopupTexts: one index picks a pop-up and its text.
constexpr TopInfoChild kPopups[] = {"personalityTip_0", "personalityTip_1", "personalityTip_2"};
constexpr TopInfoChild kPopupTexts[] = {"personalityTip_0/anmRoot/txt_msg", "personalityTip_1/anmRoot/txt_msg",
                                        "personalityTip_2/anmRoot/txt_msg"};

// The name of axis `axis` in the direction of `value`: its positive name above 0, else its negative one.
std::string directionName(const std::vector<std::string>& names, int axis, std::int32_t value) {
  // The names list the three positive directions, then the three negative ones: axis 1 with value
  // -20 reads index 4. A list that is too short gives an empty name.
  const std::size_t index = static_cast<std::size_t>(value > 0 ? axis : axis + 3);
  return index < names.size() ? names[index] : std::string();
}

engine::Text& textOf(const engine::GameObject& panel, TopInfoChild path) {
  auto* text = topInfoChild(panel, path).GetComponent<engine::Text>();
  if (!text) throw std::runtime_error("TopInfoView: '" + std::string(path.path()) + "' has no text");
  return *text;
}

engine::Button& buttonOf(const engine::GameObject& panel, TopInfoChild path) {
  auto* button = topInfoChild(panel, path).GetComponent<engine::Button>();
  if (!button) throw std::runtime_error("TopInfoView: '" + std::string(path.path()) + "' is no button");
  return *button;
}

}  // namespace

engine::GameObject& topInfoChild(const engine::GameObject& panel, TopInfoChild path) {
  engine::GameObject* found = path.findIn(panel);
  if (!found) throw std::runtime_error("TopInfoPanel '" + panel.name + "' has no child '" + std::string(path.path()) + "'");
  return *found;
}

std::string TopInfoView::personalityInfo(const std::array<std::int32_t, 3>& values) {
  const std::vector<std::string> names = TopInfoModel::personalityNames();
  std::string info;
  for (int axis = 0; axis < 3; ++axis) {
    const std::int32_t v = values[static_cast<std::size_t>(axis)];
    // The sign goes into the name, so the number is always printed with a plus: values {30, 0,
    // -12} give name 0 with "+30" and name 5 with "+12".
    if (v != 0) info += directionName(names, axis, v) + ":+" + std::to_string(std::abs(v)) + "   ";
  }
  return info;
}

void TopInfoView::setUp(battle::CardDrawView& deckViewer) {
  deckViewer_ = &deckViewer;
  chart_ = topInfoChild(gameObject(), "Side6Prop").GetComponent<Side6Prop>();
  // refreshPersonality uses the chart without a test, so a bar lacking it has to fail here.
  if (!chart_) throw std::runtime_error("TopInfoView: 'Side6Prop' has no Side6Prop");
  dispatcher->AddEventListener(TopInfoEvent::UpdateHP, Listener::of(this, &TopInfoView::refreshHP));
  dispatcher->AddEventListener(TopInfoEvent::UpdateMoney, Listener::of(this, &TopInfoView::refreshMoney));
  dispatcher->AddEventListener(TopInfoEvent::UpdatePerspnality, Listener::of(this, &TopInfoView::onPersonality));
  dispatcher->AddEventListener(setting::SettingEvent::LanChanged, Listener::of(this, &TopInfoView::onLanChanged));
  for (std::size_t k = 0; k < popups_.size(); ++k) {
    popups_[k] = &topInfoChild(gameObject(), kPopups[k]);
    popups_[k]->SetActive(false);
  }
  buttonOf(gameObject(), "btnSet").onClick.AddListener([] { kestrel::ui::ShowViewCmd(ModuleEnum::PauseGame).execute(); });
  buttonOf(gameObject(), "btnMyCards").onClick.AddListener([this] {
    // The deck is read at the click, so the viewer gets the cards held at that moment.
    if (deckViewer_) deckViewer_->ShowWithData(module()->model->myCards, battle::CardDrawView::kDeck);
  });
  textOf(gameObject(), "txt_name").text = ModulesManager::passport->model->streamPersonName;
}

void TopInfoView::Start() {
  kestrel::basic::EventData none;
  refreshHP(none);
  refreshMoney(none);
  // Zero changes draw the chart and the info line without raising a pop-up.
  refreshPersonality({0, 0, 0});
}

void TopInfoView::refreshHP(kestrel::basic::EventData&) {
  const TopInfoModel& run = *module()->model;
  textOf(gameObject(), "txt_hp").text = std::to_string(run.hp) + "/" + std::to_string(run.hpMax);
}

void TopInfoView::refreshMoney(kestrel::basic::EventData&) {
  textOf(gameObject(), "txt_money").text = std::to_string(module()->model->money);
}

void TopInfoView::onPersonality(kestrel::basic::EventData& e) {
  // The event carries only the changes; the totals come from the model, which must therefore be
  // updated before the event is sent.
  refreshPersonality(e.arg<std::array<std::int32_t, 3>>(0));
}

// The info line names the axes in the language now chosen.
void TopInfoView::onLanChanged(kestrel::basic::EventData&) {
  // Only the line is rewritten: going through refreshPersonality would also push back the pop-up
  // reset.
  textOf(gameObject(), "Side6Prop/personalityInfoTip/txt_data").text = personalityInfo(module()->model->personality);
}

void TopInfoView::refreshPersonality(const std::array<std::int32_t, 3>& changes) {
  const std::array<std::int32_t, 3>& values = module()->model->personality;
  chart_->UpateUI(values, kPersonalityScale);
  textOf(gameObject(), "Side6Prop/personalityInfoTip/txt_data").text = personalityInfo(values);
  for (int axis = 0; axis < 3; ++axis)
    if (changes[static_cast<std::size_t>(axis)] != 0) popUp(axis, changes[static_cast<std::size_t>(axis)]);
  // Each refresh moves the deadline, so a quick series keeps advancing through the pop-ups.
  // Changes {10, 0, -5} use pop-ups 0 and 1, and another change 0.05 later uses pop-up 2.
  resetIndexAt_ = engine::Time::time() + kPopupResetTime;
}

void TopInfoView::popUp(int axis, std::int32_t change) {
  const int k = currentPersonalityTipIndex;
  const std::vector<std::string> names = TopInfoModel::personalityNames();
  textOf(gameObject(), kPopupTexts[k]).text = directionName(names, axis, change) + "+" + std::to_string(std::abs(change));
  popups_[static_cast<std::size_t>(k)]->SetActive(true);
  popupHideAt_[static_cast<std::size_t>(k)] = engine::Time::time() + kPopupTime;
  // After the third pop-up the turn wraps, so a fourth change in one series overwrites the first
  // pop-up's text and restarts its time.
  currentPersonalityTipIndex = k == 2 ? 0 : k + 1;
}

// Timed by the game clock every frame rather than by routines, whose deadlines would move the frames
// the headless run simulator skips to.
void TopInfoView::Update() {
  const double now = engine::Time::time();
  bool waiting = false;
  // A negative deadline means that no reset is pending.
  if (resetIndexAt_ >= 0) {
    if (now + 1e-6 >= resetIndexAt_) {
      currentPersonalityTipIndex = 0;
      resetIndexAt_ = -1;
    } else {
      waiting = true;
    }
  }
  for (std::size_t k = 0; k < popups_.size(); ++k) {
    engine::GameObject* popup = popups_[k].get();
    // Hidden pop-ups are skipped, so a hide time counts only after popUp has set it.
    if (!popup || !popup->activeSelf()) continue;
    if (now + 1e-6 >= popupHideAt_[k])
      popup->SetActive(false);
    else
      waiting = true;
  }
  // Frames are requested only while a reset or a visible pop-up is pending; an idle bar asks for
  // none.
  if (waiting) engine::Time::requestFrame();
}

}  // namespace modules::topinfo
