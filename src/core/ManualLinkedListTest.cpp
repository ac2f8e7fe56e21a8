/*
 * Checks the list's ring links, its ownership marks and its version counter, first by moving three
 * nodes between two lists and then by removing a node in the middle of a walk.
 */
#include "core/ManualLinkedList.h"

#include <gtest/gtest.h>

#include <vector>

namespace core {
namespace {

struct LinkedTestNode : INode<LinkedTestNode> {
  explicit LinkedTestNode(int v) : value(v) {}
  int value;
};

std::vector<int> LinkedTestValues(const ManualLinkedList<LinkedTestNode>& list) {
  std::vector<int> out;
  for (const LinkedTestNode& n : list) out.push_back(n.value);
  return out;
}

TEST(ManualLinkedListTest, NodesMoveBetweenListsAndKnowTheirList) {
  // Declared before the lists so that they are destroyed after them: a list's destructor clears
  // the links of nodes it still holds.
  LinkedTestNode a(1), b(2), c(3);
  ManualLinkedList<LinkedTestNode> free, active;
  free.AddLast(&a);
  free.AddLast(&b);
  free.AddLast(&c);
  EXPECT_EQ(LinkedTestValues(free), (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(c.Next(), &a);  // a ring
  EXPECT_EQ(a.Prev(), &c);

  EXPECT_THROW(active.AddLast(&a), InvalidOperationException);
  // The same list refuses the node as well, since AddLast only asks whether the node has a list at
  // all.
  EXPECT_THROW(free.AddLast(&a), InvalidOperationException);
  EXPECT_THROW(active.Remove(&a), InvalidOperationException);
  EXPECT_THROW(active.Remove(nullptr), ArgumentNullException);
  EXPECT_EQ(free.Count(), 3);  // failed calls changed nothing

  active.AddLast(free.RemoveFirst());  // the head leaves; the second node becomes the head
  EXPECT_EQ(free.First(), &b);
  EXPECT_EQ(a.List(), &active);
  EXPECT_EQ(LinkedTestValues(active), (std::vector<int>{1}));
  // A lone node is its own neighbour, which is how Remove recognises the last one.
  EXPECT_EQ(a.Next(), &a);

  active.Remove(&a);
  EXPECT_EQ(active.First(), nullptr);
  EXPECT_EQ(active.Count(), 0);
  EXPECT_EQ(a.List(), nullptr);
  EXPECT_EQ(a.Next(), nullptr);
  EXPECT_EQ(active.RemoveFirst(), nullptr);
  EXPECT_TRUE(LinkedTestValues(active).empty());

  const int version = free.Version();
  free.Clear();
  // Clear raises the version once, although it unlinks two nodes here.
  EXPECT_EQ(free.Version(), version + 1);
  EXPECT_EQ(free.Count(), 0);
  EXPECT_EQ(b.List(), nullptr);
  EXPECT_EQ(c.Prev(), nullptr);
  free.AddLast(&c);  // unlinked nodes can join any list
  EXPECT_EQ(free.Count(), 1);
}

TEST(ManualLinkedListTest, ChangingTheListDuringAWalkFailsTheNextStep) {
  LinkedTestNode a(1), b(2), c(3);
  ManualLinkedList<LinkedTestNode> list;
  list.AddLast(&a);
  list.AddLast(&b);
  list.AddLast(&c);
  auto walk = [&] {
    for (LinkedTestNode& n : list) {
      // Three insertions put the version at 3 and this removal makes it 4. The next step compares
      // versions before it follows the node's link, which is null by now, so it throws and node 3
      // is not visited.
      if (n.value == 2) list.Remove(&n);
    }
  };
  try {
    walk();
    FAIL() << "expected the walk to fail";
  } catch (const InvalidOperationException& e) {
    EXPECT_STREQ(e.what(), "ManualLinkedList was modified");
  }
  // The removal itself stands; only the walk was cut short.
  EXPECT_EQ(LinkedTestValues(list), (std::vector<int>{1, 3}));
}

}  // namespace
}  // namespace core
