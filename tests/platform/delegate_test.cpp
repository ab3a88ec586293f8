/*
 * Checks how delegates compare, hash and call: identity is the target's address plus a method or a
 * text tag.
 */
#include "platform/delegate.h"

#include <gtest/gtest.h>

#include <unordered_set>

namespace {
struct Target {
  int calls = 0;
  void a() { ++calls; }
  void b() { calls += 10; }
  int read() const { return calls; }
};
}  // namespace

using Action = engine::Delegate<void()>;

TEST(Delegate, IdentityIsTargetPlusMethodOrTag) {
  Target x, y;
  EXPECT_EQ(Action::of(&x, &Target::a), Action::of(&x, &Target::a));
  EXPECT_NE(Action::of(&x, &Target::a), Action::of(&y, &Target::a));
  EXPECT_NE(Action::of(&x, &Target::a), Action::of(&x, &Target::b));
  // The two lambdas have different types, so equality here can rest only on the target and the
  // tag.
  EXPECT_EQ(Action::bind(&x, "refresh", [] {}), Action::bind(&x, "refresh", [] {}));
  EXPECT_NE(Action::bind(&x, "refresh", [] {}), Action::bind(&x, "close", [] {}));
  EXPECT_NE(Action::bind(&x, "a", [] {}), Action::of(&x, &Target::a));

  // Equal delegates must also hash alike, or the repeated entry for a would stay and the size
  // would be 3.
  std::unordered_set<Action, Action::Hash> set{Action::of(&x, &Target::a), Action::of(&x, &Target::a),
                                               Action::of(&x, &Target::b)};
  EXPECT_EQ(set.size(), 2u);
}

TEST(Delegate, CallsTheMethodOnItsTarget) {
  Target x;
  Action::of(&x, &Target::a)();
  Action::of(&x, &Target::b)();
  EXPECT_EQ(x.calls, 11);
  EXPECT_EQ(engine::Delegate<int()>::of(&x, &Target::read)(), 11);
}
