// The per-frame step of a list's row wrappers when a row's step redraws the list.
#include "ui/ListRows.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <map>
#include <memory>

#include "platform/uitk/GObject.h"

namespace ui {
namespace {

struct StepRow {
  int steps = 0;
  std::function<void()> onStep;
  void Update() {
    ++steps;
    if (onStep) onStep();
  }
};

TEST(ListRowsTest, ARowWhoseStepDropsItselfAndTheRowsAfterItEndsThePassCleanly) {
  std::array<platform::GObject, 4> objects;
  std::map<platform::GObject*, std::shared_ptr<StepRow>> rows;
  std::array<std::shared_ptr<StepRow>, 4> made;
  for (std::size_t i = 0; i < objects.size(); ++i) rows[&objects[i]] = made[i] = std::make_shared<StepRow>();
  // The second row in the map's order redraws the list down to its first row.
  auto it = rows.begin();
  platform::GObject* first = it->first;
  StepRow* second = std::next(it)->second.get();
  second->onStep = [&rows, first] { std::erase_if(rows, [first](const auto& e) { return e.first != first; }); };

  ListRows::UpdateEach(rows);

  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows.begin()->second->steps, 1);
  EXPECT_EQ(second->steps, 1);
  int dropped = 0;
  for (const auto& row : made) dropped += row->steps == 0 ? 1 : 0;
  EXPECT_EQ(dropped, 2);  // the rows the redraw dropped before their turn do not step
}

TEST(ListRowsTest, RowsAddedByAStepWaitForTheNextPass) {
  std::array<platform::GObject, 2> objects;
  std::map<platform::GObject*, std::shared_ptr<StepRow>> rows;
  rows[&objects[0]] = std::make_shared<StepRow>();
  auto added = std::make_shared<StepRow>();
  rows[&objects[0]]->onStep = [&] { rows[&objects[1]] = added; };
  ListRows::UpdateEach(rows);
  EXPECT_EQ(added->steps, 0);
  ListRows::UpdateEach(rows);
  EXPECT_EQ(added->steps, 1);
}

struct BoundRow {
  platform::GObject* content = nullptr;
  int steps = 0;
  bool SetPayload(platform::GObject* row) {
    content = row;
    return row != nullptr;
  }
  void Update() { ++steps; }
};

// A list shrinks (its last rows are destroyed) and grows again; the map still holds an old
// wrapper under the key a new row now has (the new row was made at the freed row's address).
TEST(ListRowsTest, AWrapperKeptForAGoneRowIsMadeAnewForTheRowThatTookItsKey) {
  std::map<platform::GObject*, std::shared_ptr<BoundRow>> rows;
  auto gone = std::make_shared<platform::GObject>();
  BoundRow& old = ListRows::Of(rows, gone.get());
  ASSERT_EQ(old.content, gone.get());
  auto live = std::make_shared<platform::GObject>();
  rows[live.get()] = rows[gone.get()];  // the key the freed row's address gives the new row
  rows.erase(gone.get());
  gone.reset();

  BoundRow& now = ListRows::Of(rows, live.get());
  EXPECT_NE(&now, &old);
  EXPECT_EQ(now.content, live.get());
  EXPECT_EQ(&ListRows::Of(rows, live.get()), &now);  // and kept while its row lives
  EXPECT_EQ(rows.size(), 1u);
}

TEST(ListRowsTest, TheStepDropsTheWrappersOfGoneRowsUnstepped) {
  std::map<platform::GObject*, std::shared_ptr<BoundRow>> rows;
  auto kept = std::make_shared<platform::GObject>();
  auto gone = std::make_shared<platform::GObject>();
  ListRows::Of(rows, kept.get());
  std::shared_ptr<BoundRow> dropped = rows[gone.get()] = ListRows::Bound<BoundRow>(gone.get());
  gone.reset();

  ListRows::UpdateEach(rows);

  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows.begin()->first, kept.get());
  EXPECT_EQ(rows.begin()->second->steps, 1);
  EXPECT_EQ(dropped->steps, 0);
}

TEST(ListRowsTest, ARowNoSharedOwnerHoldsKeepsItsWrapper) {
  platform::GObject row;  // a row the screen holds itself: it has no weak handle to watch
  std::map<platform::GObject*, std::shared_ptr<BoundRow>> rows;
  BoundRow& first = ListRows::Of(rows, &row);
  EXPECT_EQ(&ListRows::Of(rows, &row), &first);
  ListRows::UpdateEach(rows);
  EXPECT_EQ(first.steps, 1);
}

TEST(ListRowsTest, AWrapperTheScreenMadeItselfIsBoundToItsRowAndFreedWithTheBinding) {
  struct Made : BoundRow {
    explicit Made(bool* freed) : freed(freed) {}
    ~Made() { *freed = true; }
    bool* freed;
  };
  bool freed = false;
  auto row = std::make_shared<platform::GObject>();
  std::shared_ptr<BoundRow> bound = ListRows::Bind<BoundRow>(std::make_shared<Made>(&freed), row.get());
  ASSERT_TRUE(bound);
  EXPECT_TRUE(ListRows::BoundTo(bound, row.get()));
  auto other = std::make_shared<platform::GObject>();
  EXPECT_FALSE(ListRows::BoundTo(bound, other.get()));
  row.reset();
  EXPECT_FALSE(ListRows::BoundTo(bound, nullptr));
  EXPECT_FALSE(freed);
  bound.reset();
  EXPECT_TRUE(freed);
}

}  // namespace
}  // namespace ui
