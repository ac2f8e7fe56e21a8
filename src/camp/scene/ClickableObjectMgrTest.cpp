/*
 * Checks who gets a tap when registered objects overlap, sit at their edges, leave the list or are
 * destroyed halfway through a click. Rectangles are real components that enter the list when
 * enabled, while Probe registers by hand to run any action during the walk. Each tap that is taken
 * leaves a name in g_clicks, so a test sees both the result and the taker. The list is shared by
 * the whole process, so the fixture empties it after each test.
 */
#include "camp/scene/ClickableObjectMgr.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "camp/scene/RectClickableObject.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/testing/TestPlayer.h"

namespace camp {
namespace {

// Names of the objects that took a tap, in order. It is global because the captureless lambdas and
// NamedRect write to it without knowing the fixture.
std::vector<std::string> g_clicks;

class NamedRect : public RectClickableObject {
 public:
  std::string name;
  void OnClick() override { g_clicks.push_back(name); }
};

class ClickableObjectTest : public ::testing::Test {
 protected:
  void SetUp() override { g_clicks.clear(); }
  // Walks a copy, because Objects() refers to the live list and Unregister erases from it. A
  // component disabled later, when player_ goes, is then no longer listed, which Unregister
  // accepts.
  void TearDown() override {
    g_clicks.clear();
    const std::vector<IClickableObject*> left = ClickableObjectMgr::Objects();
    for (IClickableObject* obj : left) ClickableObjectMgr::Unregister(obj);
  }

  // Activating the object last matters: registration reads Order() once to find the place in the
  // list, so an order set afterwards would not move it.
  NamedRect* Make(const std::string& name, platform::Vector3 at, ClickRect rect, int order) {
    platform::GameObject* go = platform::GameObject::Create(name);
    go->GetTransform().SetPosition(at);
    go->SetActive(false);  // Rect and order are set before the component is first enabled
    auto* obj = go->AddComponent<NamedRect>();
    obj->name = name;
    obj->Rect = rect;
    obj->order = order;
    go->SetActive(true);
    return obj;
  }

  platform::TestPlayer player_;
};

TEST_F(ClickableObjectTest, HighestOrderTakesTheOverlapAndEqualOrdersGoByRegistration) {
  Make("low", {0, 0, 0}, {}, 3);
  Make("high", {0, 0, 0}, {}, 5);
  Make("high-late", {0, 0, 0}, {}, 5);
  ASSERT_EQ(ClickableObjectMgr::Objects().size(), 3u);
  EXPECT_TRUE(ClickableObjectMgr::HandleClick({1, 1, 0}));
  EXPECT_EQ(g_clicks, std::vector<std::string>{"high"});

  // Outside "high" but inside the larger low rectangle: the walk goes on down the list.
  g_clicks.clear();
  // The default rectangle reaches 5 to each side and this one 20, so a tap at x = 15 passes the
  // three others before it is taken.
  Make("wide", {0, 0, 0}, {0, 0, 40, 40}, 1);
  EXPECT_TRUE(ClickableObjectMgr::HandleClick({15, 0, 0}));
  EXPECT_EQ(g_clicks, std::vector<std::string>{"wide"});
}

// A plain registered object whose tap runs a test action; it leaves the list when it goes.
class Probe : public IClickableObject {
 public:
  // The members are initialised before the body runs, so Register already gets the right value
  // from Order().
  Probe(int order, std::function<bool()> onClick) : order_(order), onClick_(std::move(onClick)) {
    ClickableObjectMgr::Register(this);
  }
  ~Probe() override { ClickableObjectMgr::Unregister(this); }
  int Order() const override { return order_; }
  bool HandleClick(platform::Vector3) override { return onClick_(); }

 private:
  int order_;
  std::function<bool()> onClick_;
};

// The order of the walk is killer (5), victim (3), after (1). The killer destroys the victim and
// declines the tap; the victim is still in the copied list but not in the live one, so the tap
// must pass on to "after".
TEST_F(ClickableObjectTest, AnObjectDestroyedByAnotherDuringTheTapIsNotAsked) {
  std::unique_ptr<Probe> victim = std::make_unique<Probe>(3, [] {
    g_clicks.push_back("victim");
    return true;
  });
  Probe after(1, [] {
    g_clicks.push_back("after");
    return true;
  });
  Probe killer(5, [&victim] {
    victim.reset();
    return false;
  });
  EXPECT_TRUE(ClickableObjectMgr::HandleClick({0, 0, 0}));
  EXPECT_EQ(g_clicks, std::vector<std::string>{"after"});
}

TEST_F(ClickableObjectTest, TheRectangleIsCentredOnThePositionShiftedByRectAndKeepsItsEdges) {
  // 10 x 10 at (2, 0) with Rect position (1, 1): (-2, -4) to (8, 6).
  Make("r", {2, 0, 0}, {1, 1, 10, 10}, 0);
  struct Case {
    platform::Vector3 tap;
    bool hit;
  };
  const Case cases[] = {
      {{-2, -4, 0}, true},     {{8, 6, 0}, true},      {{3, 1, 0}, true},       {{-2, 6, 0}, true},
      {{-2.01f, 0, 0}, false}, {{8.01f, 0, 0}, false}, {{3, -4.01f, 0}, false}, {{3, 6.01f, 0}, false},
  };
  for (const Case& c : cases) {
    // Cleared for each case, so that the size below counts this tap alone.
    g_clicks.clear();
    EXPECT_EQ(ClickableObjectMgr::HandleClick(c.tap), c.hit) << c.tap.x << "," << c.tap.y;
    EXPECT_EQ(g_clicks.size(), c.hit ? 1u : 0u);
  }
}

TEST_F(ClickableObjectTest, NothingListedTakesNothingAndDisablingLeavesAtOnce) {
  EXPECT_FALSE(ClickableObjectMgr::HandleClick({0, 0, 0}));
  NamedRect* a = Make("a", {0, 0, 0}, {}, 2);
  NamedRect* b = Make("b", {0, 0, 0}, {}, 4);
  a->SetEnabled(false);
  EXPECT_EQ(ClickableObjectMgr::Objects(), std::vector<IClickableObject*>{b});
  b->SetEnabled(false);
  EXPECT_FALSE(ClickableObjectMgr::HandleClick({0, 0, 0}));
  EXPECT_TRUE(g_clicks.empty());
  // Back in by its order, whatever the order of enabling.
  a->SetEnabled(true);
  b->SetEnabled(true);
  EXPECT_EQ(ClickableObjectMgr::Objects(), (std::vector<IClickableObject*>{b, a}));
  ClickableObjectMgr::Unregister(a);
  ClickableObjectMgr::Unregister(a);  // not listed any more: nothing happens
  EXPECT_EQ(ClickableObjectMgr::Objects(), std::vector<IClickableObject*>{b});
  // Puts the still enabled component back by hand, so that disabling it has an entry to remove.
  ClickableObjectMgr::Register(a);
  a->SetEnabled(false);
  b->SetEnabled(false);
  EXPECT_TRUE(ClickableObjectMgr::Objects().empty());
}

// Each Unregister removes one entry, so the call by hand takes the first and disabling takes the
// second.
TEST_F(ClickableObjectTest, TheSameObjectRegisteredTwiceIsListedTwice) {
  NamedRect* a = Make("a", {0, 0, 0}, {}, 0);
  ClickableObjectMgr::Register(a);
  EXPECT_EQ(ClickableObjectMgr::Objects().size(), 2u);
  ClickableObjectMgr::Unregister(a);
  EXPECT_EQ(ClickableObjectMgr::Objects().size(), 1u);
  a->SetEnabled(false);
  EXPECT_TRUE(ClickableObjectMgr::Objects().empty());
}

}  // namespace
}  // namespace camp
