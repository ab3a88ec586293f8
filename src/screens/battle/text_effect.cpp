#include "screens/battle/text_effect.h"

#include <memory>
#include <vector>

#include "data/multi_language_extensions.h"
#include "frame/asset_bundle_manager.h"
#include "frame/modules_manager.h"
#include "platform/pack/pack_resolver.h"
#include "platform/scene/template.h"
#include "platform/ui/canvas.h"
#include "uikit/word_tween.h"

namespace modules::battle {

namespace {
// The screen canvas above the view: the text floats there, no longer a part of the view.
engine::GameObject* canvasAbove(engine::GameObject& view) {
  engine::GameObject* found = nullptr;
  for (engine::GameObject* at = &view; at; at = at->parent())
    if (auto* canvas = at->GetComponent<engine::Canvas>(); canvas && canvas->screenSpace) found = at;
  return found;
}
}  // namespace

void TextEffect::onBuffChanged(const BuffVo& buff, bool added) {
  const BuffBaseVo& record = *buff.baseVo;
  const std::string tip = added ? createBuffTips_LAN(record) : removeBuffTips_LAN(record);
  if (tip.empty()) return;
  const auto pack = kestrel::basic::AssetBundleManager::getOne("battle.abd");
  if (!pack) return;
  // The battle pack's templates with the interface pack's fonts, a language pack's first.
  std::vector<std::shared_ptr<engine::Pack>> packs{pack};
  if (ModulesManager::currentLanAb) packs.insert(packs.begin(), ModulesManager::currentLanAb);
  if (const auto faces = kestrel::basic::AssetBundleManager::getOne("uires.abd")) packs.push_back(faces);
  engine::PackResolver battleAssets(std::move(packs));
  engine::GameObject* word = engine::instantiateTemplate(added ? kAddedTemplate : kRemovedTemplate, battleAssets,
                                                         &gameObject());
  word->transform().setLocalPosition({0, 0, 0});
  if (auto* text = word->GetComponent<engine::Text>()) {
    MultiLanguageExtensions::useLanguageFont(*text, added ? record.createBuffTips : record.removeBuffTips);
    const int args[4] = {buff.leftCount, buff.leftTime, 0, 0};
    text->text = formatArguments(tip, args);
  }
  if (engine::GameObject* layer = canvasAbove(gameObject())) word->SetParent(layer, true);
  word->transform().setLocalScale({1, 1, 1});
  // The rise starts from where the text now stands in its new parent.
  if (auto* tween = word->GetComponent<WordTween>()) {
    tween->initPos = word->transform().localPosition();
    tween->initScale = {1, 1, 1};
  }
}

}  // namespace modules::battle
