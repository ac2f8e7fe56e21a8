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

}  // namespace
}  // namespace ui
