#pragma once
// Finds the assets templates name in a chain of packs: the first pack that has an asset wins, so a
// language pack placed before the base pack replaces the pictures and templates it holds.
#include <memory>
#include <vector>

#include "platform/pack/pack.h"
#include "platform/scene/component_registry.h"

namespace engine {

class PackResolver : public AssetResolver {
 public:
  explicit PackResolver(std::vector<std::shared_ptr<Pack>> packs);

  // Each throws std::runtime_error naming the asset and the packs searched when none has it.
  std::shared_ptr<const Sprite> sprite(std::string_view name) override;
  std::shared_ptr<const FontFace> font(std::string_view name) override;
  bool hasTemplate(std::string_view name) override;
  std::shared_ptr<const nlohmann::json> templateJson(std::string_view name) override;

 private:
  Pack& holder(std::string_view name, AssetKind kind) const;

  std::vector<std::shared_ptr<Pack>> packs_;
};

}  // namespace engine
