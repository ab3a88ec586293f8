/*
 * Stages one story dialogue at a time: showDialogue clears the previous names and bubble, then
 * sets the background, both speakers and finally a line or a bubble chosen by the dialogue's type.
 * The figures and the picture last asked for on each side outlive the call, so an unchanged
 * speaker is not built again, whereas the scene effect is replaced every time. Sprites and
 * templates that cannot be loaded are logged, and the text still appears. Lines are clones that
 * collect under one panel and are restacked after each addition and on every LateUpdate.
 */
#include "screens/event/story_view.h"

#include <algorithm>

#include "data/base_data.h"
#include "data/multi_language_extensions.h"
#include "frame/asset_bundle_manager.h"
#include "frame/modules_manager.h"
#include "platform/log.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/template.h"
#include "platform/ui/canvas.h"
#include "platform/ui/text.h"
#include "run/top_info_module.h"
#include "screens/battle/view_from_template.h"
#include "screens/event/talk_info_auto_size.h"
#include "uikit/effect_sound.h"

namespace modules::adventure {

namespace {

constexpr const char* kBattlePack = "battle.abd";
constexpr const char* kFigureLayer = "UI";
constexpr const char* kBubbleLayer = "UI_UP";
constexpr const char* kGenericFigure = "npc";

void setText(engine::GameObject& object, const std::string& text) {
  if (auto* label = object.GetComponent<engine::Text>()) {
    MultiLanguageExtensions::useLanguageFont(*label, {});
    label->text = text;
  }
}

// Takes the order of the nearest canvas at or above the object that overrides sorting; canvases
// without the override are passed over, and 0 is the answer when none has it. A stand under a
// canvas of order 5 gets its figure at 6.
int canvasOrder(const engine::GameObject& object) {
  for (const engine::GameObject* at = &object; at; at = at->parent())
    if (const auto* canvas = at->GetComponent<engine::Canvas>(); canvas && canvas->overrideSorting)
      return canvas->sortingOrder;
  return 0;
}

}  // namespace

engine::GameObject& StoryView::child(Child path) const { return battle::requiredChild(gameObject(), path); }

engine::GameObject& StoryView::optionButton(int index) const {
  // The index wraps round the three buttons, so 3 gives btn_0 again and 4 gives btn_1.
  return child(std::array{Child("btn_0"), Child("btn_1"), Child("btn_2")}[static_cast<std::size_t>(index) % 3]);
}

void StoryView::showDialogue(const DialogueBaseVo& dialogue) {
  gameObject().SetActive(true);
  reset();
  showBackground(dialogue);
  showSpeaker(1, dialogue);
  showSpeaker(0, dialogue);
  switch (dialogue.dialogueType) {
    case 0:
      addLine("panInfos/txtInfoMid", dialogue_LAN(dialogue));
      break;
    case 1:
      child("roleLeft").SetActive(true);
      addLine("panInfos/txtInfoLeft", dialogue_LAN(dialogue));
      break;
    case 2:
      child("roleRight").SetActive(true);
      addLine("panInfos/txtInfoRight", dialogue_LAN(dialogue));
      break;
    case 3:
      // showBubble plays the voice itself, so this case returns before the shared playSound below;
      // a break here would start the voice twice.
      showBubble(dialogue);
      return;
    default:
      engine::Log::error("dialogueBaseVo.dialogueType  error:" + std::to_string(dialogue.dialogueType));
      return;
  }
  EffectSound::playSound(dialogue.soundVoice);
}

// Hides the three line templates but not the lines already said, which are clones beside them. The
// templates have to be inactive because lines() counts every active child of the panel.
void StoryView::reset() {
  child("roleLeft").SetActive(true);
  child("roleRight").SetActive(true);
  for (Child hidden : {Child("tipTalk"), Child("roleLeft/txtName"), Child("roleRight/txtName"),
                       Child("panInfos/txtInfoMid"), Child("panInfos/txtInfoLeft"), Child("panInfos/txtInfoRight")})
    child(hidden).SetActive(false);
}

void StoryView::showBackground(const DialogueBaseVo& dialogue) {
  // The backgrounds are drawn into the interface pack; a language pack may replace them.
  if (auto* bg = child("bg").GetComponent<engine::Image>()) {
    try {
      // If the lookup throws, the assignment never happens and the previous background stays up.
      bg->sprite = ModulesManager::uiResolver().sprite(dialogue.picture);
    } catch (const std::exception& e) {
      engine::Log::error("story dialogue " + std::to_string(dialogue.ID) + ": " + e.what());
    }
  }
  if (effect_) {
    // Detaching first takes the old effect out of its holder at once, whenever the destruction
    // itself takes place.
    effect_->SetParent(nullptr);
    engine::Destroy(effect_.get());
  }
  if (dialogue.sceneEffect.empty()) return;
  const auto pack = kestrel::basic::AssetBundleManager::getOne(kBattlePack);
  try {
    // Thrown inside the try so that an unloaded pack ends in the same log entry as a template that
    // fails to build.
    if (!pack) throw std::runtime_error(std::string(kBattlePack) + " is not loaded");
    engine::PackResolver assets = ModulesManager::uiResolver(pack);
    effect_ = engine::instantiateTemplate(dialogue.sceneEffect, assets, &child("sceneEffect"));
  } catch (const std::exception& e) {
    engine::Log::error("story dialogue " + std::to_string(dialogue.ID) + ": scene effect \"" + dialogue.sceneEffect +
                       "\": " + e.what());
  }
}

void StoryView::showSpeaker(int side, const DialogueBaseVo& dialogue) {
  const bool left = side == 0;
  const std::string& picture = left ? dialogue.leftPicture : dialogue.rigntPicture;
  const std::string& name = left ? dialogue.leftName : dialogue.rigntName;
  const auto& position = left ? dialogue.leftPosition : dialogue.rigntPosition;
  auto& shown = pictures_[static_cast<std::size_t>(side)];
  auto& figure = figures_[static_cast<std::size_t>(side)];
  // Compared before the stored picture is overwritten below. Clearing the pointer is what lets the
  // end of this method build the new figure.
  if (picture != shown && figure) {
    figure->SetParent(nullptr);
    engine::Destroy(figure.get());
    figure = nullptr;
  }
  shown = picture;
  engine::GameObject& plate = child(left ? Child("roleLeft/txtName") : Child("roleRight/txtName"));
  // A side without a name shows no plate and builds no figure, though one kept from an earlier
  // dialogue stays if its picture is the same. The current role passes even without a name.
  if (name.empty() && picture != kCurrentRole) {
    plate.SetActive(false);
    return;
  }
  plate.SetActive(true);
  setText(child(left ? Child("roleLeft/txtName/txt") : Child("roleRight/txtName/txt")),
          left ? leftName_LAN(dialogue) : rigntName_LAN(dialogue));
  engine::GameObject& stand = child(left ? Child("roleLeft") : Child("roleRight"));
  // A null figure also means that an earlier attempt failed or was skipped for lack of a name, so
  // the same picture is tried again on the next dialogue.
  if (!figure && !picture.empty())
    figure = makeFigure(picture, stand, position, kFigureLayer, canvasOrder(stand) + kFigureOrderAbove);
}

engine::GameObject* StoryView::makeFigure(const std::string& picture, engine::GameObject& parent,
                                          const std::optional<std::vector<std::int32_t>>& position,
                                          const std::string& layer, int order) {
  engine::GameObject* figure = buildFigure(picture, parent);
  if (!figure) return nullptr;
  const std::vector<std::int32_t> place = position.value_or(std::vector<std::int32_t>{});
  // The list [2, 100, -50] gives a scale of 2 on all axes and the local position (100, -50, 0).
  // With fewer than three numbers the figure keeps the placement it was built with.
  if (place.size() >= 3) {
    const auto scale = static_cast<float>(place[0]);
    figure->transform().setLocalScale({scale, scale, scale});
    figure->transform().setLocalPosition({static_cast<float>(place[1]), static_cast<float>(place[2]), 0});
  }
  // All the figure's sprites get the same layer and order, which replaces any order the template
  // set between them.
  for (auto* renderer : figure->GetComponentsInChildren<engine::SpriteRenderer>(true)) {
    renderer->sortingLayerName = layer;
    renderer->sortingOrder = order;
  }
  return figure;
}

// The battle pack's template of that name; else its generic figure showing the sprite of that name,
// drawn for the story in the interface pack, or the body of a fight in the battle pack.
engine::GameObject* StoryView::buildFigure(const std::string& picture, engine::GameObject& parent) {
  // A role that cannot be found gives an empty name, which is logged below and yields no figure.
  const std::string name = picture == kCurrentRole ? roleFigure() : picture;
  const auto pack = kestrel::basic::AssetBundleManager::getOne(kBattlePack);
  if (name.empty() || !pack) {
    engine::Log::error("story scene: no figure for \"" + picture + "\"" + (pack ? "" : ": " + std::string(kBattlePack) + " is not loaded"));
    return nullptr;
  }
  engine::PackResolver battle = ModulesManager::uiResolver(pack);
  try {
    if (battle.hasTemplate(name)) return engine::instantiateTemplate(name, battle, &parent);
    engine::GameObject* figure = engine::instantiateTemplate(kGenericFigure, battle, &parent);
    auto* renderer = figure->GetComponentInChildren<engine::SpriteRenderer>(true);
    if (!renderer) {
      // The instance already hangs under the parent, so it has to go before the throw, which the
      // outer catch turns into a log entry and null.
      engine::Destroy(figure);
      throw std::runtime_error(std::string("the template \"") + kGenericFigure + "\" has no SpriteRenderer");
    }
    try {
      // The interface pack wins when both packs hold a sprite of this name; the battle pack is
      // asked only after this lookup throws.
      renderer->sprite = ModulesManager::uiResolver().sprite(name);
    } catch (const std::exception&) {
      renderer->sprite = battle.sprite(name);
    }
    return figure;
  } catch (const std::exception& e) {
    engine::Log::error("story scene: figure \"" + name + "\": " + e.what());
    return nullptr;
  }
}

std::string StoryView::roleFigure() {
  // Without the top info module the role is -1, and an ID that the table lacks gives an empty
  // string.
  const int role = ModulesManager::topInfo ? ModulesManager::topInfo->model->roleJobID : -1;
  const auto found = BaseData::RoleBaseMap.find(role);
  return found == BaseData::RoleBaseMap.end() ? std::string() : found->second.anmAvatar;
}

void StoryView::addLine(Child lineTemplate, const std::string& text) {
  engine::GameObject& original = child(lineTemplate);
  engine::GameObject* line = engine::Instantiate(original, &child("panInfos"));
  // The suffix keeps the clone's name apart from the template's, which later lookups by path need.
  // The clone is still inactive like its template, so lines() leaves it out and the first line
  // becomes #0.
  line->name = original.name + "#" + std::to_string(lines().size());
  if (engine::GameObject* words = line->Find("txt")) setText(*words, text);
  // Has to come before stackLines, which places active lines only.
  line->SetActive(true);
  stackLines();
}

void StoryView::showBubble(const DialogueBaseVo& dialogue) {
  setText(child("tipTalk/txtName"), leftName_LAN(dialogue));
  setText(child("tipTalk/txtInfo"), dialogue_LAN(dialogue));
  EffectSound::playSound(dialogue.soundVoice);
  engine::GameObject& holder = child("tipTalk/role");
  // Walks a copy of the child list, because detaching a child changes the list itself. The
  // bubble's figure is not kept in figures_, so it is built anew for each bubble.
  for (const auto& old : std::vector(holder.children())) {
    old->SetParent(nullptr);
    engine::Destroy(old.get());
  }
  makeFigure(dialogue.leftPicture, holder, dialogue.leftPosition, kBubbleLayer, canvasOrder(holder) + kFigureOrderAbove);
  child("tipTalk").SetActive(true);
}

std::vector<engine::GameObject*> StoryView::lines() const {
  std::vector<engine::GameObject*> said;
  for (const auto& line : child("panInfos").children())
    if (line->activeSelf() && !line->isDestroyed()) said.push_back(line.get());
  return said;
}

void StoryView::LateUpdate() { stackLines(); }

// Newest lowest: each line is as tall as its words, and the ones before it stand above it.
void StoryView::stackLines() {
  // Goes from the newest line upwards: with plates 40 and 60 high the newest sits at 0, the one
  // before at 52 and the next at 124, given the spacing of 12.
  float y = 0;
  const auto said = lines();
  for (auto it = said.rbegin(); it != said.rend(); ++it) {
    engine::GameObject& line = **it;
    engine::GameObject* words = line.Find("txt");
    // Fitting comes first because it decides whether the text wraps, and the preferred height read
    // below depends on that.
    if (auto* fit = words ? words->GetComponent<TalkInfoAutoSize>() : nullptr) fit->fit();
    auto* text = words ? words->GetComponent<engine::Text>() : nullptr;
    engine::RectTransform& plate = *line.rectTransform();
    const float padding = words ? plate.sizeDelta.y - words->rectTransform()->rect().height : 0;
    // The font size is the least height, so an empty text still takes up a row. With a padding of
    // 20, a text 80 high gets a plate of 100.
    if (text) plate.sizeDelta.y = std::max(text->preferredHeight(), text->fontSize) + std::max(padding, 0.0f);
    plate.anchoredPosition.y = y;
    y += plate.sizeDelta.y + kLineSpacing;
  }
}

// Only the scene effect goes when the view is disabled; the figures and the lines said so far
// stay.
void StoryView::OnDisable() {
  if (effect_) {
    effect_->SetParent(nullptr);
    engine::Destroy(effect_.get());
  }
}

}  // namespace modules::adventure
