/*
 * Each lookup walks the packs in constructor order through holder(), then asks the pack it found
 * for the asset itself; hasTemplate() runs its own walk so that a miss is an answer rather than an
 * exception.
 */
#include "platform/pack/pack_resolver.h"

#include <stdexcept>

namespace engine {

PackResolver::PackResolver(std::vector<std::shared_ptr<Pack>> packs) : packs_(std::move(packs)) {}

Pack& PackResolver::holder(std::string_view name, AssetKind kind) const {
  for (const auto& pack : packs_)
    if (pack->has(name, kind)) return *pack;
  // Reached only when no pack matched, so the list serves the error alone: packs a and b read 'a',
  // 'b', and an empty chain reads (none given).
  std::string searched;
  for (const auto& pack : packs_) searched += (searched.empty() ? "'" : ", '") + pack->name() + "'";
  throw std::runtime_error(std::string("no ") + kindName(kind) + " '" + std::string(name) + "' in pack " +
                           (searched.empty() ? "(none given)" : searched));
}

std::shared_ptr<const Sprite> PackResolver::sprite(std::string_view name) {
  return holder(name, AssetKind::Sprite).sprite(name);
}

std::shared_ptr<const FontFace> PackResolver::font(std::string_view name) {
  return holder(name, AssetKind::Font).font(name);
}

bool PackResolver::hasTemplate(std::string_view name) {
  for (const auto& pack : packs_)
    if (pack->has(name, AssetKind::Template)) return true;
  return false;
}

std::shared_ptr<const nlohmann::json> PackResolver::templateJson(std::string_view name) {
  return holder(name, AssetKind::Template).templateJson(name);
}

}  // namespace engine
