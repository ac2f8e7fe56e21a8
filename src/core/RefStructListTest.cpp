/*
 * Checks the storage growth, the swap on removal, the callbacks and the slots past Count(). Small
 * lists with distinct ids and buffer sizes let each test tell which record, or which buffer, ended
 * up in a slot.
 */
#include "core/RefStructList.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

namespace core {
namespace {

struct RefStructTestRecord {
  int id = 0;
  std::vector<int> buffer;  // an inner buffer a reset keeps for reuse
};

TEST(RefStructListTest, GrowsFrom64ByDoubling) {
  // A negative capacity is clamped to 0, so the first Add allocates the default 64 slots and the
  // 65th doubles them to 128.
  RefStructList<int> list(-5);
  EXPECT_EQ(list.Capacity(), 0);
  list.Add(1);
  EXPECT_EQ(list.Capacity(), 64);
  for (int i = 2; i <= 64; ++i) list.Add(i);
  EXPECT_EQ(list.Capacity(), 64);
  list.Add(65);
  EXPECT_EQ(list.Capacity(), 128);
  EXPECT_EQ(list.Count(), 65);
  EXPECT_EQ(list.Get(64), 65);
  EXPECT_EQ(list.Get(0), 1);
}

TEST(RefStructListTest, RemoveAtMovesTheLastRecordIntoTheHole) {
  std::vector<std::pair<int, int>> reindexed;
  RefStructList<int> list(8, nullptr, [&](int& item, int idx) { reindexed.emplace_back(item, idx); });
  for (int i = 0; i < 5; ++i) list.Add(10 + i);
  list.RemoveAt(2);
  EXPECT_EQ(list.Count(), 4);
  // The records are 10 to 14; removing index 2 drops 12 and moves 14 from slot 4 into the hole.
  EXPECT_EQ(list.Get(2), 14);
  EXPECT_EQ(list.Ref(4), 0);  // the spare slot was zeroed
  // The callback runs after the swap, so it sees the moved record along with its new index.
  EXPECT_EQ(reindexed, (std::vector<std::pair<int, int>>{{14, 2}}));

  list.RemoveAt(3);  // the last: no move, no reindex
  EXPECT_EQ(list.Count(), 3);
  EXPECT_EQ(list.Ref(3), 0);
  EXPECT_EQ(reindexed.size(), 1u);

  // With Count() at 3, index 3 is refused although the storage has 8 slots: removal checks the
  // count, not the storage.
  for (int bad : {-1, 3, 100}) list.RemoveAt(bad);  // out of range: nothing
  EXPECT_EQ(list.Count(), 3);
}

TEST(RefStructListTest, RemoveAtWithARecycleCallbackKeepsOnlyTheBuffersOfTheRemovedRecord) {
  // Since the reset keeps the id, a spare slot with id 0 can only come from the fresh record built
  // in RemoveAt.
  auto reset = [](RefStructTestRecord& r) { r.buffer.clear(); };  // leaves id as it was
  auto recycle = [](RefStructTestRecord& fresh, RefStructTestRecord& removed) { fresh.buffer = std::move(removed.buffer); };
  RefStructList<RefStructTestRecord> list(4, reset, nullptr, recycle);
  for (int i = 0; i < 3; ++i) {
    RefStructTestRecord& r = list.AddRef();
    r.id = 10 + i;
    // Sizes of 50, 100 and 150 mark whose buffer is whose. Four slots hold all three records, so
    // AddRef never moves the storage under a reference.
    r.buffer.assign(static_cast<std::size_t>(50 * (i + 1)), i);
  }
  list.RemoveAt(0);  // the last record (id 12) moves into slot 0
  ASSERT_EQ(list.Count(), 2);
  EXPECT_EQ(list.Ref(0).id, 12);
  EXPECT_EQ(list.Ref(0).buffer, std::vector<int>(150, 2));
  RefStructTestRecord& spare = list.Ref(2);
  EXPECT_EQ(spare.id, 0);  // zeroed, though the reset kept the removed id
  EXPECT_TRUE(spare.buffer.empty());
  EXPECT_GE(spare.buffer.capacity(), 50u);  // the removed record's buffer, ready for AddRef

  list.RemoveAt(1);  // the last itself
  EXPECT_EQ(list.Ref(1).id, 0);
  // This removes id 11, whose buffer was assigned 100 elements; clearing and moving a vector keep
  // that allocation.
  EXPECT_GE(list.Ref(1).buffer.capacity(), 100u);
}

TEST(RefStructListTest, IndexedAccessIsCheckedAgainstTheStorageOnly) {
  RefStructList<int> list(4);
  list.Add(1);
  // Count() is 1 but the storage has 4 slots, so indexes 0 to 3 are reachable and 4 throws.
  EXPECT_NO_THROW(list.Ref(3) = 7);  // a spare slot
  EXPECT_EQ(list.Ref(3), 7);
  EXPECT_THROW(list.Ref(4), std::out_of_range);
  EXPECT_THROW(list.Get(-1), std::out_of_range);
}

TEST(RefStructListTest, ClearWithAResetCallbackKeepsTheResetRecordsForAddRef) {
  auto reset = [](RefStructTestRecord& r) {
    // A value other than 0 tells a reset slot from a zeroed one when AddRef hands it out again.
    r.id = -1;
    r.buffer.clear();  // keeps the capacity
  };
  RefStructList<RefStructTestRecord> withReset(4, reset);
  RefStructTestRecord& r = withReset.AddRef();
  r.id = 3;
  r.buffer.assign(100, 1);
  withReset.Clear();
  EXPECT_EQ(withReset.Count(), 0);
  RefStructTestRecord& again = withReset.AddRef();
  EXPECT_EQ(again.id, -1);
  EXPECT_TRUE(again.buffer.empty());
  EXPECT_GE(again.buffer.capacity(), 100u);

  RefStructList<RefStructTestRecord> plain(4);
  plain.AddRef().id = 3;
  plain.Clear();
  // Without a reset callback Clear assigns T{}, so the old id 3 is gone.
  EXPECT_EQ(plain.AddRef().id, 0);
}

TEST(RefStructListTest, EnlargeRaisesTheCountKeepingSlotContents) {
  RefStructList<int> list(16);
  for (int i = 0; i < 3; ++i) list.Add(i);
  // Slot 5 lies past Count() of 3 when written; Enlarge then takes it into use without touching
  // its contents.
  list.Ref(5) = 55;
  list.Enlarge(10);
  EXPECT_EQ(list.Count(), 10);
  EXPECT_EQ(list.Get(5), 55);
  // A count below the current one is ignored; Enlarge never shrinks the list.
  list.Enlarge(2);
  EXPECT_EQ(list.Count(), 10);
}

}  // namespace
}  // namespace core
