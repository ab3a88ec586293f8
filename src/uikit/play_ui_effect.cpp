/*
 * Builds an effect template from the battle pack under a parent object and can schedule its
 * destruction. An exception while the effect is made is logged here, so it does not reach whoever
 * ran the command.
 */
#include "uikit/play_ui_effect.h"

#include <exception>

#include "frame/asset_bundle_manager.h"
#include "frame/modules_manager.h"
#include "frame/ui/uguiroot.h"
#include "platform/log.h"
#include "platform/scene/template.h"
#include "platform/ui/canvas.h"

namespace {
constexpr const char* kEffectPack = "battle.abd";
}

void PlayUIEffect::execute() {
  const auto pack = kestrel::basic::AssetBundleManager::getOne(kEffectPack);
  if (!pack) return;
  // Stays null when there is neither a `root` nor a root canvas; the effect is then made without a
  // parent.
  engine::GameObject* parent = root.get();
  if (!parent)
    if (engine::Canvas* canvas = kestrel::uguihelp::UguiRoot::rootCanvas()) parent = &canvas->gameObject();
  try {
    engine::PackResolver assets = ModulesManager::uiResolver(pack);
    engine::GameObject* effect = engine::instantiateTemplate(effectName, assets, parent);
    if (destroyTime > 0) engine::Destroy(effect, destroyTime);
  } catch (const std::exception& e) {
    engine::Log::error("interface effect '" + effectName + "' of " + kEffectPack + " could not be made: " + e.what());
  }
}
