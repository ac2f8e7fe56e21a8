#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/testing/LogCapture.h"
#include "platform/uitk/GObject.h"
#include "ui/HotTree.h"

namespace ui {
namespace {

// root -> "a" -> "a1", "a2"; root -> "b"
struct HotTreeFixture {
  HotTree root;
  HotTree* a = nullptr;
  HotTree* a1 = nullptr;
  HotTree* a2 = nullptr;
  HotTree* b = nullptr;
  std::vector<std::string> calls;
  HotTreeFixture() {
    root.isRoot = true;
    a = root.AddTree("a");
    a1 = a->AddTree("a1");
    a2 = a->AddTree("a2");
    b = root.AddTree("b");
    for (auto [name, node] : {std::pair{"root", &root}, std::pair{"a", a}, std::pair{"a1", a1}, std::pair{"b", b}}) {
      std::string n = name;
      node->showHot = [this, n](bool on) { calls.push_back(n + (on ? "+" : "-")); };
    }
  }
};

TEST(HotTreeTest, CountsPropagateToEveryAncestorAndDotsFollow) {
  HotTreeFixture t;
  t.a1->SetHotNum(3);
  EXPECT_EQ(t.a1->hotNum(), 3);
  EXPECT_EQ(t.a->hotNum(), 3);
  EXPECT_EQ(t.root.hotNum(), 3);
  EXPECT_TRUE(t.a1->isShow && t.a->isShow && t.root.isShow);
  EXPECT_FALSE(t.b->isShow);
  // The root is told first (the father is set before the node's own dot).
  EXPECT_EQ(t.calls, (std::vector<std::string>{"root+", "a+", "a1+"}));

  t.calls.clear();
  t.a2->SetHotNum(2);
  t.b->SetHotNum(1);
  EXPECT_EQ(t.a->hotNum(), 5);
  EXPECT_EQ(t.root.hotNum(), 6);

  // Back to 0 at a1: a keeps a2's 2 and stays lit; a1 goes off.
  t.calls.clear();
  t.a1->SetHotNum(0);
  EXPECT_EQ(t.a->hotNum(), 2);
  EXPECT_EQ(t.root.hotNum(), 3);
  EXPECT_FALSE(t.a1->isShow);
  EXPECT_TRUE(t.a->isShow);
  // A change between two non-zero counts leaves the dot but still tells it.
  EXPECT_EQ(t.calls, (std::vector<std::string>{"root+", "a+", "a1-"}));

  t.a2->SetHotNum(0);
  t.b->SetHotNum(0);
  EXPECT_EQ(t.root.hotNum(), 0);
  EXPECT_FALSE(t.root.isShow);
  EXPECT_FALSE(t.a->isShow);
}

TEST(HotTreeTest, AnUnchangedCountRaisesNoCallback) {
  HotTreeFixture t;
  t.a1->SetHotNum(2);
  t.calls.clear();
  t.a1->SetHotNum(2);
  t.b->SetHotNum(0);
  EXPECT_TRUE(t.calls.empty());
  EXPECT_EQ(t.root.hotNum(), 2);
}

TEST(HotTreeTest, ANegativeCountIsRefusedAndTheSumsStayExact) {
  HotTreeFixture t;
  t.a1->SetHotNum(2);
  t.calls.clear();
  core::LogCapture log;
  t.a1->SetHotNum(-1);
  EXPECT_TRUE(log.Contains(platform::LogType::Error, "refused negative red-dot count -1"));
  EXPECT_EQ(t.a1->hotNum(), 2);
  EXPECT_EQ(t.a->hotNum(), 2);
  EXPECT_EQ(t.root.hotNum(), 2);
  EXPECT_TRUE(t.calls.empty());
}

TEST(HotTreeTest, RemoveTreeZeroesTheSubtreeAndKeepsTheNodes) {
  HotTreeFixture t;
  t.a1->SetHotNum(3);
  t.a2->SetHotNum(4);
  t.b->SetHotNum(1);
  t.root.RemoveTree("a");
  EXPECT_EQ(t.a1->hotNum(), 0);
  EXPECT_EQ(t.a2->hotNum(), 0);
  EXPECT_EQ(t.a->hotNum(), 0);
  EXPECT_EQ(t.root.hotNum(), 1);
  ASSERT_EQ(t.root.childs.count("a"), 1u);
  EXPECT_EQ(t.root.childs["a"].get(), t.a);
  t.root.RemoveTree("missing");  // nothing
  EXPECT_EQ(t.root.hotNum(), 1);
  // A taken id keeps its node.
  EXPECT_EQ(t.root.AddTree("a", std::make_shared<HotTree>()), t.a);
}

TEST(HotTreeTest, ControllersShowTheDotAndEmptyEntriesAreCleared) {
  HotTree node;
  auto com = std::make_shared<platform::GComponent>();
  platform::Controller& dot = com->AddController("hot", {"off", "on"});
  platform::Controller& onePage = com->AddController("one", {"only"});
  node.AddhotItems(&dot);
  node.AddhotItems(&dot);  // listed once
  node.AddhotItems(&onePage);
  EXPECT_EQ(node.hotItems.size(), 2u);
  EXPECT_EQ(dot.SelectedIndex(), 0);
  node.SetHotNum(1);
  EXPECT_EQ(dot.SelectedIndex(), 1);
  EXPECT_EQ(onePage.SelectedIndex(), 0);  // too few pages: untouched
  node.SetHotNum(0);
  EXPECT_EQ(dot.SelectedIndex(), 0);

  auto other = std::make_shared<platform::GComponent>();
  platform::Controller& lit = other->AddController("hot", {"off", "on"});
  node.SetHotNum(2);
  node.AddhotItems(&lit);
  EXPECT_EQ(lit.SelectedIndex(), 1);  // set from the count at once
  com.reset();
  node.SetHotNum(3);  // the gone component's controllers are skipped
  node.CleaNullhotItems();
  ASSERT_EQ(node.hotItems.size(), 1u);
  EXPECT_EQ(node.hotItems[0].controller, &lit);
}

TEST(HotTreeTest, RoteRegistersChecksAndWarns) {
  HotRote rote;
  core::LogCapture log;
  int checks = 0;
  rote.AddTree("Bag", [](HotTree* root) { root->AddTree("0"); }, {});
  HotTree* root = rote.GetTree("Bag");
  ASSERT_NE(root, nullptr);
  EXPECT_TRUE(root->isRoot);
  ASSERT_EQ(root->childs.count("0"), 1u);

  HotTreeCheckDelegate check{"BagCheck", [&checks](HotTree* r) {
                               ++checks;
                               r->childs["0"]->SetHotNum(5);
                             }};
  rote.AddTreeCheckFunc("Bag", check);
  EXPECT_EQ(checks, 1);  // run once when added
  EXPECT_EQ(root->hotNum(), 5);
  rote.AddTreeCheckFunc("Bag", check);
  EXPECT_TRUE(log.Contains(platform::LogType::Error, "警告重复添加了红点树Check方法Bag BagCheck"));
  EXPECT_EQ(checks, 1);
  rote.CheckHotRote();
  rote.CheckOne("Bag");
  rote.CheckOne("Nope");
  EXPECT_EQ(checks, 3);

  EXPECT_EQ(rote.GetTree("Nope"), nullptr);
  EXPECT_TRUE(log.Contains(platform::LogType::Error, "警告红点树Nope还未生成"));

  // A second registration starts the tree over with an empty root.
  rote.AddTree("Bag", {}, {});
  EXPECT_TRUE(log.Contains(platform::LogType::Error, "警告重复添加了红点树Bag"));
  HotTree* fresh = rote.GetTree("Bag");
  EXPECT_NE(fresh, nullptr);
  EXPECT_TRUE(fresh->childs.empty());
  rote.CheckHotRote();
  EXPECT_EQ(checks, 3);
}

TEST(HotTreeTest, EmailTreeStartsAtZero) {
  HotRote rote;
  rote.EmailInit();
  HotTree* root = rote.GetTree("Email");
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(root->childs["0"], rote.EmailRead);
  EXPECT_EQ(root->childs["1"], rote.EmailAward);
  rote.EmailRead->SetHotNum(2);
  rote.EmailAward->SetHotNum(1);
  EXPECT_EQ(root->hotNum(), 3);
  rote.CheckNewEmail(nullptr);
  EXPECT_EQ(root->hotNum(), 0);
  EXPECT_FALSE(root->isShow);
}

// Registering a tree again frees its old root; a child held elsewhere must not reach it.
TEST(HotTreeTest, AHeldChildOutlivesItsReplacedRoot) {
  core::LogCapture log;
  HotRote rote;
  rote.EmailInit();
  rote.EmailRead->SetHotNum(2);
  rote.AddTree("Email", {}, {});  // the old root (count 2) is gone, EmailRead is still held
  EXPECT_EQ(rote.EmailRead->father, nullptr);
  rote.EmailRead->SetHotNum(0);  // reached the freed root before
  rote.EmailRead->SetHotNum(4);
  EXPECT_EQ(rote.GetTree("Email")->hotNum(), 0);

  // With an initialiser the held children join the new root and count there from then on.
  auto read = rote.EmailRead;
  read->SetHotNum(0);
  rote.AddTree("Email", [read](HotTree* root) { root->AddTree("0", read); }, {});
  HotTree* root = rote.GetTree("Email");
  EXPECT_EQ(read->father, root);
  read->SetHotNum(1);
  EXPECT_EQ(root->hotNum(), 1);
}

}  // namespace
}  // namespace ui
