/*
 * Runs small tables of stored and pushed records through the merge functions and compares a
 * one-line text of each result with the expected one. The text holds ids, values, order and both
 * kinds of change mark, so one comparison covers them together. Change-mark rows go through a list
 * and a map alike, while plain merges have a table for each kind. Later tests cover records held
 * by pointer, the record bound, and a node whose marks are cleared at the frame end.
 */
#include "core/GameDataNodeHelper.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/GameDataNode.h"
#include "core/testing/LogCapture.h"
#include "net/messages/IDirtyInfo.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/testing/TestPlayer.h"

namespace core {
namespace {

// A record with the change mark; OnUpdate notes what it replaced.
struct MergeRecord : pbproto::DirtyInfo {
  MergeRecord() = default;
  // Tables write a record as {1, "a"}. A type with virtual functions is no aggregate, so those
  // braces need this constructor.
  MergeRecord(int i, std::string v) : id(i), value(std::move(v)) {}
  int id = 0;
  std::string value;
  std::string replaced = "-";  // the finer mark: "new", the old value, or "-" when clear
  // The cast holds because the helper passes a record out of the same collection. The old value is
  // copied at once: a merge by value then assigns over that stored record, so a kept pointer would
  // show the new value.
  void OnUpdate(const pbproto::IDirtyInfo* old) override { replaced = old ? static_cast<const MergeRecord*>(old)->value : "new"; }
  // Resets the finer mark alone; the helper lowers IsDirty itself with SetIsDirty(false) right
  // after this call.
  void ClearDirty() override { replaced = "-"; }
};

using MergeList = std::vector<MergeRecord>;
using MergeMap = std::map<int, MergeRecord>;

// Compares ids and ignores values, so {1, "A"} matches a stored {1, "a"} and replaces it.
bool SameMergeId(const MergeRecord& a, const MergeRecord& b) { return a.id == b.id; }
int MergeKey(const MergeRecord& r) { return r.id; }

// A marked record 1 with value A that replaced a gives "1:A*(a)"; an unmarked one gives "1:a".
std::string Show(const MergeRecord& r) {
  return std::to_string(r.id) + ":" + r.value + (r.IsDirty() ? "*" : "") + (r.replaced != "-" ? "(" + r.replaced + ")" : "");
}
// Keeps the list's own order, which tells a replacement in place from an append.
std::string Show(const MergeList& list) {
  std::string out;
  for (const auto& r : list) out += (out.empty() ? "" : ",") + Show(r);
  return out;
}
// A std::map walks in key order, so the text does not depend on the order of insertion.
std::string Show(const MergeMap& map) {
  std::string out;
  for (const auto& [k, r] : map) out += (out.empty() ? "" : ",") + Show(r);
  return out;
}

// One row of a table. The tests copy stored before merging into it, and the rows are const, so
// update is copied from, never moved, and a row can serve several collections.
struct MergeCase {
  const char* what;
  MergeList stored;
  MergeList update;
  bool fullOverwrite;
  std::string expected;
  OpState op;
};

TEST(GameDataNodeHelperTest, ListsWithAndWithoutMatcher) {
  // The keyed forms combine what they did with |=, so a call that both appends and replaces must
  // give exactly both.
  const OpState AU = OpState::Add | OpState::Update;
  const MergeCase plain[] = {
      {"full overwrite with nothing empties the list", {{1, "a"}}, {}, true, "", OpState::Init},
      {"full overwrite replaces", {{1, "a"}}, {{2, "b"}, {3, "c"}}, true, "2:b,3:c", OpState::Init},
      {"appends", {{1, "a"}}, {{1, "A"}, {2, "b"}}, false, "1:a,1:A,2:b", OpState::Add},
      {"nothing to append", {{1, "a"}}, {}, false, "1:a", OpState::None},
  };
  for (const MergeCase& c : plain) {
    MergeList data = c.stored;
    EXPECT_EQ(GameDataNodeHelper::AddOrUpdate(data, c.update, c.fullOverwrite), c.op) << c.what;
    EXPECT_EQ(Show(data), c.expected) << c.what;
  }
  // In the second row 3:x is appended first; the scan for 3:y then finds it and replaces it, so
  // one new id gives Add and Update together.
  const MergeCase matched[] = {
      {"replaces in place and appends", {{1, "a"}, {2, "b"}, {3, "c"}}, {{2, "B"}, {4, "d"}}, false, "1:a,2:B,3:c,4:d", AU},
      {"a later record with the same key replaces an earlier one", {{1, "a"}}, {{3, "x"}, {3, "y"}}, false, "1:a,3:y", AU},
      {"update only", {{1, "a"}}, {{1, "A"}}, false, "1:A", OpState::Update},
      {"full overwrite", {{1, "a"}}, {{5, "e"}}, true, "5:e", OpState::Init},
      {"full overwrite with nothing", {{1, "a"}}, {}, true, "", OpState::Init},
  };
  for (const MergeCase& c : matched) {
    MergeList data = c.stored;
    EXPECT_EQ(GameDataNodeHelper::AddOrUpdate(data, c.update, c.fullOverwrite, SameMergeId), c.op) << c.what;
    EXPECT_EQ(Show(data), c.expected) << c.what;
  }
}

TEST(GameDataNodeHelperTest, MapsGroupingMapsAndRemoval) {
  const OpState AU = OpState::Add | OpState::Update;
  const MergeCase cases[] = {
      {"full overwrite with nothing empties and gives None", {{1, "a"}}, {}, true, "", OpState::None},
      {"full overwrite gives Add, never Init", {{2, "b"}}, {{1, "a"}}, true, "1:a", OpState::Add},
      {"update or add by key", {{1, "a"}}, {{1, "A"}, {2, "b"}}, false, "1:A,2:b", AU},
      {"two records with one key: the second stays", {}, {{3, "x"}, {3, "y"}}, false, "3:y", AU},
  };
  for (const MergeCase& c : cases) {
    MergeMap data;
    for (const auto& r : c.stored) data.emplace(r.id, r);
    // The overload is picked by its constraints: a map whose mapped type is the record itself
    // lands here, one whose mapped type is a list of records lands in the grouping form used
    // below.
    EXPECT_EQ(GameDataNodeHelper::AddOrUpdate(data, c.update, c.fullOverwrite, MergeKey), c.op) << c.what;
    EXPECT_EQ(Show(data), c.expected) << c.what;
  }

  MergeMap data{{1, {1, "a"}}, {2, {2, "b"}}, {3, {3, "c"}}};
  // Key 9 is not in the map, and erasing an absent key does nothing.
  GameDataNodeHelper::RemoveAll(data, std::vector<int>{2, 9});
  EXPECT_EQ(Show(data), "1:a,3:c");
  GameDataNodeHelper::RemoveAll(data, std::vector<int>{7});
  EXPECT_EQ(Show(data), "1:a,3:c");

  // Grouping merges return nothing, so only the contents are checked. The hash map has no fixed
  // order, hence each group is shown by itself.
  std::unordered_map<int, MergeList> groups;
  GameDataNodeHelper::AddOrUpdate(groups, MergeList{{1, "a"}, {1, "b"}, {2, "c"}}, false, MergeKey);
  GameDataNodeHelper::AddOrUpdate(groups, MergeList{{1, "a"}}, false, MergeKey);  // never replaces
  EXPECT_EQ(Show(groups[1]), "1:a,1:b,1:a");
  EXPECT_EQ(Show(groups[2]), "2:c");
  // A full overwrite drops the groups the push does not mention as well: 1 and 2 go, and only 5 is
  // left.
  GameDataNodeHelper::AddOrUpdate(groups, MergeList{{5, "e"}}, true, MergeKey);
  EXPECT_EQ(groups.size(), 1u);
}

TEST(GameDataNodeHelperTest, ChangeMarksOnListsAndMaps) {
  const OpState AU = OpState::Add | OpState::Update;
  // For the same key twice, x is merged with no predecessor, then y replaces it and sees x. The
  // end is "4:y*(x)" and not "(new)", because y's own OnUpdate decides its finer mark.
  const MergeCase cases[] = {
      {"the new record sees none, the replacing one the old",
       {{1, "a"}, {2, "b"}},
       {{1, "A"}, {3, "c"}},
       false,
       "1:A*(a),2:b,3:c*(new)",
       AU},
      {"full overwrite: every record is new", {{1, "a"}}, {{1, "A"}, {2, "b"}}, true, "1:A*(new),2:b*(new)", OpState::Init},
      {"same key twice", {}, {{4, "x"}, {4, "y"}}, false, "4:y*(x)", AU},
  };
  for (const MergeCase& c : cases) {
    MergeList list = c.stored;
    EXPECT_EQ(GameDataNodeHelper::AddOrUpdateWithDirty(list, c.update, c.fullOverwrite, SameMergeId), c.op) << c.what;
    EXPECT_EQ(Show(list), c.expected) << c.what;
    GameDataNodeHelper::ClearDirty(list);
    for (const auto& r : list) EXPECT_TRUE(!r.IsDirty() && r.replaced == "-") << c.what;

    MergeMap map;
    for (const auto& r : c.stored) map.emplace(r.id, r);
    // A map's full overwrite answers Add, not Init.
    const OpState mapOp = c.fullOverwrite ? OpState::Add : c.op;
    EXPECT_EQ(GameDataNodeHelper::AddOrUpdateWithDirty(map, c.update, c.fullOverwrite, MergeKey), mapOp) << c.what;
    // The list's expected text fits the map too, since the rows give ids in ascending order.
    EXPECT_EQ(Show(map), c.expected) << c.what;
    GameDataNodeHelper::ClearDirty(map);
    for (const auto& [k, r] : map) EXPECT_TRUE(!r.IsDirty() && r.replaced == "-") << c.what;
  }
}

TEST(GameDataNodeHelperTest, RecordsHeldByPointer) {
  using Ptr = std::shared_ptr<MergeRecord>;
  // This second owner keeps the replaced record alive, so it can be looked at after the merge.
  auto old = std::make_shared<MergeRecord>(1, "a");
  std::vector<Ptr> list{old};
  auto incoming = std::make_shared<MergeRecord>(1, "A");
  // A null record is skipped; the replaced record is not touched.
  EXPECT_EQ(GameDataNodeHelper::AddOrUpdateWithDirty(list, std::vector<Ptr>{nullptr, incoming}, false,
                                                     [](const Ptr& a, const Ptr& b) { return a->id == b->id; }),
            OpState::Update);
  ASSERT_EQ(list.size(), 1u);
  // Compares pointers: the merge swaps the held pointer and does not copy fields into the old
  // record.
  EXPECT_EQ(list[0], incoming);
  EXPECT_EQ(Show(*incoming), "1:A*(a)");
  EXPECT_EQ(Show(*old), "1:a");

  // A plain full overwrite keeps nulls; the marked form refuses them after
  // marking the records before.
  std::vector<Ptr> plain;
  EXPECT_EQ(GameDataNodeHelper::AddOrUpdate(plain, std::vector<Ptr>{nullptr, old}, true), OpState::Init);
  // Counts the null as well, as the plain overwrite pushes every element without looking at it.
  EXPECT_EQ(plain.size(), 2u);
  auto first = std::make_shared<MergeRecord>(7, "g");
  // The overwrite clears the list and pushes both elements before it marks any. When the null
  // throws, the list therefore already holds first and the null, and its former record is gone.
  EXPECT_THROW(GameDataNodeHelper::AddOrUpdateWithDirty(list, std::vector<Ptr>{first, nullptr}, true,
                                                        [](const Ptr& a, const Ptr& b) { return a->id == b->id; }),
               NullReferenceException);
  EXPECT_TRUE(first->IsDirty());
  GameDataNodeHelper::ClearDirty(list);  // skips the null left in the list
  EXPECT_FALSE(first->IsDirty());

  // An rvalue list is moved from: move-only records work.
  std::vector<std::unique_ptr<MergeRecord>> owned;
  std::vector<std::unique_ptr<MergeRecord>> push;
  // A braced list would have to copy its elements, which unique_ptr forbids, so the record is
  // pushed.
  push.push_back(std::make_unique<MergeRecord>(2, "b"));
  // The std::move is required: from an lvalue list the helper copies each element, and that would
  // not compile here.
  EXPECT_EQ(GameDataNodeHelper::AddOrUpdateWithDirty(owned, std::move(push), false,
                                                     [](const auto& a, const auto& b) { return a->id == b->id; }),
            OpState::Add);
  ASSERT_EQ(owned.size(), 1u);
  EXPECT_EQ(Show(*owned[0]), "2:b*(new)");
}

// A node that merges a push and clears the records' marks at the frame end.
class MergeTestData : public GameDataNode {
 public:
  MergeMap records;
  // Removal comes after the merge, so a key in both lists ends up absent. SetDirty is what makes
  // the frame end call OnClearDirty; without it the records would keep their marks.
  void OnPush(const MergeList& list, bool isInit, const std::vector<int>& delList) {
    GameDataNodeHelper::AddOrUpdateWithDirty(records, list, isInit, MergeKey);
    GameDataNodeHelper::RemoveAll(records, delList);
    SetDirty();
  }

 protected:
  void OnClearDirty() override { GameDataNodeHelper::ClearDirty(records); }
};

// Each form adds records to a collection only up to the bound: at it, a push of a held key and a
// new one updates the held record and refuses the new one with one Error line; a full push
// replaces the collection whatever its size.
TEST(GameDataNodeHelperTest, MergesAddRecordsOnlyUpToTheBoundAndFullPushesStillReplace) {
  constexpr int kBound = static_cast<int>(GameDataNodeHelper::kMaxRecords);
  MergeList full;
  // Ids run from 0 to 9999, so in the push below 7 is held while 10000 and 10001 are new.
  for (int i = 0; i < kBound; ++i) full.emplace_back(i, "a");
  const MergeList push = {MergeRecord(7, "b"), MergeRecord(kBound, "new"), MergeRecord(kBound + 1, "new")};
  // Wraps one merge form, so that the same steps run on each despite their different collection
  // types.
  struct Form {
    const char* what;
    std::function<std::size_t(bool fullOverwrite, const MergeList& list)> merge;  // the size after
    std::function<std::string()> seven;                                           // record 7's value
  };
  // The lambdas capture these by reference, and each collection carries its content from the
  // filling push to the next ones.
  MergeList appended, matched, marked;
  MergeMap map, markedMap;
  std::map<int, MergeList> grouped;
  const Form forms[] = {
      {"list, appended",
       [&](bool f, const MergeList& l) {
         GameDataNodeHelper::AddOrUpdate(appended, l, f);
         return appended.size();
       },
       [&] { return appended[7].value; }},
      {"list, matched",
       [&](bool f, const MergeList& l) {
         GameDataNodeHelper::AddOrUpdate(matched, l, f, &SameMergeId);
         return matched.size();
       },
       [&] { return matched[7].value; }},
      {"list, marked",
       [&](bool f, const MergeList& l) {
         GameDataNodeHelper::AddOrUpdateWithDirty(marked, l, f, &SameMergeId);
         return marked.size();
       },
       [&] { return marked[7].value; }},
      {"map",
       [&](bool f, const MergeList& l) {
         GameDataNodeHelper::AddOrUpdate(map, l, f, &MergeKey);
         return map.size();
       },
       [&] { return map.at(7).value; }},
      {"map, marked",
       [&](bool f, const MergeList& l) {
         GameDataNodeHelper::AddOrUpdateWithDirty(markedMap, l, f, &MergeKey);
         return markedMap.size();
       },
       [&] { return markedMap.at(7).value; }},
      {"map of lists",
       [&](bool f, const MergeList& l) {
         // Each id makes its own group, so the bound is met by the number of groups, not by a
         // group's length. Record 7 is appended to its group, which is why the last element is
         // read.
         GameDataNodeHelper::AddOrUpdate(grouped, l, f, &MergeKey);
         return grouped.size();
       },
       [&] { return grouped.at(7).back().value; }},
  };
  for (const Form& form : forms) {
    SCOPED_TRACE(form.what);
    EXPECT_EQ(form.merge(true, full), GameDataNodeHelper::kMaxRecords);
    // Capturing begins after the filling push, so the count below concerns the push at the bound.
    // The line is written when the merge call ends, before merge returns.
    LogCapture log;
    const std::size_t after = form.merge(false, push);
    // The appended list has no keys: its held record is not updated, only the new ones refused.
    const bool keyed = std::string_view(form.what) != "list, appended";
    EXPECT_EQ(after, GameDataNodeHelper::kMaxRecords);
    EXPECT_EQ(form.seven(), keyed ? "b" : "a");
    // A keyed form updates 7 and refuses two records; the appending form knows no keys and refuses
    // all three. A count of one shows a line for the call, not for each record.
    EXPECT_EQ(log.Count(LogLevel::Error,
                        "[GameDataNodeHelper] a pushed merge refused " + std::to_string(keyed ? 2 : 3) + " new record(s)"),
              1u);
    MergeList bigger = full;
    bigger.emplace_back(kBound, "c");
    // The list has 10001 records with different ids, one past the bound, and all are taken.
    EXPECT_EQ(form.merge(true, bigger), GameDataNodeHelper::kMaxRecords + 1) << "a full push is never refused";
  }
}

TEST(GameDataNodeHelperTest, MarksLastUntilTheFrameEnd) {
  platform::TestPlayer player;
  auto& node = *platform::GameObject::Create("MergeTestData")->AddComponent<MergeTestData>();
  // A full push marks all three records; the frame step that follows clears the marks before the
  // first comparison.
  node.OnPush({{1, "a"}, {2, "b"}, {3, "c"}}, true, {});
  player.Step(0.1);
  EXPECT_EQ(Show(node.records), "1:a,2:b,3:c");
  // One push replaces 2 and removes 3. Only record 2 gets a mark, as 1 was not in the push.
  node.OnPush({{2, "B"}}, false, {3});
  EXPECT_EQ(Show(node.records), "1:a,2:B*(b)");
  EXPECT_TRUE(node.IsDirty());
  player.Step(0.1);
  // The frame end takes the marks away and leaves the merged value B.
  EXPECT_EQ(Show(node.records), "1:a,2:B");
  EXPECT_FALSE(node.IsDirty());
}

}  // namespace
}  // namespace core
