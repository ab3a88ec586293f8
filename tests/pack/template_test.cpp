/*
 * Builds trees of game objects from JSON templates and checks placements, flags, references,
 * styles, includes and error messages. The Probe component offers fields for the JSON to fill and
 * records in Awake what was already in place, which is how the tests see the order of
 * construction. Templates come from a fixture pack or from strings held by a small resolver. The
 * fixture registers Probe and sets up an app, a stage and the canvas under which the trees are
 * built. The last tests use a FieldReader directly and build no objects.
 */
#include "platform/scene/template.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>

#include "pack/pack_fixture.h"
#include "platform/app.h"
#include "platform/pack/pack_resolver.h"
#include "platform/scene/stage.h"
#include "platform/ui/draw_order.h"

namespace {

using engine::Color;
using engine::FieldReader;
using engine::GameObject;
using engine::Ref;
using engine::TemplateError;
using engine::Vector2;
using engine::Vector3;
using nlohmann::json;
using ::testing::HasSubstr;

enum class Mood { Calm, Fierce };

// A component with one field of each kind a template can give; notes what its Awake saw.
class Probe : public engine::Component {
 public:
  std::string label;
  int count = 0;
  // Calm is the default, so a test that wants to see the field being read asks for Fierce.
  Mood mood = Mood::Calm;
  std::shared_ptr<const engine::Sprite> icon;
  std::shared_ptr<const engine::FontFace> font;
  Ref<GameObject> target;
  Ref<Probe> partner;

  // This member and the two after it are written by Awake alone; while a probe sleeps they keep
  // these values.
  bool awoken = false;
  bool refsSetAtAwake = false;
  std::size_t childrenAtAwake = 0;

 protected:
  void Awake() override {
    // Throws before `awoken` is set. The label must already be filled from the template here, so
    // fields have to be read before Awake runs.
    if (label == "refuse to wake") throw std::runtime_error("the probe misses a child it needs");
    awoken = true;
    refsSetAtAwake = bool(target) && bool(partner);
    childrenAtAwake = gameObject().childCount();
  }
};

// The registry is one shared instance, and the fixture calls this before each of its tests, so the
// same name is added repeatedly within a run. The function lists the fields a template may give:
// one it does not read, such as "colour", is reported as unknown. A new Probe field needs a line
// here.
void registerProbe() {
  engine::ComponentRegistry::instance().add<Probe>("Probe", [](Probe& p, FieldReader& r) {
    r.read("label", p.label);
    r.read("count", p.count);
    r.readEnum("mood", p.mood, {{"calm", Mood::Calm}, {"fierce", Mood::Fierce}});
    r.readSprite("icon", p.icon);
    r.readFont("font", p.font);
    // Both reference fields take a path, but readObject stores the object at its end and
    // readComponent the Probe on that object, which must exist.
    r.readObject("target", p.target);
    r.readComponent("partner", p.partner);
  });
}

// Templates written inline; no pictures or fonts.
class InlineAssets : public engine::AssetResolver {
 public:
  explicit InlineAssets(std::map<std::string, std::string> templates) : templates_(std::move(templates)) {}
  // The text matters: the error tests expect it behind the field name, as in "field 'icon': no
  // sprite 'ghost'".
  std::shared_ptr<const engine::Sprite> sprite(std::string_view name) override {
    throw std::runtime_error("no sprite '" + std::string(name) + "'");
  }
  std::shared_ptr<const engine::FontFace> font(std::string_view name) override {
    throw std::runtime_error("no font '" + std::string(name) + "'");
  }
  bool hasTemplate(std::string_view name) override { return templates_.count(std::string(name)) > 0; }
  std::shared_ptr<const json> templateJson(std::string_view name) override {
    // Parses again on each call, so two requests give two separate documents. at() throws
    // std::out_of_range for an unknown name, so hasTemplate has to be asked first.
    return std::make_shared<const json>(json::parse(templates_.at(std::string(name))));
  }

 private:
  std::map<std::string, std::string> templates_;
};

class TemplateTest : public ::testing::Test {
 protected:
  // Runs after the members are constructed and before the test body, so Probe is known by the time
  // a test builds its first template.
  void SetUp() override { registerProbe(); }
  // Declaration order matters: the stage is installed into the app, so the app must be constructed
  // first. It is also destroyed last.
  engine::App app;
  engine::Stage& stage = engine::Stage::install(app);
  GameObject* canvas = GameObject::create("canvas", nullptr, GameObject::Kind::Interface);
};

TEST_F(TemplateTest, BuildsNestedTemplatesWithPlacementsFlagsAndReferences) {
  packtest::ScratchDir dir;
  const auto base = engine::Pack::open(packtest::buildFixturePack("base", dir.path(), dir / "out").string());
  engine::PackResolver assets({base});

  GameObject* root = engine::instantiateTemplate("battlePanel", assets, canvas);
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(root->parent(), canvas);
  EXPECT_EQ(root->name, "battlePanel");
  EXPECT_TRUE(root->activeSelf());
  EXPECT_EQ(root->rectTransform()->anchorMax, (Vector2{1, 1}));
  EXPECT_EQ(root->rectTransform()->sizeDelta, (Vector2{0, 0}));

  GameObject* slots = root->Find("slots");
  GameObject* slot1 = root->Find("slots/slot1");
  GameObject* slot2 = root->Find("slots/slot2");
  GameObject* hidden = root->Find("hidden");
  GameObject* body = root->Find("body");
  // Stops the test here when a path is not found, since the lines below dereference these
  // pointers.
  ASSERT_TRUE(slots && slot1 && slot2 && hidden && body);
  EXPECT_EQ(slots->rectTransform()->anchoredPosition, (Vector2{10, 20}));
  EXPECT_EQ(slots->rectTransform()->pivot, (Vector2{0, 1}));
  EXPECT_EQ(slots->rectTransform()->sizeDelta, (Vector2{300, 100}));
  EXPECT_EQ(slots->transform().localRotation(), 15);
  EXPECT_EQ(slots->transform().localPosition().z, -2);
  // Included roots keep their template's placement where the include does not override it.
  EXPECT_EQ(slot1->rectTransform()->anchoredPosition, (Vector2{-50, 0}));
  EXPECT_EQ(slot1->rectTransform()->sizeDelta, (Vector2{80, 120}));
  EXPECT_EQ(slot2->rectTransform()->sizeDelta, (Vector2{80, 120}));
  EXPECT_EQ(root->Find("slots/slot1/icon")->rectTransform()->offsetMin(), (Vector2{5, 6}));
  EXPECT_EQ(root->Find("slots/slot1/icon")->rectTransform()->offsetMax(), (Vector2{-7, -8}));
  EXPECT_NE(hidden->rectTransform(), nullptr) << "an object without placement takes its parent's kind";
  // The body is a world object: it has a plain transform and no rect, although its parent is an
  // interface object.
  EXPECT_EQ(body->rectTransform(), nullptr);
  EXPECT_EQ(body->transform().localPosition(), (Vector3{1, 2, 3}));
  EXPECT_EQ(body->transform().localScale(), (Vector3{2, 4, 1}));
  EXPECT_EQ(body->transform().localRotation(), 30);

  // activeSelf is the object's own flag; waking also needs active parents. The icon under slot2
  // shows the difference: its own flag is true, but slot2 is inactive, so a probe on the icon
  // sleeps.
  const struct {
    const char* path;
    bool activeSelf;
    bool awoken;
  } flags[] = {{"slots/slot1", true, true},
               {"slots/slot2", false, false},
               {"slots/slot2/icon", true, false},
               {"hidden", false, false}};
  for (const auto& f : flags) {
    EXPECT_EQ(root->Find(f.path)->activeSelf(), f.activeSelf) << f.path;
    if (auto* probe = root->Find(f.path)->GetComponent<Probe>()) {
      EXPECT_EQ(probe->awoken, f.awoken) << f.path;
    }
  }

  auto* panel = root->GetComponent<Probe>();
  EXPECT_EQ(panel->label, "panel");
  // The target sits inside an included and inactive subtree, which must not keep the reference
  // from being resolved.
  EXPECT_EQ(panel->target.get(), root->Find("slots/slot2/icon"));
  EXPECT_EQ(panel->partner.get(), slot1->GetComponent<Probe>());
  EXPECT_TRUE(panel->refsSetAtAwake);
  EXPECT_EQ(panel->childrenAtAwake, 3u) << "Awake runs once the whole tree exists";
  // References inside an included template start at that include's root.
  EXPECT_EQ(slot1->GetComponent<Probe>()->target.get(), slot1->Find("icon"));
  EXPECT_EQ(slot2->GetComponent<Probe>()->target.get(), slot2->Find("icon"));
  EXPECT_EQ(slot1->GetComponent<Probe>()->icon, base->sprite("frame"));
  EXPECT_EQ(slot1->Find("icon")->GetComponent<Probe>()->icon, base->sprite("icon_sword"));
}

TEST_F(TemplateTest, InactiveRootStaysAsleepUntilActivated) {
  InlineAssets assets(std::map<std::string, std::string>{
      {"main", R"({"active": false, "components": [{"type": "Probe", "mood": "fierce", "count": 4, "target": ""}]})"}});
  GameObject* root = engine::instantiateTemplate("main", assets, canvas);
  EXPECT_EQ(root->name, "main") << "the root is named after its template by default";
  EXPECT_FALSE(root->activeSelf());
  auto* probe = root->GetComponent<Probe>();
  EXPECT_FALSE(probe->awoken);
  // Fields and references are already filled in while the root sleeps; only Awake is held back.
  EXPECT_EQ(probe->mood, Mood::Fierce);
  EXPECT_EQ(probe->count, 4);
  EXPECT_EQ(probe->target.get(), root);
  // Activation wakes the probe within this call: no frame is run before the check.
  root->SetActive(true);
  EXPECT_TRUE(probe->awoken);
}

TEST_F(TemplateTest, ErrorsNameTheTemplateTheObjectAndTheProblem) {
  // Messages go from the outside in: template, object path, component, field. Paths start at the
  // root of the template that holds the fault, so an error in slot, included as s1, is reported at
  // 'slot/x', with the include's own place 'main/s1' in brackets. A cycle is named at the include
  // that closes it, 'loop/main'.
  const struct Case {
    std::map<std::string, std::string> templates;
    std::vector<std::string> fragments;
  } cases[] = {
      {{{"main", R"({"children": [{"name": "a", "components": [{"type": "Nope"}]}]})"}},
       {"template 'main', object 'main/a': unknown component type 'Nope'"}},
      {{{"main", R"({"components": [{"type": "Probe", "colour": 1}]})"}},
       {"template 'main', object 'main', component 'Probe': field 'colour': unknown field"}},
      {{{"main", R"({"components": [{"type": "Probe", "count": "three"}]})"}},
       {"object 'main', component 'Probe': field 'count': expected a whole number"}},
      {{{"main", R"({"components": [{"type": "Probe", "mood": "sleepy"}]})"}},
       {"object 'main', component 'Probe': field 'mood': unknown value 'sleepy'"}},
      {{{"main", R"({"name": "m", "components": [{"type": "Probe", "icon": "ghost"}]})"}},
       {"template 'main', object 'm', component 'Probe': field 'icon': no sprite 'ghost'"}},
      {{{"main", R"({"components": [{"type": "Probe", "font": "ghost"}]})"}}, {"field 'font': no font 'ghost'"}},
      {{{"main", R"({"children": [{"name": "b", "children": [{"template": "ghost", "name": "g"}]}]})"}},
       {"template 'main', object 'main/b/g': no template 'ghost'"}},
      {{{"main", R"({"children": [{"name": "a"}], "components": [{"type": "Probe", "target": "a/zz"}]})"}},
       {"template 'main', object 'main', component 'Probe': field 'target': no object at path 'a/zz'"}},
      {{{"main", R"({"children": [{"name": "a"}], "components": [{"type": "Probe", "partner": "a"}]})"}},
       {"object 'main', component 'Probe': field 'partner': no such component on 'a'"}},
      {{{"main", R"({"children": [{"template": "loop"}]})"}, {"loop", R"({"children": [{"template": "main"}]})"}},
       {"template 'loop' (in template 'main' at 'main/loop'), object 'loop/main': "
        "template 'main' includes itself (main -> loop -> main)"}},
      {{{"main", R"({"children": [{"template": "slot", "name": "s1"}]})"},
        {"slot", R"({"children": [{"name": "x", "components": [{"type": "Probe", "count": 1.5}]}]})"}},
       {"template 'slot' (in template 'main' at 'main/s1'), object 'slot/x', component 'Probe': field 'count': "
        "expected a whole number"}},
      {{{"main", R"({"children": [{"name": "a", "rect": {"anchorMin": [1]}}]})"}},
       {"template 'main', object 'main/a', rect: field 'anchorMin': expected [x, y]"}},
      {{{"main", R"({"children": [{"name": "a", "rect": {"size": [1, 1]}}]})"}},
       {"object 'main/a', rect: field 'size': unknown field"}},
      {{{"main", R"({"children": [{"name": "a", "colour": 1}]})"}}, {"object 'main/a': unknown key 'colour'"}},
      {{{"main", R"({"children": [{"children": []}]})"}}, {"object 'main/?': an object needs a 'name'"}},
      {{{"main", R"({"transform": {}, "children": [{"template": "slot", "rect": {"pivot": [0, 0]}}]})"},
        {"slot", R"({"transform": {"localPosition": [1, 1]}})"}},
       {"template 'main', object 'main/slot': 'rect' given for a world object"}},
      {{{"main", R"({"children": [{"name": "a", "rect": "top-lft 1,2"}]})"}},
       {"template 'main', object 'main/a': rect 'top-lft 1,2': unknown anchor preset 'top-lft' (one of top-left,"}},
      {{{"main", R"({"children": [{"name": "a", "rect": "center 1,2 3,4"}]})"}},
       {"object 'main/a': rect 'center 1,2 3,4': unexpected '3,4'"}},
      {{{"main", R"({"children": [{"name": "a", "rect": "center 10x"}]})"}}, {"rect 'center 10x': unexpected '10x'"}},
      {{{"main", R"({"children": [{"name": "a", "rect": 5}]})"}},
       {"object 'main/a': 'rect' must be a one-line rect or an object"}},
      {{{"main", R"({"children": [{"name": "a", "components": [{"type": "Probe", "style": "loud"}]}]})"},
        {"_styles", R"({"calm": {"count": 1}})"}},
       {"template 'main', object 'main/a': unknown style 'loud' (not in _styles.json)"}},
      {{{"main", R"({"components": [{"type": "Probe", "style": "odd"}]})"}, {"_styles", R"({"odd": {"colour": 1}})"}},
       {"object 'main', component 'Probe' with style 'odd': field 'colour': unknown field"}},
      {{{"main", R"({"components": [{"type": "Probe", "style": "odd"}]})"}, {"_styles", R"({"odd": 3})"}},
       {"_styles.json: style 'odd' must be an object of component fields"}},
      {{{"main", R"({"children": [{"template": "slot", "set": {"x/y": {"Probe": {"count": 2}}}}]})"},
        {"slot", R"({"children": [{"name": "x"}]})"}},
       {"template 'main', object 'main/slot': 'set' of template 'slot': no object 'x/y'"}},
      {{{"main", R"({"children": [{"template": "slot", "set": {"": {"Probe": {"count": 2}}}}]})"},
        {"slot", R"({"components": [{"type": "Probe"}, {"type": "Probe"}]})"}},
       {"'set' of template 'slot': '' has 2 components 'Probe'; only a single one can be set"}},
      {{{"main", R"({"children": [{"template": "slot", "set": {"x": {"Nope": {"a": 1}}}}]})"},
        {"slot", R"({"children": [{"name": "x", "components": [{"type": "Probe"}]}]})"}},
       {"'set' of template 'slot': no component 'Nope' on 'x'"}},
      {{}, {"no template 'main'"}},
      // A component that cannot work with the template fails the template when it wakes.
      {{{"main", R"({"children": [{"name": "x", "components": [{"type": "Probe", "label": "refuse to wake"}]}]})"}},
       {"template 'main': ", "the probe misses a child it needs"}},
  };
  for (const Case& c : cases) {
    InlineAssets assets(c.templates);
    std::string message;
    try {
      // Only a TemplateError is caught below. An exception from the resolver or from Awake must
      // therefore arrive as one, with the place in the template put in front of the original text.
      engine::instantiateTemplate("main", assets, canvas);
      ADD_FAILURE() << "no error for " << c.fragments[0];
    } catch (const TemplateError& e) {
      message = e.what();
    }
    for (const std::string& fragment : c.fragments) EXPECT_THAT(message, HasSubstr(fragment));
    // The canvas is shared by all cases, so leftovers of one would also upset the count of the
    // next.
    app.runFrame();
    EXPECT_EQ(canvas->childCount(), 0u) << "the partial tree goes: " << c.fragments[0];
  }
}

TEST_F(TemplateTest, OneLineRectsSetAnchorsPivotPositionAndSize) {
  // A preset sets both anchors and the pivot: "top-left" gives (0, 1) for all three, and a "pivot"
  // at the end replaces the preset's. Position "x,y" and size "WxH" are told apart by their
  // separator and may come in either order, with extra spaces between them.
  const struct Case {
    const char* line;
    Vector2 anchorMin, anchorMax, pivot, position, size;
  } cases[] = {
      {"top-left 150,-90 170x170", {0, 1}, {0, 1}, {0, 1}, {150, -90}, {170, 170}},
      {"top", {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, 0}, {100, 100}},
      {"right 420x620 -210,-60", {1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {-210, -60}, {420, 620}},
      {"bottom-right  -32,24  400x40", {1, 0}, {1, 0}, {1, 0}, {-32, 24}, {400, 40}},
      {"center 1.5,-2.25 10x20 pivot 0,0", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {1.5f, -2.25f}, {10, 20}},
      {"stretch -40x-40", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-40, -40}},
      {"stretch", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}},  // covers the parent exactly
      {"stretch-top 0,-10 0x80", {0, 1}, {1, 1}, {0.5f, 1}, {0, -10}, {0, 80}},
      {"stretch-middle", {0, 0.5f}, {1, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 100}},
      {"stretch-bottom", {0, 0}, {1, 0}, {0.5f, 0}, {0, 0}, {100, 100}},
      {"stretch-left 120x0", {0, 0}, {0, 1}, {0, 0.5f}, {0, 0}, {120, 0}},
      {"stretch-center", {0.5f, 0}, {0.5f, 1}, {0.5f, 0.5f}, {0, 0}, {100, 100}},
      {"stretch-right pivot 1,1", {1, 0}, {1, 1}, {1, 1}, {0, 0}, {100, 100}},
  };
  // Left out, position and size keep their values (a new rect's size is 100x100), but a bare "stretch"
  // covers its parent.
  for (const Case& c : cases) {
    // nlohmann::json turns a list of pairs that begin with a string into an object, so this makes
    // {"rect": "..."}. It is dumped to text because InlineAssets holds its templates as strings.
    InlineAssets assets({{"main", json{{"rect", c.line}}.dump()}});
    GameObject* root = engine::instantiateTemplate("main", assets, canvas);
    // The reference points into the root's own transform, so all reads come before the root is
    // destroyed.
    const engine::RectTransform& rect = *root->rectTransform();
    EXPECT_EQ(rect.anchorMin, c.anchorMin) << c.line;
    EXPECT_EQ(rect.anchorMax, c.anchorMax) << c.line;
    EXPECT_EQ(rect.pivot, c.pivot) << c.line;
    EXPECT_EQ(rect.anchoredPosition, c.position) << c.line;
    EXPECT_EQ(rect.sizeDelta, c.size) << c.line;
    engine::Destroy(root);
    app.runFrame();
  }
}

TEST_F(TemplateTest, StylesGiveFieldsThatFieldsBesideThemOverride) {
  // Styles are asked of the resolver like a template, under the name "_styles", and each entry
  // maps a style name to component fields.
  InlineAssets assets({
      {"_styles", R"({"loud": {"label": "styled", "count": 7, "mood": "fierce"}})"},
      {"main", R"({"children": [
         {"name": "plain", "components": [{"type": "Probe", "style": "loud"}]},
         {"name": "tuned", "components": [{"type": "Probe", "style": "loud", "count": 2, "target": "plain"}]}]})"},
  });
  GameObject* root = engine::instantiateTemplate("main", assets, canvas);
  const auto* plain = root->Find("plain")->GetComponent<Probe>();
  const auto* tuned = root->Find("tuned")->GetComponent<Probe>();
  EXPECT_EQ(plain->label, "styled");
  EXPECT_EQ(plain->count, 7);
  EXPECT_EQ(plain->mood, Mood::Fierce);
  EXPECT_EQ(tuned->label, "styled");
  // The count given beside the style wins over the style's 7; the label, which is not given there,
  // still comes from the style.
  EXPECT_EQ(tuned->count, 2);
  EXPECT_EQ(tuned->target.get(), root->Find("plain"));
}

TEST_F(TemplateTest, AnIncludeSetsComponentsInsideTheIncludedTreeAndLeavesTheTemplateAlone) {
  // Includes nest here: main includes button, which in turn includes label as "badge". A path in
  // `set` starts at the included root and may reach through a further include, so "ok" can change
  // its badge.
  InlineAssets assets({
      {"label", R"({"components": [{"type": "Probe", "label": "?", "count": 1}]})"},
      {"button", R"({"components": [{"type": "Probe", "target": ""}],
                     "children": [{"name": "txt", "components": [{"type": "Probe", "label": "?"}]},
                                  {"template": "label", "name": "badge"}]})"},
      {"main", R"({"children": [
         {"template": "button", "name": "ok", "set": {"txt": {"Probe": {"label": "OK"}}, "badge": {"Probe": {"count": 3}}}},
         {"template": "button", "name": "no", "set": {"": {"Probe": {"count": 9}}, "txt": {"Probe": {"label": "No"}}}},
         {"template": "button", "name": "plain"}]})"},
  });
  GameObject* root = engine::instantiateTemplate("main", assets, canvas);
  // Button is built three times with different sets, so a change that leaked into the template
  // would show in a sibling: ok/badge has 3, while no/badge still has the 1 that label gives. A
  // count of 0 is Probe's default, left where neither the template nor the include gives one.
  const struct {
    const char* path;
    std::string label;
    int count;
  } expected[] = {{"ok/txt", "OK", 0}, {"ok/badge", "?", 3}, {"no", "", 9},
                  {"no/txt", "No", 0}, {"no/badge", "?", 1}, {"plain/txt", "?", 0}};
  for (const auto& e : expected) {
    const auto* probe = root->Find(e.path)->GetComponent<Probe>();
    EXPECT_EQ(probe->label, e.label) << e.path;
    EXPECT_EQ(probe->count, e.count) << e.path;
  }
  EXPECT_EQ(root->Find("no")->GetComponent<Probe>()->target.get(), root->Find("no"))
      << "references inside an include start at its own root";
}

// Templates parsed once and handed out as the same JSON each time, as a pack does; one can be put
// in anew, as a language pack put in front of another does.
class HeldAssets : public InlineAssets {
 public:
  using InlineAssets::InlineAssets;
  std::shared_ptr<const json> templateJson(std::string_view name) override {
    // operator[] makes a null entry for a new name, which is filled on first use. If parsing
    // throws, the entry stays null and the next call tries again.
    auto& doc = held_[std::string(name)];
    if (!doc) doc = InlineAssets::templateJson(name);
    return doc;
  }
  // Puts in a new document instead of changing the old one, so whoever still holds the earlier
  // pointer sees no change under it. hasTemplate keeps looking at the constructor's templates, so
  // a name that was not given there is still reported as absent.
  void replace(const std::string& name, const std::string& text) {
    held_[name] = std::make_shared<const json>(json::parse(text));
  }

 private:
  std::map<std::string, std::shared_ptr<const json>> held_;
};

TEST_F(TemplateTest, ATemplateBuiltAgainGivesItsOwnTreeAndFollowsAChangedInclude) {
  HeldAssets assets({
      {"label", R"({"components": [{"type": "Probe", "label": "old"}]})"},
      {"main", R"({"components": [{"type": "Probe", "target": "badge", "partner": "badge"}],
                   "children": [{"template": "label", "name": "badge", "rect": "top 0,0 10x10"}]})"},
  });
  GameObject* first = engine::instantiateTemplate("main", assets, canvas);
  // Building twice from the same JSON documents is what would expose references kept from the
  // first build.
  GameObject* second = engine::instantiateTemplate("main", assets, canvas);
  ASSERT_NE(first, second);
  for (GameObject* root : {first, second}) {
    const auto* probe = root->GetComponent<Probe>();
    EXPECT_EQ(probe->target.get(), root->Find("badge")) << "references point into the tree they were built in";
    EXPECT_EQ(probe->partner.get(), root->Find("badge")->GetComponent<Probe>());
    EXPECT_TRUE(probe->refsSetAtAwake);
    EXPECT_EQ(root->Find("badge")->GetComponent<Probe>()->label, "old");
    EXPECT_EQ(root->Find("badge")->rectTransform()->sizeDelta, (Vector2{10, 10}));
  }

  // The document of "main" stays the same; only the one it includes is new. A build that reuses
  // work done for "main" has to notice that.
  assets.replace("label", R"({"components": [{"type": "Probe", "label": "new"}]})");
  GameObject* third = engine::instantiateTemplate("main", assets, canvas);
  EXPECT_EQ(third->Find("badge")->GetComponent<Probe>()->label, "new") << "the changed include is read";
  assets.replace("label", R"({"components": [{"type": "Probe", "lable": "typo"}]})");
  // Two attempts, because a failed first one must not leave something behind that lets the next
  // succeed or hides the error.
  for (int attempt = 0; attempt < 2; ++attempt)
    EXPECT_THAT([&] { engine::instantiateTemplate("main", assets, canvas); },
                ::testing::ThrowsMessage<TemplateError>(HasSubstr("lable")))
        << "a damaged include fails each build, and the failed builds leave nothing behind";
  app.runFrame();
  // The three are first, second and third; the two failed builds add none.
  EXPECT_EQ(canvas->childCount(), 3u);
}

// A chain of `levels` objects named "o" below an unnamed root, ending in `leaf` when given.
std::string chain(int levels, const std::string& leaf = "") {
  // The root counts as the first level, so chain(3) gives {"children": [{"name": "o", "children":
  // [{"name": "o", "active": true}]}]}, the root and two named objects. A leaf becomes the child
  // of the innermost object, one level further down.
  std::string text = "{";
  for (int i = 1; i < levels; ++i) text += R"("children": [{"name": "o", )";
  text += leaf.empty() ? R"("active": true)" : R"("children": [)" + leaf + "]";
  for (int i = 1; i < levels; ++i) text += "}]";
  return text + "}";
}

std::string repeated(const std::string& piece, int times) {
  std::string text;
  for (int i = 0; i < times; ++i) text += piece;
  return text;
}

TEST_F(TemplateTest, TreesDeeperThanTheBoundAreErrorsNamingTheTemplateAndThePath) {
  const std::string tooDeep = ": objects nest deeper than 256 levels";
  // The root is level 1, so 256 times "/o" names level 257, the first one beyond the bound. Chains
  // of 1000 and 50000 levels give the same message, as the error comes at that level. Across
  // includes the count goes on: main takes 200 levels, the root of half is 201, and 56 more give
  // 257.
  const struct Case {
    std::map<std::string, std::string> templates;
    std::string message;
  } cases[] = {
      {{{"main", chain(1000)}}, "template 'main', object 'main" + repeated("/o", 256) + "'" + tooDeep},
      {{{"main", chain(50000)}}, "template 'main', object 'main" + repeated("/o", 256) + "'" + tooDeep},
      // Counted across includes: 200 levels here and the 57th of the included template's.
      {{{"main", chain(200, R"({"template": "half"})")}, {"half", chain(100)}},
       "template 'half' (in template 'main' at 'main" + repeated("/o", 199) + "/half'), object 'half" +
           repeated("/o", 56) + "'" + tooDeep},
      {{{"main", R"({"children": [{"template": "deep", "set": {"": {"Probe": {}}}}]})"}, {"deep", chain(50000)}},
       "template 'main', object 'main/deep': 'set' of template 'deep': the template nests deeper than 1024 JSON "
       "levels"},
      {{{"main", R"({"components": [{"type": "Probe", "label": )" + repeated("[", 5000) + repeated("]", 5000) + "}]}"}},
       "template 'main', object 'main': component 'Probe' nests deeper than 1024 levels"},
  };
  for (const Case& c : cases) {
    InlineAssets assets(c.templates);
    try {
      engine::instantiateTemplate("main", assets, canvas);
      // Shortened, since these messages can repeat "/o" 256 times.
      ADD_FAILURE() << "no error for " << c.message.substr(0, 80);
    } catch (const TemplateError& e) {
      // Compared in full, so a change of wording in the engine needs the same change here.
      EXPECT_EQ(e.what(), c.message);
    }
    app.runFrame();
    EXPECT_EQ(canvas->childCount(), 0u) << "the partial tree goes";
  }
}

TEST_F(TemplateTest, ATreeAtTheBoundBuildsCopiesDrawsAndGoes) {
  // chain counts the root, so this is exactly the deepest tree that is allowed.
  InlineAssets assets({{"main", chain(engine::kMaxTemplateDepth)}});
  GameObject* root = engine::instantiateTemplate("main", assets, canvas);
  // The path names each object below the root: for a bound of 256 that is 254 times "o/" and a
  // last "o", 255 names.
  ASSERT_NE(root->Find(repeated("o/", engine::kMaxTemplateDepth - 2) + "o"), nullptr);
  GameObject* copy = engine::Instantiate(*root, canvas);
  EXPECT_NE(copy->Find(repeated("o/", engine::kMaxTemplateDepth - 2) + "o"), nullptr);
  // None of the objects has a component, so there is nothing to draw; the point is that the walk
  // gets through the deep tree.
  EXPECT_TRUE(engine::collectDrawOrder(stage).empty());
  // Switching the root off and on changes whether the whole chain below it counts as active, so
  // this is tried at full depth too.
  root->SetActive(false);
  root->SetActive(true);
  engine::Destroy(root);
  engine::Destroy(copy);
  app.runFrame();
  EXPECT_EQ(canvas->childCount(), 0u);
}

TEST(FieldReaderTest, ReadsEachTypeAndLeavesAbsentFieldsAlone) {
  InlineAssets assets(std::map<std::string, std::string>{});
  const json fields = json::parse(R"({"flag": true, "count": -3, "speed": 2.5, "title": "山门",
      "at": [1, 2], "deep": [1, 2, 3], "hex": "#ff000080", "list": [0, 0.5, 1], "area": [1, 2, 3, 4],
      "names": ["a", "b"], "weights": [0.5, 2], "raw": {"k": [1]}})");
  FieldReader r(fields, assets, "here");
  bool flag = false;
  int count = 0, untouched = 7;
  float speed = 0;
  std::string title;
  Vector2 at;
  Vector3 deep, flat{0, 0, 9};
  Color hex, list;
  engine::Rect area;
  std::vector<std::string> names;
  std::vector<float> weights;
  json raw;
  r.read("flag", flag);
  r.read("count", count);
  r.read("speed", speed);
  r.read("title", title);
  r.read("at", at);
  r.read("deep", deep);
  // Reads "at" a second time, now into a Vector3: a field may be read more than once and into
  // different types.
  r.read("at", flat);
  r.read("hex", hex);
  r.read("list", list);
  r.read("area", area);
  r.read("names", names);
  r.read("weights", weights);
  r.read("raw", raw);
  r.read("absent", untouched);
  // Each of the twelve keys has been read by now, so finish has no unknown field to report. Asking
  // for "absent" is no error either.
  EXPECT_NO_THROW(r.finish());
  EXPECT_TRUE(flag);
  EXPECT_EQ(count, -3);
  EXPECT_EQ(speed, 2.5f);
  EXPECT_EQ(title, "山门");
  EXPECT_EQ(at, (Vector2{1, 2}));
  EXPECT_EQ(deep, (Vector3{1, 2, 3}));
  EXPECT_EQ(flat, (Vector3{1, 2, 9})) << "[x, y] keeps z";
  // The last pair of digits is alpha: 0x80 is 128, hence 128 / 255. The list below gives three
  // parts only, and its alpha becomes 1.
  EXPECT_EQ(hex, (Color{1, 0, 0, 128 / 255.0f}));
  EXPECT_EQ(list, (Color{0, 0.5f, 1, 1}));
  EXPECT_EQ(area, (engine::Rect{1, 2, 3, 4}));
  EXPECT_EQ(names, (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(weights, (std::vector<float>{0.5f, 2}));
  EXPECT_EQ(raw, json::parse(R"({"k": [1]})"));
  EXPECT_EQ(untouched, 7);
}

TEST(FieldReaderTest, BadValuesNameTheFieldAndWhatWasExpected) {
  InlineAssets assets(std::map<std::string, std::string>{});
  // The values are wrong in type, length or range. 1.5 is a number but not a whole one, [1, 0,
  // 255] has enough parts but 255 lies outside 0..1, and "#gg0000" has the right length but g is
  // no hex digit.
  const struct {
    const char* value;
    std::function<void(FieldReader&)> read;
    const char* expected;
  } cases[] = {
      {"1",
       [](FieldReader& r) {
         bool b;
         r.read("f", b);
       },
       "expected true or false"},
      {"1.5",
       [](FieldReader& r) {
         int i;
         r.read("f", i);
       },
       "expected a whole number"},
      {"\"1\"",
       [](FieldReader& r) {
         float v;
         r.read("f", v);
       },
       "expected a number"},
      {"[1, 2, 3]",
       [](FieldReader& r) {
         Vector2 v;
         r.read("f", v);
       },
       "expected [x, y]"},
      {"[1]",
       [](FieldReader& r) {
         Vector3 v;
         r.read("f", v);
       },
       "expected [x, y] or [x, y, z]"},
      {"[1, 0, 255]",
       [](FieldReader& r) {
         Color c;
         r.read("f", c);
       },
       "expected a colour [r, g, b, a] with parts in 0..1"},
      {"\"#ff00\"",
       [](FieldReader& r) {
         Color c;
         r.read("f", c);
       },
       "expected a colour \"#rrggbb\""},
      {"\"#gg0000\"",
       [](FieldReader& r) {
         Color c;
         r.read("f", c);
       },
       "expected a colour \"#rrggbb\""},
      {"[1, 2, 3]",
       [](FieldReader& r) {
         engine::Rect v;
         r.read("f", v);
       },
       "expected [x, y, width, height]"},
      {"[\"a\", 1]",
       [](FieldReader& r) {
         std::vector<std::string> v;
         r.read("f", v);
       },
       "expected a list of texts"},
      {"3",
       [](FieldReader& r) {
         // A reference is given as a path in text, so the number is refused for its type, before
         // there is a path to look up.
         Ref<GameObject> o;
         r.readObject("f", o);
       },
       "expected a text"},
  };
  for (const auto& c : cases) {
    // The pair in double braces makes an object with the single field "f", the name each row's
    // function reads.
    const json fields = {{"f", json::parse(c.value)}};
    FieldReader r(fields, assets, "template 't', object 'o'");
    try {
      c.read(r);
      ADD_FAILURE() << "no error for " << c.value << " (" << c.expected << ")";
    } catch (const TemplateError& e) {
      EXPECT_THAT(e.what(), HasSubstr(std::string("template 't', object 'o': field 'f': ") + c.expected)) << c.value;
    }
  }
}

}  // namespace
