/*
 * Runs the role creation screen, where the player picks a role, traits and a name. The choices
 * live in creation_, which Show makes anew; each handler changes it and then calls the show
 * methods, which redraw from it. Show must therefore run before any handler or show method that
 * reads creation_. start passes the result to the passport logic, while back returns to the start
 * menu without creating a role.
 */
#include "screens/createrole/createrole_view.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include "data/base_data.h"
#include "data/multi_language_extensions.h"
#include "frame/commands.h"
#include "frame/modules_manager.h"
#include "platform/anim/animation.h"
#include "platform/app.h"
#include "platform/input/action_scope.h"
#include "platform/ui/image.h"
#include "platform/ui/widgets/button.h"
#include "platform/ui/widgets/text_field.h"
#include "run/passport_module.h"
#include "run/top_info_module.h"
#include "screens/topbar/side6_prop.h"

namespace modules::createrole {

namespace {
using Child = CreateroleView::Child;

// The child paths that make up one role's button, kept together so one index reaches all of them.
struct RoleButton {
  Child button, picture, name, selected, lock;
};
// Entry i belongs to role ID i + 1, so role 3 uses entry 2. roleButton, bindButtons and
// showRoleButtons all rely on this order.
constexpr std::array<RoleButton, CreateroleView::kRoles> kRoleButtons{{
    {"btn_job_1", "btn_job_1/img", "btn_job_1/txt_name", "btn_job_1/eff_ui_createrole_select", "btn_job_1/imgLock"},
    {"btn_job_2", "btn_job_2/img", "btn_job_2/txt_name", "btn_job_2/eff_ui_createrole_select", "btn_job_2/imgLock"},
    {"btn_job_3", "btn_job_3/img", "btn_job_3/txt_name", "btn_job_3/eff_ui_createrole_select", "btn_job_3/imgLock"},
    {"btn_job_4", "btn_job_4/img", "btn_job_4/txt_name", "btn_job_4/eff_ui_createrole_select", "btn_job_4/imgLock"},
}};

struct TraitSlot {
  Child slot, text, selected;
};
// Slot i shows the trait at position i of creation_->traits(), and a press on it is turned back
// into a trait the same way.
constexpr std::array<TraitSlot, passport::RoleCreation::kTraitsOffered> kTraitSlots{{
    {"group_personality/trait_0", "group_personality/trait_0/txt", "group_personality/trait_0/imgSel"},
    {"group_personality/trait_1", "group_personality/trait_1/txt", "group_personality/trait_1/imgSel"},
    {"group_personality/trait_2", "group_personality/trait_2/txt", "group_personality/trait_2/imgSel"},
    {"group_personality/trait_3", "group_personality/trait_3/txt", "group_personality/trait_3/imgSel"},
    {"group_personality/trait_4", "group_personality/trait_4/txt", "group_personality/trait_4/imgSel"},
    {"group_personality/trait_5", "group_personality/trait_5/txt", "group_personality/trait_5/imgSel"},
    {"group_personality/trait_6", "group_personality/trait_6/txt", "group_personality/trait_6/imgSel"},
    {"group_personality/trait_7", "group_personality/trait_7/txt", "group_personality/trait_7/imgSel"},
    {"group_personality/trait_8", "group_personality/trait_8/txt", "group_personality/trait_8/imgSel"},
}};

// A trait's text colour by its quality 1..5; other qualities are drawn as the first.
engine::Color qualityColour(std::int32_t quality) {
  static constexpr std::array<engine::Color, 5> kColours{{{96 / 255.f, 231 / 255.f, 106 / 255.f, 1},
                                                          {0, 222 / 255.f, 1, 1},
                                                          {1, 107 / 255.f, 250 / 255.f, 1},
                                                          {226 / 255.f, 214 / 255.f, 86 / 255.f, 1},
                                                          {1, 64 / 255.f, 64 / 255.f, 1}}};
  // The clamp keeps the index within 0 to 4: a quality of 0 or less takes the first colour, and
  // one above 5 takes the last.
  return kColours[static_cast<std::size_t>(std::clamp(quality, 1, 5) - 1)];
}

// The names drawn by default come from a stream of the screen's own, so that showing the screen
// never draws from the game's stream. A window's game starts it anew each launch; a headless one
// (tests, the simulator, the tour) always the same way.
std::minstd_rand& nameStream() {
  // The lambda runs once, at the first call. A default-constructed minstd_rand has a fixed seed,
  // which is what makes the headless sequence repeat.
  static std::minstd_rand stream = [] {
    std::minstd_rand made;
    if (!engine::App::current().headless()) made.seed(std::random_device{}());
    return made;
  }();
  return stream;
}

// Holds the view that ran Show last, shared by all instances. The view may since have been hidden,
// so shown() checks it again.
engine::Ref<CreateroleView>& lastShown() {
  static engine::Ref<CreateroleView> view;
  return view;
}

void hide(int screen) { kestrel::ui::HideViewCmd(screen).execute(); }
}  // namespace

// Returns null when no view has been shown or when the last one is no longer active in the
// hierarchy, so callers must test the result.
CreateroleView* CreateroleView::shown() {
  CreateroleView* view = lastShown().get();
  return view && view->gameObject().activeInHierarchy() ? view : nullptr;
}

// Throws with the path in the message instead of returning null, so a template that lacks a child
// is reported by name.
engine::GameObject& CreateroleView::child(Child path) const {
  engine::GameObject* found = path.findIn(gameObject());
  if (!found)
    throw std::runtime_error("role creation '" + gameObject().name + "' has no child '" + std::string(path.path()) +
                             "'");
  return *found;
}

engine::Text& CreateroleView::text(Child path) const {
  auto* found = child(path).GetComponent<engine::Text>();
  if (!found)
    throw std::runtime_error("role creation '" + gameObject().name + "' has no text at '" + std::string(path.path()) +
                             "'");
  return *found;
}

// Role IDs start at 1 while the table starts at 0. The range check comes first because the table
// access itself is unchecked.
engine::GameObject& CreateroleView::roleButton(int roleID) const {
  if (roleID < 1 || roleID > kRoles)
    throw std::out_of_range("role creation has no button for role " + std::to_string(roleID));
  return child(kRoleButtons[static_cast<std::size_t>(roleID - 1)].button);
}

// The checked access throws for a slot past the table, and also for a negative one, which becomes
// a huge number when cast to size_t.
engine::GameObject& CreateroleView::traitSlot(int slot) const {
  return child(kTraitSlots.at(static_cast<std::size_t>(slot)).slot);
}

engine::TextField& CreateroleView::nameField() const {
  auto* field = child("name/input_name").GetComponent<engine::TextField>();
  if (!field)
    throw std::runtime_error("role creation '" + gameObject().name + "' has no text field at 'name/input_name'");
  return *field;
}

// Meant to run once per view: listeners are added, not replaced, so after a second call one press
// on a trait would toggle it twice.
void CreateroleView::bindButtons() {
  const auto press = [this](Child path, std::function<void()> action) {
    auto* button = child(path).GetComponent<engine::Button>();
    if (!button)
      throw std::runtime_error("role creation '" + gameObject().name + "' has no button '" + std::string(path.path()) +
                               "'");
    button->onClick.AddListener(std::move(action));
  };
  // Roles 1..4 must exist in the role table: the screen reads all four (set once when it is made).
  for (int id = 1; id <= kRoles; ++id) {
    const RoleButton& parts = kRoleButtons[static_cast<std::size_t>(id - 1)];
    const RoleBaseVo& role = BaseData::RoleBaseMap.at(id);
    child(parts.picture).GetComponent<engine::Image>()->sprite =
        ModulesManager::uiResolver().sprite(role.characterPicture);
    engine::Text& name = text(parts.name);
    MultiLanguageExtensions::useLanguageFont(name, role.animalname);
    name.text = animalname_LAN(role);
    // The ID is captured by value, so each button keeps its own role after the loop has moved on.
    press(parts.button, [this, id] { chooseRole(id); });
  }
  for (std::size_t slot = 0; slot < kTraitSlots.size(); ++slot)
    press(kTraitSlots[slot].slot, [this, slot] { toggleTrait(static_cast<int>(slot)); });
  press("btn_random", [this] { drawAgain(); });
  press("btnStart", [this] { start(); });
  press("btn_back", [this] { back(); });
  // The field takes its limit from the passport logic's own constant, so the two cannot drift
  // apart.
  nameField().maxLength = passport::PassportLogic::kMaxPersonName;
  // The scope is optional: without one the Back action is not bound here, and btn_back still
  // leaves the screen.
  if (engine::ActionScope* scope = engine::ActionScope::of(gameObject()))
    scope->on(engine::InputAction::Back, *this, [this] {
      back();
      return true;
    });
}

void CreateroleView::Show(const kestrel::basic::Args& args) {
  BaseView::Show(args);
  lastShown() = this;
  // Replaces the creation of an earlier visit, dropping its role and traits. It has to come before
  // the show calls below, which all read it.
  creation_.emplace();
  const std::vector<std::string> names = passport::RoleCreation::defaultNames();
  // An empty list is handled first because the remainder by zero would be undefined. With 5 names,
  // a drawn 17 gives 17 % 5 = 2, the third name.
  defaultName_ = names.empty() ? std::string() : names[nameStream()() % names.size()];
  nameField().setValue(defaultName_);
  showRoleButtons();
  showRole();
  showTraits();
  showPersonality();
}

// Everything that depends on the role is redrawn, the traits and personality included, since they
// too are read from the creation.
void CreateroleView::chooseRole(std::int32_t roleID) {
  if (!creation_->chooseRole(roleID)) return;  // a locked role: its notice is up, nothing changes
  showRoleButtons();
  showRole();
  playTraitsAnimation();
  showTraits();
  showPersonality();
}

void CreateroleView::toggleTrait(int slot) {
  const std::vector<std::int32_t>& traits = creation_->traits();
  // Ignores a slot that has no trait behind it at present.
  if (slot < 0 || static_cast<std::size_t>(slot) >= traits.size()) return;
  creation_->toggleTrait(traits[static_cast<std::size_t>(slot)]);
  // The whole row is redrawn from the creation's selection, not just the pressed slot, so any
  // change to the other choices shows as well.
  showTraits();
  showPersonality();
}

// Only the traits and the personality are redrawn; the role panel and the typed name stay as they
// are.
void CreateroleView::drawAgain() {
  playTraitsAnimation();
  creation_->redrawTraits();
  showTraits();
  showPersonality();
}

// Role and personality are copied out of the creation before the screen is hidden. The calls then
// follow a fixed order: the person is named, the role is created, and only then logged in.
void CreateroleView::start() {
  passport::PassportLogic& passport = *ModulesManager::passport->logic;
  const std::int32_t role = creation_->selectedRole();
  const std::array<std::int32_t, 3> personality = creation_->personality();
  const std::string& typed = nameField().value();
  // A name that is empty or made of spaces only falls back to the default drawn in Show. Other
  // input is passed on as typed, with leading and trailing spaces kept.
  passport.namePerson(typed.find_first_not_of(' ') == std::string::npos ? defaultName_ : typed);
  hide(ModuleEnum::Createrole);
  passport.createRole(role, personality);
  passport.loginRole();
}

void CreateroleView::back() {
  hide(ModuleEnum::Createrole);
  kestrel::ui::ShowViewCmd(ModuleEnum::START_MENU).execute();
}

// The lock state is asked from the passport logic on each call, not stored, so a newly unlocked
// role shows correctly the next time this runs.
void CreateroleView::showRoleButtons() {
  const passport::PassportLogic& passport = *ModulesManager::passport->logic;
  for (int id = 1; id <= kRoles; ++id) {
    const RoleButton& parts = kRoleButtons[static_cast<std::size_t>(id - 1)];
    child(parts.selected).SetActive(id == creation_->selectedRole());
    child(parts.lock).SetActive(passport.isLockedJob(id));
  }
}

void CreateroleView::showRole() {
  const auto found = BaseData::RoleBaseMap.find(creation_->selectedRole());
  if (found == BaseData::RoleBaseMap.end()) return;  // no role open from the start: nothing to show
  const RoleBaseVo& role = found->second;
  engine::Text& desc = text("bg_message");
  MultiLanguageExtensions::useLanguageFont(desc, role.desc);
  desc.text = desc_LAN(role);
  child("role_0").GetComponent<engine::Image>()->sprite = ModulesManager::uiResolver().sprite(role.characterPicture);
  engine::Text& money = text("hp_money/txt_money");
  MultiLanguageExtensions::useLanguageFont(money, "txt_tips_6");
  money.text = MultiLanguageExtensions::getCurrentLan("txt_tips_6") + ":" + std::to_string(role.InitialCoin);
  engine::Text& hp = text("hp_money/txt_hp");
  MultiLanguageExtensions::useLanguageFont(hp, "txt_tips_12");
  hp.text = MultiLanguageExtensions::getCurrentLan("txt_tips_12") + ":" + std::to_string(role.propSn);

  // Stays null when the role has no weapon list, when the list is empty or when its first ID is
  // not in the card table. Only the first ID is looked at.
  const CardBaseVo* weapon = nullptr;
  if (role.magicWeapon && !role.magicWeapon->empty())
    if (const auto card = BaseData::CardBaseMap.find(role.magicWeapon->front()); card != BaseData::CardBaseMap.end())
      weapon = &card->second;
  // The three parts are switched together, so a role without a weapon does not keep showing the
  // previous role's one.
  for (Child part : {Child("hp_money/txtPropName"), Child("hp_money/txtPropInfo"), Child("hp_money/imgProp")})
    child(part).SetActive(weapon != nullptr);
  if (!weapon) return;
  engine::Text& weaponName = text("hp_money/txtPropName");
  MultiLanguageExtensions::useLanguageFont(weaponName, weapon->name);
  weaponName.text = name_LAN(*weapon);
  engine::Text& weaponInfo = text("hp_money/txtPropInfo");
  MultiLanguageExtensions::useLanguageFont(weaponInfo, weapon->dec);
  weaponInfo.text = dec_LAN(*weapon);
  child("hp_money/imgProp").GetComponent<engine::Image>()->sprite = ModulesManager::uiResolver().sprite(weapon->icon);
}

void CreateroleView::showTraits() {
  const std::vector<std::int32_t>& traits = creation_->traits();
  const std::deque<std::int32_t>& chosen = creation_->selectedTraits();
  for (std::size_t slot = 0; slot < kTraitSlots.size(); ++slot) {
    const TraitSlot& parts = kTraitSlots[slot];
    engine::GameObject& slotObject = child(parts.slot);
    // Slots beyond the offered traits are hidden and then skipped, so traits[slot] is never read
    // past its end: with 6 traits, slots 6 to 8 are hidden.
    slotObject.SetActive(slot < traits.size());
    if (slot >= traits.size()) continue;
    const InitialDispositionBaseVo& trait = BaseData::InitialDispositionBaseMap.at(traits[slot]);
    engine::Text& label = text(parts.text);
    MultiLanguageExtensions::useLanguageFont(label, trait.disposition);
    label.text = disposition_LAN(trait);
    label.color = qualityColour(trait.quality);
    // The frame says the quality by its shape and marks as well as by colour.
    slotObject.GetComponent<engine::Image>()->sprite =
        ModulesManager::uiResolver().sprite("trait_slot_q" + std::to_string(std::clamp(trait.quality, 1, 5)));
    // Sets the mark both ways, so a trait that is no longer chosen loses it.
    child(parts.selected).SetActive(std::find(chosen.begin(), chosen.end(), traits[slot]) != chosen.end());
  }
}

// Writes one line per axis from a name list that holds the three names for positive values first,
// then the three for negative ones. On axis 1 a value of -2 takes names[4] and ends in "-2"; a
// value of 0 counts as positive and ends in "+0".
std::string CreateroleView::personalityLegend(const std::array<std::int32_t, 3>& personality) {
  const std::vector<std::string> names = topinfo::TopInfoModel::personalityNames();
  std::string legend;
  for (std::size_t axis = 0; axis < personality.size(); ++axis) {
    // Widened to 64 bits so that negating the smallest 32-bit value below cannot overflow.
    const std::int64_t value = personality[axis];
    const std::size_t name = value < 0 ? axis + 3 : axis;
    if (!legend.empty()) legend += "\n";
    // If the name list is too short, the name is left blank and the number still appears.
    legend += (name < names.size() ? names[name] : std::string()) + " " + (value < 0 ? "-" : "+") +
              std::to_string(value < 0 ? -value : value);
  }
  return legend;
}

// Chart and legend are drawn from the same copy of the values, so they agree. Call it after each
// change of role or traits.
void CreateroleView::showPersonality() {
  const std::array<std::int32_t, 3> personality = creation_->personality();
  auto* chart = child("Side6Prop").GetComponent<topinfo::Side6Prop>();
  if (!chart) throw std::runtime_error("role creation '" + gameObject().name + "' has no Side6Prop at 'Side6Prop'");
  chart->UpateUI(personality, kChartScale);
  engine::Text& legend = text("txt_personality");
  MultiLanguageExtensions::useLanguageFont(legend, "txt_tips_20");
  legend.text = personalityLegend(personality);
}

// The animation is optional, and a view without one simply skips it. Stopping first makes a press
// during playback start it over.
void CreateroleView::playTraitsAnimation() {
  auto* animation = gameObject().GetComponent<engine::Animation>();
  if (!animation) return;
  animation->Stop();
  animation->Play();
}

}  // namespace modules::createrole
