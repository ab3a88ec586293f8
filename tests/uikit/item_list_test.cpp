// Item lists: how a DataGroup hands entries to its items as the data grows and shrinks, which
// item classes it attaches, and the one-at-a-time viewer at both ends of its list.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <any>
#include <optional>
#include <string>
#include <vector>

#include "platform/log.h"
#include "uikit/base_item_render.h"
#include "uikit/data_group.h"
#include "uikit/object_list.h"
#include "uikit/ui_scroll_one.h"
#include "uikit_fixture.h"

namespace {

using engine::GameObject;
using kestrel::basic::Args;
using nlohmann::json;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

// An item class of its own drawing, as a card face is: it never hides itself.
class NumberItem : public engine::Cloneable<NumberItem, BaseItemRender> {
 public:
  using BaseItemRender::updateData;
  // Declaring this override hides the base's other updateData forms, so the using line above is
  // what keeps the call without arguments in reach. The base runs first, because the helpers below
  // read the entry from `data` and not from `shown`.
  void updateData(const std::any& entry) override {
    BaseItemRender::updateData(entry);
    // An empty entry has to be caught before the cast: any_cast throws on an empty value, and on
    // one holding another type than int.
    shown = entry.has_value() ? std::any_cast<int>(entry) : -1;
  }
  int shown = -2;  // -2: never drawn, -1: drawn without an entry
};

// Entry i is the int 10 + i, so a value tells which index it came from and can't be mistaken for
// the markers -1 and -2: numbers(3) gives 10, 11, 12. The helpers cast entries back with
// any_cast<int>, so the values must stay plain ints.
Args numbers(int count) {
  Args out;
  for (int i = 0; i < count; ++i) out.emplace_back(10 + i);
  return out;
}

class ItemListTest : public uikit_test::UikitTest {
 protected:
  ItemListTest() {
    // Both init and the templates ask for the class by this string, so it must be registered
    // before a test body runs. The reader is empty because the class takes no fields.
    engine::ComponentRegistry::instance().add<NumberItem>("NumberItem", [](NumberItem&, engine::FieldReader&) {});
  }

  // A list object with `count` children, each a plain item.
  DataGroup& list(int count) {
    // The children are made before the DataGroup is added, so the list already has its `count`
    // items when the group arrives.
    GameObject* go = GameObject::create("list", nullptr, GameObject::Kind::Interface);
    for (int i = 0; i < count; ++i)
      GameObject::create("item" + std::to_string(i), go, GameObject::Kind::Interface)->AddComponent<BaseItemRender>();
    return *go->AddComponent<DataGroup>();
  }

  // Each item's entry as a number, -1 for none, and whether it is shown.
  static std::vector<int> entries(const DataGroup& group) {
    // Reads the entry each item holds, in the order of the group's views and not of the child
    // objects. After revertViews the two orders differ.
    std::vector<int> out;
    for (const auto& view : group.views) out.push_back(view->data.has_value() ? std::any_cast<int>(view->data) : -1);
    return out;
  }
  static std::vector<bool> shown(const DataGroup& group) {
    std::vector<bool> out;
    for (const auto& view : group.views) out.push_back(view->gameObject().activeSelf());
    return out;
  }
};

TEST_F(ItemListTest, ItemsShowTheEntriesTheyHaveAndHideWithout) {
  struct Case {
    const char* what;
    int items;
    // nullopt hands init no list at all, which is a different input from a list of length zero.
    std::optional<int> entries;
    bool grow;
    std::vector<int> expected;
    std::vector<bool> visible;
    std::vector<std::string> errors;
  };
  // Growing from 3 items to 5 entries needs 5 - 3 = 2 copies, the number in the logged
  // "addCount:2"; without growing, entries 13 and 14 have no item and are left out. Items beyond
  // the data are hidden and not removed, so 5 items with 2 entries still count 5.
  const std::vector<Case> cases = {
      {"more entries than items", 3, 5, false, {10, 11, 12}, {true, true, true}, {}},
      {"more entries, growing", 3, 5, true, {10, 11, 12, 13, 14}, {true, true, true, true, true}, {"addCount:2"}},
      {"fewer entries", 5, 2, false, {10, 11, -1, -1, -1}, {true, true, false, false, false}, {}},
      {"fewer entries, growing", 5, 2, true, {10, 11, -1, -1, -1}, {true, true, false, false, false}, {}},
      {"no data list", 3, std::nullopt, true, {-1, -1, -1}, {false, false, false}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A fresh capture for each case keeps the growth message of one case out of the next one's
    // errors.
    engine::Log::Capture log;
    DataGroup& group = list(c.items);
    group.autoCreateChildWithData = c.grow;
    group.init(c.entries ? std::optional<Args>(numbers(*c.entries)) : std::nullopt);
    EXPECT_EQ(entries(group), c.expected);
    EXPECT_EQ(shown(group), c.visible);
    // Counts the real child objects, so a copy that was only listed in `views` would not pass.
    EXPECT_EQ(group.gameObject().childCount(), c.expected.size());
    EXPECT_EQ(log.errors(), c.errors);
  }
}

TEST_F(ItemListTest, AGrownListKeepsItsCopiesWhenTheDataShrinksAndGrowsAgain) {
  DataGroup& group = list(3);
  group.autoCreateChildWithData = true;
  std::vector<int> selected;
  // The arguments after the data are the item class, given items, the select callback, the render
  // callback and the click mode. The callback notes the entry it gets, which lets the test see
  // that a copied item carries it too.
  group.init(numbers(5), {}, {}, [&](BaseItemRender&, const std::any& v) { selected.push_back(std::any_cast<int>(v)); },
             {}, ClickModeEnum::CLICK);
  // Stops the test here if growing failed, because the loop and the select call below index up to
  // views[4].
  ASSERT_EQ(group.views.size(), 5u);
  // The copies stand in the list's order with their own positions and the first item's set-up.
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(group.views[i]->index, i);
    EXPECT_EQ(group.views[i]->clickMode, ClickModeEnum::CLICK);
    EXPECT_EQ(&group.views[i]->gameObject(), group.gameObject().child(i));
  }
  // The fifth item is one of the two copies. Its entry is 10 + 4 = 14, so that is what the
  // callback must receive.
  group.views[4]->selectAction(*group.views[4], group.views[4]->data);
  EXPECT_THAT(selected, ElementsAre(14));

  group.flushData(numbers(2));
  EXPECT_EQ(entries(group), (std::vector<int>{10, 11, -1, -1, -1}));
  EXPECT_EQ(shown(group), (std::vector<bool>{true, true, false, false, false}));

  // The capture starts only now, because the first init has already logged its own growth message.
  // Five items still exist, three of them hidden, so five entries need no new copy.
  engine::Log::Capture log;
  group.flushData(numbers(5));
  EXPECT_EQ(shown(group), (std::vector<bool>(5, true)));
  EXPECT_EQ(group.gameObject().childCount(), 5u);
  EXPECT_TRUE(log.errors().empty()) << "no items were missing";
}

TEST_F(ItemListTest, OneItemIsRedrawnAloneAndTheOrderCanBeReversed) {
  DataGroup& group = list(3);
  group.init(numbers(3));
  // Writing to `array` redraws nothing by itself. Redrawing index 2 then finds only two entries
  // and leaves that item with none, while items 0 and 1 keep what they had.
  group.array = numbers(2);  // the data changed behind the list
  group.upateInIndex(2);
  group.upateInIndex(7);  // no such item: nothing
  EXPECT_EQ(entries(group), (std::vector<int>{10, 11, -1}));
  // Turns round the order of the views and leaves the child objects where they are. The next flush
  // therefore gives the first entry, 10, to the last child.
  group.revertViews();
  group.flushData(numbers(3));
  EXPECT_EQ(&group.views[0]->gameObject(), group.gameObject().child(2));
  EXPECT_EQ(std::any_cast<int>(group.views[0]->data), 10);
}

// The children start as bare objects, so the items can only come from the class name passed to
// init. The third child has no entry: it is drawn with -1 and still stays visible, unlike a plain
// item.
TEST_F(ItemListTest, AnItemClassIsAttachedOnceToEachChildAndDrawsWithoutHiding) {
  GameObject* go = GameObject::create("list", nullptr, GameObject::Kind::Interface);
  for (const char* name : {"a", "b", "c"}) GameObject::create(name, go, GameObject::Kind::Interface);
  auto& group = *go->AddComponent<DataGroup>();
  group.init(numbers(2), "NumberItem");
  group.init(numbers(2), "NumberItem");  // binding again reuses the items
  for (const auto& child : go->children()) EXPECT_EQ(child->GetComponents<NumberItem>().size(), 1u);
  std::vector<int> drawn;
  // The cast is sound because init attached a NumberItem to each of the three children, and the
  // views are those items.
  for (const auto& view : group.views) drawn.push_back(static_cast<NumberItem*>(view.get())->shown);
  EXPECT_EQ(drawn, (std::vector<int>{10, 11, -1}));
  EXPECT_EQ(shown(group), (std::vector<bool>(3, true)));
  auto* first = static_cast<NumberItem*>(group.views[0].get());
  // Spoils the drawn value while leaving the entry alone, so only a real redraw can bring 10 back.
  first->shown = 0;
  first->updateData();  // the same entry again
  EXPECT_EQ(first->shown, 10);
}

TEST_F(ItemListTest, ARenderCallbackDrawsInsteadOfShowingAndHiding) {
  DataGroup& group = list(2);
  std::vector<std::string> calls;
  // The callback is called for the item without an entry as well and gets an empty value, so it
  // has to test has_value before casting. Two items and one entry give "0:10" and "1:none", and
  // the second item stays visible.
  group.init(numbers(1), {}, {}, {}, [&](BaseItemRender& item, const std::any& v) {
    calls.push_back(std::to_string(item.index) + ":" + (v.has_value() ? std::to_string(std::any_cast<int>(v)) : "none"));
  });
  EXPECT_THAT(calls, ElementsAre("0:10", "1:none"));
  EXPECT_EQ(shown(group), (std::vector<bool>{true, true}));
}

TEST_F(ItemListTest, GivenItemsFillTheSlotsFromTheFirst) {
  DataGroup& group = list(3);
  GameObject* elsewhere = GameObject::create("elsewhere", nullptr, GameObject::Kind::Interface);
  auto* outside = elsewhere->AddComponent<BaseItemRender>();
  // The outside item takes slot 0 although it is no child of the list, and it gets index 0. The
  // list still has three slots and not four, so 11 and 12 go to the two items after it.
  group.init(numbers(3), {}, {outside});
  EXPECT_EQ(group.views[0].get(), outside);
  EXPECT_EQ(outside->index, 0);
  EXPECT_EQ(entries(group), (std::vector<int>{10, 11, 12}));
}

TEST_F(ItemListTest, TemplatesSetUpListsAndNameWhatIsWrong) {
  assets.templates["shelf"] = json::parse(R"({"rect": "center", "components": [
      {"type": "DataGroup", "itemType": "NumberItem", "autoCreateChildWithData": true},
      {"type": "ObjectList", "items": ["slot", ""]}],
    "children": [{"name": "slot", "components": [{"type": "BaseItemRender", "clickMode": "PRESS", "index": 4}]}]})");
  GameObject* shelf = engine::instantiateTemplate("shelf", assets);
  auto& group = *shelf->GetComponent<DataGroup>();
  EXPECT_EQ(shelf->Find("slot")->GetComponent<BaseItemRender>()->clickMode, ClickModeEnum::PRESS);
  // Loading the template only stores itemType; the test passes it on to init. One child and three
  // entries make the list grow by two copies.
  group.init(numbers(3), group.itemType);
  EXPECT_EQ(shelf->childCount(), 3u);
  // The paths written in the template have become object references by now, in the order they were
  // listed.
  const auto& objects = shelf->GetComponent<ObjectList>()->items;
  ASSERT_EQ(objects.size(), 2u);
  EXPECT_EQ(objects[0].get(), shelf->Find("slot"));
  EXPECT_EQ(objects[1].get(), shelf);

  struct Bad {
    json component;
    const char* problem;
  };
  // ObjectList is a real component but no list item, so it must be turned down with the same
  // message as an unknown name.
  const std::vector<Bad> bad = {
      {{{"type", "DataGroup"}, {"itemType", "Nothing"}}, "'Nothing' is no registered list item"},
      {{{"type", "DataGroup"}, {"itemType", "ObjectList"}}, "'ObjectList' is no registered list item"},
      {{{"type", "BaseItemRender"}, {"clickMode", "TWICE"}}, "unknown value 'TWICE'"},
      {{{"type", "ObjectList"}, {"items", {"nowhere"}}}, "no object at path 'nowhere'"},
  };
  for (const Bad& b : bad) {
    try {
      // A bad component must throw while it loads. The line after this is reached only if it
      // didn't, and it records a failure without stopping the remaining cases.
      fromTemplate(b.component, true);
      ADD_FAILURE() << "loaded " << b.component.dump();
    } catch (const engine::TemplateError& e) {
      EXPECT_THAT(e.what(), HasSubstr(b.problem));
      EXPECT_THAT(e.what(), HasSubstr("probe"));
    }
  }
}

TEST_F(ItemListTest, TheOneAtATimeViewerOffersOnlyTheWaysThatHaveEntries) {
  GameObject* viewer = GameObject::create("viewer", nullptr, GameObject::Kind::Interface);
  // Nothing here hands the item or the buttons to the viewer; it finds them itself, so they are
  // made before the component is added. The last check confirms that it took this item.
  auto* item = GameObject::create("item", viewer, GameObject::Kind::Interface)->AddComponent<NumberItem>();
  GameObject* next = GameObject::create("btnNext", viewer, GameObject::Kind::Interface);
  GameObject* prev = GameObject::create("btnPrev", viewer, GameObject::Kind::Interface);
  auto& one = *viewer->AddComponent<UIScrollOne>();
  struct Case {
    int index;
    int shown;
    bool nextShown, prevShown;
  };
  // With three entries, 10 to 12, index 0 has nothing before it and index 2 nothing after it, so
  // one button is hidden at each end. At index 1 both are shown.
  for (const Case& c : {Case{0, 10, true, false}, Case{1, 11, true, true}, Case{2, 12, false, true}}) {
    SCOPED_TRACE(c.index);
    one.bindData(numbers(3), c.index);
    EXPECT_EQ(item->shown, c.shown);
    EXPECT_EQ(next->activeSelf(), c.nextShown);
    EXPECT_EQ(prev->activeSelf(), c.prevShown);
  }
  // Outside the list nothing changes.
  for (int outside : {-1, 3}) {
    // The loop above ended on index 2, so entry 12 and a hidden next button are the state to keep.
    // The two values lie just outside the valid range 0 to 2.
    one.setIndex(outside);
    EXPECT_EQ(item->shown, 12);
    EXPECT_FALSE(next->activeSelf());
  }
  EXPECT_EQ(one.item.get(), item);
}

}  // namespace
