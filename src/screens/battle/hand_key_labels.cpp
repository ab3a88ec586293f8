/*
 * Keeps a key cap on each face of the hand, matching names to cards by index. Faces in the target
 * group, and cards beyond the names given, get an empty name, which hides a cap.
 */
#include "screens/battle/hand_key_labels.h"

#include <string>

#include "frame/modules_manager.h"
#include "platform/scene/template.h"
#include "platform/ui/text.h"

namespace modules::battle {

namespace {

engine::GameObject& labelOn(engine::GameObject& face) {
  // Looking up by name first keeps it to one cap per face across repeated calls.
  if (engine::GameObject* label = face.Find(kKeyLabelName)) return *label;
  engine::PackResolver resolver = ModulesManager::uiResolver();
  engine::GameObject* label = engine::instantiateTemplate(kKeyLabelTemplate, resolver, &face);
  label->name = kKeyLabelName;
  return *label;
}

void show(engine::GameObject& face, const std::string& key) {
  // An empty key only looks for a cap, so none is built just to be hidden.
  engine::GameObject* label = key.empty() ? face.Find(kKeyLabelName) : &labelOn(face);
  if (!label) return;
  label->SetActive(!key.empty());
  if (engine::GameObject* txt = label->Find("txt"))
    if (auto* text = txt->GetComponent<engine::Text>(); text && !key.empty() && text->text != key) text->text = key;
}

}  // namespace

std::vector<std::string> handKeyNames(const engine::KeyBindings& bindings) {
  std::vector<std::string> names;
  // The index stays below `kHandCardActions`, the range in which an action is expected, so the
  // result is dereferenced directly.
  for (int i = 0; i < engine::kHandCardActions; ++i) names.push_back(bindings.keyName(*engine::playHandCardAction(i)));
  return names;
}

void showHandKeyLabels(const BattleCardView& hand, const std::vector<std::string>& keyNames) {
  static const std::string kNone;
  for (std::size_t i = 0; i < hand.cardCount(); ++i)
    if (CardUI* face = hand.cardFace(i)) show(face->gameObject(), i < keyNames.size() ? keyNames[i] : kNone);
  // A chosen face may still wear the cap it had in the row, so the caps there are hidden too.
  if (!hand.targetGroup) return;
  for (const auto& node : hand.targetGroup->children())
    for (const auto& face : node->children()) show(*face, kNone);
}

}  // namespace modules::battle
