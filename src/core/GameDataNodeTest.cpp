/*
 * Takes a node through marking, clearing, resets and frame ends, then checks the change notices of
 * DirtyData and MutableDirtyData and the number parsing of DataHelper. The node's table is a
 * single run: each row starts from the state the row before left, so rows cannot be reordered or
 * removed alone. Handler tests record their calls in a vector where order matters as well as
 * number.
 */
#include "core/GameDataNode.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <string>
#include <vector>

#include "core/DataHelper.h"
#include "core/DirtyData.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/testing/TestPlayer.h"

namespace core {
namespace {

// Each flag is a bit of its own, so A and B together make the mask 3 and C still reads as clear.
enum class DataNodeTestFlag : int { A = 1, B = 2, C = 4 };

class DataNodeTestData : public GameDataNode {
 public:
  int clears = 0;

 protected:
  // Counting tells a clear that ran from a call that did nothing, which the state alone would not
  // show.
  void OnClearDirty() override { ++clears; }
};

struct DataNodeStep {
  const char* what;
  std::function<void(DataNodeTestData&, platform::TestPlayer&)> act;
  GameDataNode::State state;
  bool dirtyA, dirtyB, dirtyC, inited;
  int clears;  // OnClearDirty calls so far
};

TEST(GameDataNodeTest, StatesAndFlagMasksOverFrames) {
  platform::TestPlayer player;
  auto& node = *platform::GameObject::Create("DataNodeTestData")->AddComponent<DataNodeTestData>();
  using S = GameDataNode::State;
  // Stepping the player runs a frame, at whose end a dirty node clears itself.
  auto frameEnd = [](DataNodeTestData&, platform::TestPlayer& p) { p.Step(0.1); };
  // The reset row keeps the count at 2: OnReset goes to None without calling OnClearDirty. Since
  // no clear emptied the mask, A is still in it when B is added, and both read as dirty.
  const DataNodeStep steps[] = {
      {"new node", [](auto&, auto&) {}, S::None, false, false, false, false, 0},
      {"frame end while None", frameEnd, S::None, false, false, false, false, 0},
      {"two flags in one frame",
       [](auto& n, auto&) {
         n.SetDirty(DataNodeTestFlag::A);
         n.SetDirty(DataNodeTestFlag::B);
       },
       S::Dirty, true, true, false, true, 0},
      {"frame end clears both", frameEnd, S::Ready, false, false, false, true, 1},
      {"ClearDirty on Ready does nothing", [](auto& n, auto&) { n.ClearDirty(); }, S::Ready, false, false, false, true, 1},
      {"plain SetDirty keeps the mask empty", [](auto& n, auto&) { n.SetDirty(); }, S::Dirty, false, false, false, true, 1},
      {"ClearDirty at any time", [](auto& n, auto&) { n.ClearDirty(); }, S::Ready, false, false, false, true, 2},
      {"dirty with A, then reset",
       [](auto& n, auto&) {
         n.SetDirty(DataNodeTestFlag::A);
         n.OnReset();
       },
       S::None, false, false, false, false, 2},
      {"the reset kept the mask: B brings A back", [](auto& n, auto&) { n.SetDirty(DataNodeTestFlag::B); }, S::Dirty, true, true,
       false, true, 2},
      {"frame end", frameEnd, S::Ready, false, false, false, true, 3},
      {"a later frame end changes nothing", frameEnd, S::Ready, false, false, false, true, 3},
  };
  for (const DataNodeStep& step : steps) {
    step.act(node, player);
    EXPECT_EQ(node.state, step.state) << step.what;
    EXPECT_EQ(node.IsDirty(), step.state == S::Dirty) << step.what;
    // A flag reads as dirty only with its bit in the mask, so after a plain SetDirty these are
    // false though IsDirty() is true.
    EXPECT_EQ(node.IsDirty(DataNodeTestFlag::A), step.dirtyA) << step.what;
    EXPECT_EQ(node.IsDirty(DataNodeTestFlag::B), step.dirtyB) << step.what;
    EXPECT_EQ(node.IsDirty(DataNodeTestFlag::C), step.dirtyC) << step.what;
    EXPECT_EQ(node.IsInited(), step.inited) << step.what;
    EXPECT_EQ(node.clears, step.clears) << step.what;
  }
  node.SetOpState(OpState::Add | OpState::Update);
  node.OnReset();
  EXPECT_EQ(node.opState, OpState::Add | OpState::Update);  // a reset leaves it
}

TEST(DirtyDataTest, SetDirtyRaisesEveryTimeTheSilentFormsNever) {
  DirtyData data;
  int raised = 0;
  IDirtyData* seen = nullptr;
  const int id = data.AddOnDirty([&](IDirtyData& d) {
    ++raised;
    seen = &d;
  });
  // A null handler is not registered and gives 0, which leaves 0 free to mean no handler.
  EXPECT_EQ(data.AddOnDirty(nullptr), 0);
  data.SetDirty();
  // The flag is already up here, and the handler is still called again.
  data.SetDirty();
  EXPECT_EQ(raised, 2);
  EXPECT_EQ(seen, &data);
  data.ClearDirty();
  EXPECT_FALSE(data.isDirty());
  data.SetDirtySilently();
  EXPECT_TRUE(data.isDirty());
  data.RemoveOnDirty(id);
  data.SetDirty();
  // Still 2: neither the silent form nor the SetDirty after the removal reached the handler.
  EXPECT_EQ(raised, 2);
}

TEST(DirtyDataTest, AHandlerRemovedDuringARaiseIsNotCalledOneAddedWaits) {
  DirtyData data;
  std::vector<std::string> calls;
  // Declared before the first handler, which captures it by reference; the id is filled in once
  // the second handler is registered.
  int second = 0;
  int added = 0;
  data.AddOnDirty([&](IDirtyData&) {
    calls.push_back("first");
    data.RemoveOnDirty(second);  // as if the second handler's owner had been destroyed
    // Adds once only, relying on a real id not being 0. Without the test each raise would add
    // another handler.
    if (!added) added = data.AddOnDirty([&](IDirtyData&) { calls.push_back("added"); });
  });
  second = data.AddOnDirty([&](IDirtyData&) { calls.push_back("second"); });
  data.SetDirty();
  EXPECT_EQ(calls, (std::vector<std::string>{"first"}));
  // The handler added in the first raise now has its turn; removing the second handler again
  // changes nothing.
  data.SetDirty();
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "first", "added"}));
}

// Handlers run in place: one that removes itself goes on with its own captures (a freed handler
// would be a sanitizer report), one added and removed within a raise never runs, and a raise
// nested in a handler walks the same list.
TEST(DirtyDataTest, AHandlerThatRemovesItselfGoesOnAndNestedRaisesShareTheList) {
  DirtyData data;
  std::vector<std::string> calls;
  int self = 0;
  int passing = 0;
  const std::string name = "self";
  // name is captured by value and so lives inside the handler, while self is by reference because
  // its id is known only after AddOnDirty returns.
  self = data.AddOnDirty([&, name](IDirtyData&) {
    data.RemoveOnDirty(self);
    calls.push_back(name);  // the handler's own capture, after its removal
    passing = data.AddOnDirty([&](IDirtyData&) { calls.push_back("passing"); });
    data.RemoveOnDirty(passing);
    data.SetDirty();  // nested: the removed handler is skipped, the next one runs
  });
  data.AddOnDirty([&](IDirtyData&) { calls.push_back("next"); });
  data.SetDirty();
  // The nested raise gives the first "next"; the outer raise then goes on down the list and gives
  // the second.
  EXPECT_EQ(calls, (std::vector<std::string>{"self", "next", "next"}));
  data.SetDirty();
  EXPECT_EQ(calls, (std::vector<std::string>{"self", "next", "next", "next"}));
}

TEST(DirtyDataTest, MutableValueRaisesOnlyOnChange) {
  MutableDirtyData<int> level;
  int raised = 0;
  level.AddOnDirty([&](IDirtyData&) { ++raised; });
  EXPECT_EQ(level.Value(), 0);
  EXPECT_FALSE(level.isDirty());
  EXPECT_TRUE(level.SetValue(5));
  // An equal value is not stored, returns false and raises nothing, so raised stays at 1.
  EXPECT_FALSE(level.SetValue(5));
  EXPECT_EQ(raised, 1);
  level.ClearDirty();
  level.Clear();
  EXPECT_EQ(level.Value(), 0);
  EXPECT_FALSE(level.isDirty());  // Clear leaves the flag alone

  // A comparer of its own: names equal regardless of case.
  MutableDirtyData<std::string> name([](const std::string& a, const std::string& b) {
    // Sizes are compared first because this form of std::equal reads as many characters of b as a
    // has. The cast matters since tolower is undefined for negative char values.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
             return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
  });
  EXPECT_TRUE(name.SetValue("Hero"));
  EXPECT_FALSE(name.SetValue("HERO"));
  // HERO counts as equal, so the first spelling stays.
  EXPECT_EQ(name.Value(), "Hero");
}

TEST(DataHelperTest, StringToNumberWrapsInUnsigned32BitArithmetic) {
  const struct {
    const char* text;
    std::int32_t value;
  } cases[] = {
      {"0042", 42},
      {"", 0},
      {"2147483647", INT_MAX},
      {"2147483648", INT_MIN},      // one past: wraps instead of overflowing
      {"4294967296", 0},            // 2^32
      {"12345678901", -539222987},  // 12345678901 mod 2^32, as int32
      {"99999999999999999999", 1661992959},
  };
  // For example 2147483648 is 2^31, which read as a signed 32-bit number is INT_MIN. The last text
  // exceeds even 64 bits and still gives its remainder modulo 2^32.
  for (const auto& c : cases) EXPECT_EQ(DataHelper::StringToNumber(c.text), c.value) << c.text;
}

}  // namespace
}  // namespace core
