/*
 * Plays a magic record for a list of targets. execute() looks the record up and hands it to
 * playOn() for one target after another; playOn() either passes it on to rush(), which moves the
 * attacker's own body, or makes an effect that stays in place or flies. Anything that moves goes
 * through moveTo(), and what follows the movement waits in its callback. A child effect is a new
 * command started by playChild(), either from a timer or on arrival. Callbacks hold their own
 * shared pointers and copied record fields, because they can run after the command is gone.
 */
#include "battle_view/play_magic_cmd.h"

#include <cmath>
#include <exception>
#include <string>

#include "battle/roles/battle_access.h"
#include "data/base_data.h"
#include "frame/asset_bundle_manager.h"
#include "frame/global_coroutine.h"
#include "frame/modules_manager.h"
#include "platform/log.h"
#include "platform/render/camera.h"
#include "platform/scene/template.h"
#include "uikit/camera_anim.h"
#include "uikit/effect_sound.h"
#include "uikit/magic_tween.h"

namespace modules::battle {

namespace {
constexpr const char* kPack = "battle.abd";
// An effect in place has no end of its own in the record; it is cleared after this long.
constexpr float kEffectSeconds = 3.0f;

void shakeCamera(std::int32_t shakeID) {
  engine::Camera* camera = engine::Camera::main();
  if (!camera) return;
  if (auto* anim = camera->gameObject().GetComponent<CameraAnim>()) anim->PlayShake(shakeID);
}

// The effect template made in the world, or null when the pack or the template is missing.
engine::GameObject* makeEffect(const std::string& resource) {
  if (resource.empty()) return nullptr;
  const auto pack = kestrel::basic::AssetBundleManager::getOne(kPack);
  if (!pack) return nullptr;
  // An exception while building the template is logged and becomes null, so callers have a single
  // failure case to handle.
  try {
    engine::PackResolver assets = ModulesManager::uiResolver(pack);
    if (!assets.hasTemplate(resource)) return nullptr;
    return engine::instantiateTemplate(resource, assets);
  } catch (const std::exception& e) {
    engine::Log::error("effect \"" + resource + "\" of " + kPack + " could not be made: " + e.what());
    return nullptr;
  }
}

// Moves `object` to `to` at `speed`, then calls `arrived`; a speed of 0 or less arrives at once.
void moveTo(engine::GameObject& object, engine::Vector3 from, engine::Vector3 to, float speed,
            std::function<void()> arrived) {
  // Here the callback runs before moveTo() returns, so callers must have finished their own setup
  // by then.
  if (speed <= 0) {
    object.transform().setPosition(to);
    arrived();
    return;
  }
  auto* tween = object.AddComponent<MagicTween>();
  tween->startPos = from;
  tween->endPos = to;
  tween->speed = speed;
  tween->onFinish = std::move(arrived);
}

// The child goes through the full execute(), so its record may name a further child of its own.
void playChild(const std::shared_ptr<BaseRoleLogic>& attacker, const std::shared_ptr<BaseRoleLogic>& target,
               std::int32_t childID) {
  PlayMagicCmd(attacker, target, childID).execute();
}
}  // namespace

PlayMagicCmd::PlayMagicCmd(std::shared_ptr<BaseRoleLogic> attackRole, const std::shared_ptr<BaseRoleLogic>& targetRole,
                           std::int32_t magicID)
    : attackRole(std::move(attackRole)), magicID(magicID) {
  std::shared_ptr<BaseRoleLogic> target = targetRole;
  // With no target and no battle module the list stays empty, and execute() then plays nothing.
  if (!target && ModulesManager::battle) target = battleModel().myState;
  if (target) targets.push_back(std::move(target));
}

// No fallback to the hero here: an empty list plays nothing, and null entries are skipped by
// execute().
PlayMagicCmd::PlayMagicCmd(std::shared_ptr<BaseRoleLogic> attackRole,
                           std::vector<std::shared_ptr<BaseRoleLogic>> targets, std::int32_t magicID)
    : attackRole(std::move(attackRole)), targets(std::move(targets)), magicID(magicID) {}

void PlayMagicCmd::execute() {
  const auto found = BaseData::MagicBaseMap.find(magicID);
  if (found == BaseData::MagicBaseMap.end() || !attackRole) return;
  const MagicBaseVo& magic = found->second;
  for (const auto& target : targets) {
    if (!target) continue;
    // An effect that cannot be made ends the whole command, and the timed child of this target is
    // not scheduled either.
    if (!playOn(magic, target)) return;
    // The delay counts from the start of the effect, not from its arrival: a childValue of 1500
    // plays the child 1.5 seconds from now, even if the parent is still flying.
    if (magic.childType == MagicTypeEnum::GEN_TIME) {
      battleLogic().routines.delayApply(
          static_cast<float>(magic.childValue) / 1000.0f,
          [attacker = attackRole, target, child = magic.childID] { playChild(attacker, target, child); });
    }
  }
}

bool PlayMagicCmd::playOn(const MagicBaseVo& magic, const std::shared_ptr<BaseRoleLogic>& target) {
  if (magic.type == MagicTypeEnum::TYPE_CHONG_FENG) {
    rush(magic, target);
    return true;
  }
  engine::GameObject* effect = makeEffect(magic.resource);
  if (!effect) return false;
  EffectSound::playSound(magic.sound);
  shakeCamera(magic.shakeID);
  // Any initialPosition other than 1 starts at the target, and a flying effect then travels from
  // the target to the attacker.
  const bool fromAttacker = magic.initialPosition == 1;
  const engine::Vector3 start = fromAttacker ? attackRole->pos : target->pos;
  effect->transform().setPosition(start);
  if (magic.type != MagicTypeEnum::TYPE_FLY) {
    engine::Destroy(effect, kEffectSeconds);
    return true;
  }
  const engine::Vector3 end = fromAttacker ? target->pos : attackRole->pos;
  if (end.x < start.x) {  // flying effects are drawn heading right: mirrored, they head where they fly
    engine::Vector3 scale = effect->transform().localScale();
    // Taking the absolute value first keeps a template that is already mirrored facing left: both
    // 1.5 and -1.5 become -1.5.
    scale.x = -std::abs(scale.x);
    effect->transform().setLocalScale(scale);
  }
  const bool childOnHit = magic.childType == MagicTypeEnum::GEN_HIT;
  // The effect is held by a Ref and tested on arrival, since it may have been destroyed during the
  // flight; the child plays either way.
  moveTo(*effect, start, end, static_cast<float>(magic.speed),
         [body = engine::Ref<engine::GameObject>(effect), attacker = attackRole, target, childOnHit,
          child = magic.childID] {
           if (body) engine::Destroy(body.get());
           if (childOnHit) playChild(attacker, target, child);
         });
  return true;
}

void PlayMagicCmd::rush(const MagicBaseVo& magic, const std::shared_ptr<BaseRoleLogic>& target) {
  engine::GameObject* body = attackRole->roleObject.get();
  // Copies the record's fields instead of keeping a reference to it, because a tween may call this
  // long after rush() has returned.
  const auto arrive = [attacker = attackRole, target, resource = magic.resource, sound = magic.sound,
                       shake = magic.shakeID, childOnHit = magic.childType == MagicTypeEnum::GEN_HIT,
                       child = magic.childID, speed = static_cast<float>(magic.speed)] {
    // Positions are read on arrival, so the way back ends where the attacker's pos is by then.
    if (engine::GameObject* back = attacker->roleObject.get()) moveTo(*back, target->pos, attacker->pos, speed, [] {});
    // Sound and shake depend on the effect being made, while the child below does not.
    if (engine::GameObject* effect = makeEffect(resource)) {
      effect->transform().setPosition(attacker->roleObject ? attacker->roleObject->transform().position()
                                                           : attacker->pos);
      engine::Destroy(effect, kEffectSeconds);
      EffectSound::playSound(sound);
      shakeCamera(shake);
    }
    if (childOnHit) playChild(attacker, target, child);
  };
  // Without a body there is nothing to move, so the arrival happens at once and the effect appears
  // at the attacker's pos.
  if (!body) {
    arrive();
    return;
  }
  moveTo(*body, attackRole->pos, target->pos, static_cast<float>(magic.speed), arrive);
}

}  // namespace modules::battle
