/*
 * Checks the key/value components that attach numbers, texts and curves to an object, filled in
 * three ways: pairs assigned in code, a JSON template, and a copy of a loaded object. Objects
 * built in code are switched off before the component is added, so that the pairs are in place
 * before the object wakes. The last test feeds malformed pairs to the template loader and checks
 * that the error points to the faulty one.
 */
#include "uikit/params_set.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "uikit_fixture.h"

namespace {

using engine::GameObject;
using nlohmann::json;
using ::testing::HasSubstr;

class ParamsSetTest : public uikit_test::UikitTest {};

TEST_F(ParamsSetTest, ALaterPairWinsAndMissingKeysReadEmpty) {
  GameObject* go = GameObject::create("eff_fire");
  go->SetActive(false);
  auto* floats = go->AddComponent<ParamsSetFloat>();
  // The key radius stands at positions 0 and 2. The later one wins, so getValue reads 3 and
  // keyIndexDic holds 2, the position in the list as written.
  floats->paramsMap = {{"radius", 1.5f}, {"delay", 0.2f}, {"radius", 3}};
  auto* ints = go->AddComponent<ParamsSetInt>();
  ints->paramsMap = {{"count", 4}};
  auto* texts = go->AddComponent<ParamsSetString>();
  texts->paramsMap = {{"sound", "sfx_fire"}, {"sound", "sfx_fire_big"}};
  auto* curves = go->AddComponent<ParamsSetAnimationCurve>();
  curves->paramsMap = {{"fade", engine::AnimationCurve::linear(0, 1, 1, 0)}};
  go->SetActive(true);

  EXPECT_EQ(floats->getValue("radius"), 3);
  EXPECT_EQ(floats->keyIndexDic.at("radius"), 2u);
  EXPECT_FLOAT_EQ(floats->getValue("delay"), 0.2f);
  EXPECT_EQ(ints->getValue("count"), 4);
  EXPECT_EQ(texts->getValue("sound"), "sfx_fire_big");
  // The curve falls in a straight line from 1 at time 0 to 0 at time 1, so at 0.25 it reads 1 -
  // 0.25 = 0.75.
  EXPECT_FLOAT_EQ(curves->getValue("fade").evaluate(0.25f), 0.75f);

  EXPECT_TRUE(floats->hasKey("delay"));
  EXPECT_FALSE(floats->hasKey("speed"));
  // A missing key is no error and reads as the type's empty value, so a caller that must tell an
  // absent key from a stored 0 has to ask hasKey.
  EXPECT_EQ(floats->getValue("speed"), 0);
  EXPECT_EQ(ints->getValue("speed"), 0);
  EXPECT_EQ(texts->getValue("speed"), "");
  EXPECT_TRUE(curves->getValue("speed").keys().empty());
}

TEST_F(ParamsSetTest, ASetLookedUpBeforeItsObjectWokeStillKnowsItsKeys) {
  GameObject* go = GameObject::create("eff_hidden");
  go->SetActive(false);
  auto* ints = go->AddComponent<ParamsSetInt>();
  ints->paramsMap = {{"count", 2}};
  // The object is still inactive, so the getter can't rely on waking having prepared the lookup.
  EXPECT_EQ(ints->getValue("count"), 2);
}

TEST_F(ParamsSetTest, TemplatesFillAndCopiesKeepThePairs) {
  // A curve may be written as an object with a keys list or as the bare list. The infinite
  // tangents of the second one make a step, which still holds 1 at time 0.5.
  GameObject* go =
      fromTemplate({{"type", "ParamsSetAnimationCurve"},
                    {"paramsMap", json::array({{{"key", "rise"}, {"value", {{"keys", {{0, 0, 0, 0}, {1, 2, 0, 0}}}}}},
                                               {{"key", "step"}, {"value", {{0, 1, 0, "inf"}, {1, 5, "inf", 0}}}}})}});
  auto* curves = go->GetComponent<ParamsSetAnimationCurve>();
  ASSERT_NE(curves, nullptr);
  EXPECT_FLOAT_EQ(curves->getValue("rise").evaluate(1), 2);
  EXPECT_FLOAT_EQ(curves->getValue("step").evaluate(0.5f), 1);

  GameObject* copy = engine::Instantiate(*go);
  EXPECT_FLOAT_EQ(copy->GetComponent<ParamsSetAnimationCurve>()->getValue("rise").evaluate(1), 2);

  GameObject* ints =
      fromTemplate({{"type", "ParamsSetInt"}, {"paramsMap", json::array({{{"key", "hits"}, {"value", 3}}})}});
  EXPECT_EQ(ints->GetComponent<ParamsSetInt>()->getValue("hits"), 3);
  GameObject* texts =
      fromTemplate({{"type", "ParamsSetString"}, {"paramsMap", json::array({{{"key", "anim"}, {"value", "burst"}}})}});
  EXPECT_EQ(texts->GetComponent<ParamsSetString>()->getValue("anim"), "burst");
}

TEST_F(ParamsSetTest, BadPairsAreTemplateErrorsNamingThePair) {
  struct Case {
    const char* type;
    json pairs;
    const char* problem;
  };
  // Pair numbers count from 0, and the key is quoted only where the pair has one, which is why the
  // text case names just "pair 0".
  const Case cases[] = {
      {"ParamsSetFloat", json::array({{{"key", "a"}, {"value", 1}}, {{"key", "b"}, {"value", "x"}}}),
       "pair 1 ('b'): value must be a number"},
      {"ParamsSetInt", json::array({{{"key", "n"}, {"value", 1.5}}}), "pair 0 ('n'): value must be an integer"},
      {"ParamsSetString", json::array({{{"value", "x"}}}), "pair 0: expected {\"key\": text, \"value\": ...}"},
      {"ParamsSetAnimationCurve", json::array({{{"key", "c"}, {"value", {{"keys", {{0, 1}}}}}}}),
       "pair 0 ('c'): value key 0: expected [time, value, inTangent, outTangent]"},
      {"ParamsSetFloat", json::object(), "must be an array"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.problem);
    try {
      fromTemplate({{"type", c.type}, {"paramsMap", c.pairs}});
      // Reached only when loading did not throw; without it a bad template that was accepted would
      // pass unnoticed.
      ADD_FAILURE() << "loaded";
    } catch (const engine::TemplateError& e) {
      EXPECT_THAT(e.what(), HasSubstr("probe"));
      EXPECT_THAT(e.what(), HasSubstr("paramsMap"));
      EXPECT_THAT(e.what(), HasSubstr(c.problem));
    }
  }
}

}  // namespace
