#include "platform/scene/template.h"

#include <functional>
#include <unordered_map>

#include "platform/scene/template_placement.h"
#include "platform/scene/template_prepared.h"

namespace engine {

namespace {

// An object reference waiting for the tree: the path is taken from the root of its template.
struct PendingRef {
  GameObject* root;
  std::string path;
  std::function<void(GameObject*)> resolve;
};

// Prepared templates by the JSON they were read from. An entry serves while every JSON it was read
// from is still what the resolver gives (a pack that was closed, a language pack put in front, a
// resolver that parses afresh each time all read it anew).
class PreparedTemplates {
 public:
  std::shared_ptr<const PreparedTemplate> of(std::string_view name, AssetResolver& assets) {
    if (const auto known = find(name, assets)) return known;
    auto prepared = prepareTemplate(name, assets);
    forgetExpired();
    if (const auto own = prepared->sources.front().second.lock()) byDoc_[own.get()] = prepared;
    return prepared;
  }

 private:
  // Reading the JSON may fail: preparing it again then says why.
  std::shared_ptr<const PreparedTemplate> find(std::string_view name, AssetResolver& assets) const {
    try {
      if (!assets.hasTemplate(name)) return nullptr;
      const std::shared_ptr<const nlohmann::json> doc = assets.templateJson(name);
      const auto it = byDoc_.find(doc.get());
      return it != byDoc_.end() && stillHolds(*it->second, assets) ? it->second : nullptr;
    } catch (const std::exception&) {
      return nullptr;
    }
  }
  static bool stillHolds(const PreparedTemplate& prepared, AssetResolver& assets) {
    for (const auto& [name, weak] : prepared.sources) {
      const auto held = weak.lock();
      if (!held || !assets.hasTemplate(name) || assets.templateJson(name) != held) return false;
    }
    return true;
  }
  void forgetExpired() {
    std::erase_if(byDoc_, [](const auto& entry) {
      for (const auto& source : entry.second->sources)
        if (source.second.expired()) return true;
      return false;
    });
  }

  std::unordered_map<const nlohmann::json*, std::shared_ptr<const PreparedTemplate>> byDoc_;
};

PreparedTemplates& preparedTemplates() {
  static PreparedTemplates templates;
  return templates;
}

class TemplateBuilder {
 public:
  explicit TemplateBuilder(AssetResolver& assets) : assets_(assets) {}

  // The tree is built inactive, its references set once it is complete, then the root is activated
  // if the template says so.
  GameObject* build(const PreparedTemplate& prepared, std::string_view name, GameObject* parent) {
    try {
      buildObject(prepared.root, parent);
      for (const PendingRef& ref : refs_) ref.resolve(ref.path.empty() ? ref.root : ref.root->Find(ref.path));
    } catch (...) {
      if (root_) Destroy(root_);
      throw;
    }
    // Waking the components up is part of building: one that cannot work with this template (a
    // child it needs is missing) fails the template, and nothing of it is left on the stage.
    try {
      root_->SetActive(prepared.root.active);
    } catch (const TemplateError&) {
      Destroy(root_);
      throw;
    } catch (const std::exception& e) {
      Destroy(root_);
      throw TemplateError("template '" + std::string(name) + "': " + e.what());
    }
    return root_;
  }

 private:
  void buildObject(const PreparedObject& prepared, GameObject* parent) {
    const bool interface = prepared.hasRect || (!prepared.hasTransform && parent && parent->rectTransform());
    GameObject* object =
        GameObject::create(prepared.name, parent, interface ? GameObject::Kind::Interface : GameObject::Kind::World);
    if (!root_) {
      root_ = object;
      object->SetActive(false);
    } else {
      object->SetActive(prepared.active);
    }
    levels_.push_back(object);
    place(prepared.placements, *object);
    for (const PreparedComponent& spec : prepared.components) {
      FieldReader reader(spec.fields, assets_, spec.source);
      Component* component = object->AddComponent(spec.entry->make());
      spec.entry->load(*component, reader);
      reader.finish();
      for (auto& [refPath, resolve] : reader.pendingRefs)
        refs_.push_back({levels_.at(spec.rootLevel), refPath, std::move(resolve)});
    }
    for (const PreparedObject& child : prepared.children) buildObject(child, object);
    place(prepared.includePlacements, *object);
    levels_.pop_back();
  }

  void place(const std::vector<PreparedPlacement>& placements, GameObject& object) {
    for (const PreparedPlacement& placement : placements) {
      FieldReader reader(placement.fields, assets_, placement.objectWhere + (placement.isRect ? ", rect" : ", transform"));
      if (!placement.isRect) {
        readTransformPlacement(reader, object.transform());
      } else {
        if (!object.rectTransform()) throw TemplateError(placement.objectWhere + ": 'rect' given for a world object");
        readRectPlacement(reader, *object.rectTransform());
      }
    }
  }

  AssetResolver& assets_;
  GameObject* root_ = nullptr;       // destroyed when building fails
  std::vector<GameObject*> levels_;  // the object being built and its ancestors, the root first
  std::vector<PendingRef> refs_;
};

}  // namespace

GameObject* instantiateTemplate(std::string_view templateName, AssetResolver& assets, GameObject* parent) {
  const std::shared_ptr<const PreparedTemplate> prepared = preparedTemplates().of(templateName, assets);
  return TemplateBuilder(assets).build(*prepared, templateName, parent);
}

}  // namespace engine
